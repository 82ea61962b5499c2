#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include <memory>

#include "engine/assets/PictureStore.h"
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
class AssetCache {
 public:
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

  // Drops every entry nobody outside the cache holds; answers how many went.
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
  struct Entry {
    TexturePtr texture;  // null until made, for a picture drawn when first shown
    SpritePtr sprite;    // made on the first LoadSprite
    float pixelsPerUnit = 1.0f;
    bool placeholder = false;
  };

  Key MakeKey(const std::string& path, int width, int height) const;
  // The entry, with its texture made when it has none yet.
  Entry& Load(const std::string& path, int width, int height);
  Entry& Load(const Key& key);
  // The picture's pixels: from the raster cache when it keeps them, else read from the file.
  TexturePtr ReadPicture(const std::string& file, int width, int height, std::string* error) const;
  static TexturePtr ReadPictureFile(const PictureStore* store, const std::string& file,
                                    int width, int height, std::string* error);

  std::string _root;
  std::shared_ptr<const PictureStore> _store;
  MadeForDrawing _madeForDrawing;
  std::map<Key, Entry> _entries;
  float _scale = 1.0f;
  double _makingSeconds = 0;
};

// The shared cache's UnloadUnusedAssets.
inline size_t UnloadUnusedAssets() { return AssetCache::Shared().UnloadUnusedAssets(); }

}  // namespace engine
