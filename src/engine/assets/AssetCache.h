#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/assets/PictureStore.h"
#include "engine/assets/PictureWorkers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// Loaded pictures, shared by everyone who asks for the same file (and, for SVG, the same
// size). An SVG is rasterised at the size asked (in canvas units) times the picture scale, so a
// small window gets pictures with no more pixels than it shows; its sprite knows its pixels per
// canvas unit and covers the same part of the canvas at any scale. An entry stays while
// anything outside the cache holds its texture or sprite; UnloadUnusedAssets drops the others.
// A file that is missing or broken is logged once ("ASSETS: …") and answered with a
// checkerboard placeholder, kept like a loaded picture.
// The textures handed out are read only: a writer makes a copy of its own (see Texture).
//
// A picture drawn when first shown can be prepared ahead (Prepare): its pixels are made on
// worker threads and become its texture on the main thread (AdoptPrepared), so the frame that
// shows it only uploads. A picture drawn before it is ready is waited for, or made there and
// then when no worker has started it.
class AssetCache {
 public:
  // How pictures asked for ahead are made.
  enum class Preparation {
    kWhenDrawn,  // not ahead: each is made on the frame that first needs it (repeatable runs)
    kWorkers,    // on worker threads
    kSlices,     // on the main thread, a slice of each frame (a build without threads)
  };
  // The cache the game uses.
  static AssetCache& Shared();

  // Relative paths are read under this folder (the content folder); empty: as given.
  void SetRoot(std::string directory) { _root = std::move(directory); }
  const std::string& Root() const { return _root; }

  // Texture pixels per canvas unit for SVG pictures asked from now on, from 0.05 to 1: the
  // window's canvas scale, never above the authored size. Pictures already made keep theirs.
  void SetPictureScale(float scale);
  float PictureScale() const { return _scale; }

  // width, height: the size an SVG is drawn at in canvas units (0: follow the other side or the
  // file's declared size, which is not scaled); rasterised at that times the picture scale,
  // rounded. Other pictures load at their own size, whatever is asked.
  TexturePtr LoadTexture(const std::string& path, int width = 0, int height = 0);
  // The whole texture as a sprite with a centred pivot, named after the file.
  SpritePtr LoadSprite(const std::string& path, int width = 0, int height = 0);
  // The same sprite, but an SVG of a given width and height is only drawn when it is first
  // shown (Sprite::EnsureTexture), so pictures that wait hidden cost nothing until then. Other
  // pictures (whose size only the file tells) load at once. The cache must outlive the sprite.
  SpritePtr LoadSpriteWhenShown(const std::string& path, int width, int height);

  // Called with each picture made because a sprite drawn when first shown is being drawn, so a
  // window's back end can upload it and let its CPU copy go at once, rather than every new
  // picture of a screen waiting on the CPU until the frame draws them all. Empty: nobody.
  using MadeForDrawing = std::function<void(const Texture& texture)>;
  void SetMadeForDrawing(MadeForDrawing taker) { _madeForDrawing = std::move(taker); }

  // Big SVG pictures are kept rasterised there from run to run (null: not kept).
  void SetPictureStore(std::shared_ptr<const PictureStore> store) { _store = std::move(store); }

  void SetPreparation(Preparation preparation, int workers = kDefaultWorkers);
  Preparation GetPreparation() const { return _preparation; }
  static constexpr int kDefaultWorkers = 2;
  // The main thread's share of a frame in kSlices.
  static constexpr double kSliceSeconds = 0.008;
  // Has the picture's pixels made ahead, unless they are made or being made already (or the
  // preparation is kWhenDrawn). Sizes as for LoadSpriteWhenShown.
  void Prepare(const std::string& path, int width, int height);
  // Each frame, on the main thread: pictures whose pixels are made become their entries'
  // textures (a picture that failed is logged and given its placeholder, as when drawn), and
  // join the queue of textures to upload (TexturesToUpload). In kSlices, first makes some.
  void AdoptPrepared();
  // Pictures asked for ahead whose textures are not made yet.
  size_t PreparationsPending() const;
  // Whether screens wait for what is asked ahead (the cover holds, the easel's screen waits).
  // Off, pictures are still made ahead, but the course of the frames is that of a run that makes
  // them when drawn.
  void SetScreensWait(bool wait) { _screensWait = wait; }
  bool ScreensWait() const { return _screensWait && _preparation != Preparation::kWhenDrawn; }
  // Textures made ahead and not uploaded yet, oldest first; the back end takes them a slice a
  // frame (SdlRenderBackend::UploadAhead).
  std::deque<std::weak_ptr<const Texture>>& TexturesToUpload() { return _toUpload; }

  // Drops every entry nobody outside the cache holds; answers how many went. A picture being
  // made for a dropped entry is finished by its worker and thrown away.
  size_t UnloadUnusedAssets();
  size_t Count() const { return _entries.size(); }
  // The time spent making pictures' pixels so far (rasterising, decoding, reading the picture
  // cache), for benchmarks.
  double MakingSeconds() const { return _makingSeconds; }
  // True once the picture's pixels are made (not for one waiting to be shown).
  bool IsLoaded(const std::string& path, int width = 0, int height = 0) const;
  // True for the stand-in of a picture that failed to load.
  bool IsPlaceholder(const Texture& texture) const;

 private:
  // The file, the size asked and the size in pixels it is rasterised at.
  using Key = std::tuple<std::string, int, int, int, int>;
  struct PreparedPicture;
  struct Entry {
    TexturePtr texture;  // null until made, for a picture drawn when first shown
    SpritePtr sprite;    // made on the first LoadSprite
    bool placeholder = false;
    std::shared_ptr<PreparedPicture> preparing;  // while its pixels are made ahead
  };

  Key MakeKey(const std::string& path, int width, int height) const;
  // The texture pixels per canvas unit of the entry under this key.
  static float PixelsPerUnit(const Key& key);
  // The entry, with its texture made when it has none yet.
  Entry& Load(const std::string& path, int width, int height);
  Entry& Load(const Key& key);
  void Prepare(const Key& key);
  std::string FileOf(const std::string& path) const;
  // Makes the entry's texture of the pixels made (null: the placeholder, with the reason logged).
  void Settle(const Key& key, Entry& entry, TexturePtr texture, const std::string& file,
              const std::string& error);
  // Takes the pixels made ahead for the entry, waiting for its job when it is running.
  void Adopt(const Key& key, Entry& entry, bool wait);
  // Lets the texture make its pixels again from the raster cache or its file.
  void AddPixelSource(Texture& texture, const std::string& file, int width, int height) const;
  static TexturePtr ReadPictureFile(const PictureStore* store, const std::string& file,
                                    int width, int height, std::string* error);

  std::string _root;
  std::shared_ptr<const PictureStore> _store;
  MadeForDrawing _madeForDrawing;
  std::map<Key, Entry> _entries;
  float _scale = 1.0f;
  double _makingSeconds = 0;
  Preparation _preparation = Preparation::kWhenDrawn;
  std::unique_ptr<PictureWorkers> _workers;
  std::deque<std::weak_ptr<const Texture>> _toUpload;
  bool _screensWait = true;
};

// The shared cache's UnloadUnusedAssets.
inline size_t UnloadUnusedAssets() { return AssetCache::Shared().UnloadUnusedAssets(); }

}  // namespace engine
