#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/LifetimeToken.h"
#include "engine/render/PixelRect.h"
#include "engine/render/PixelRegion.h"

namespace engine {

// RGBA8 pixels kept on the CPU, readable and writable. Every write marks the rectangle it
// changed, and readers (back ends, shader caches) ask what changed since they last looked.
//
// A texture that several holders draw (a cached picture, and through it every copy of a
// template) is made read only, and writing to it stops the program with a message: a writer
// (a dirt mask, a colouring page) works on a copy of its own, which Image::OwnTexture and
// Material::OwnTexture make. A writable texture thus has one holder, and copying an object
// copies its writable textures too.
class Texture {
 public:
  Texture(int width, int height, std::string name = "");

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::string& Name() const { return _name; }

  Color32 GetPixel(int x, int y) const;
  // Writes outside the texture are ignored.
  void SetPixel(int x, int y, Color32 color);
  void Fill(Color32 color);
  std::span<const Color32> Pixels() const { return EnsurePixels(); }
  // Direct access for bulk writes; call MarkChanged for the rectangle written.
  std::span<Color32> MutablePixels();
  Color32* Row(int y);
  const Color32* Row(int y) const {
    return EnsurePixels().data() + static_cast<size_t>(y) * _width;
  }

  // How a read-only picture's pixels are made again (from its file or the picture cache), so
  // that its CPU copy can go once the GPU has it. Answers false when it cannot.
  using PixelSource = std::function<bool(std::vector<Color32>& pixels, int width, int height)>;
  void SetPixelSource(PixelSource source) { _store.source = std::move(source); }
  // Lets the CPU copy go when the texture is read only, can be made again and nobody has read it
  // since it went once before (a picture someone reads keeps its copy). Any read brings it back,
  // the same pixels, without changing the version. True when it went.
  bool ReleasePixels() const;
  bool PixelsReleased() const { return _store.released; }
  bool CanMakePixelsAgain() const { return static_cast<bool>(_store.source); }
  // The pixels for the GPU: made again if they went, without counting as a CPU reader.
  std::span<const Color32> PixelsForUpload() const { return _store.Ensure(false); }

  void MarkChanged(const PixelRect& rect);
  void MarkAllChanged() { MarkChanged({0, 0, _width, _height}); }
  // Grows on every change, so caches can tell an old copy from a current one.
  uint64_t Version() const { return _version; }
  // What changed after the texture had the given version (the whole texture when that is
  // older than the texture itself). Several readers can each follow the changes at their own
  // pace; rectangles written far apart stay apart.
  PixelRegion ChangesSince(uint64_t version) const;

  // From now on nobody may write; a copy is writable again. There is no way back.
  void MakeReadOnly() { _readOnly.value = true; }
  bool ReadOnly() const { return _readOnly.value; }
  // Whether every pixel is fully opaque: a read-only texture is looked at once, a writable one
  // always answers false (it may change at any moment).
  bool IsOpaque() const;

  // Unique among textures made in this process; a copy gets its own.
  uint64_t Id() const { return _token.Id(); }
  // Expires when this texture is destroyed, so holders of a raw pointer can let go in time.
  std::weak_ptr<const void> Watch() const { return _token.Watch(); }

 private:
  // Changes that took the texture from one version to a later one, one record per stretch
  // between reads. A short list: when it is full the two oldest are merged, which can only
  // make a reader that is far behind redo more, never less.
  struct ChangeRecord {
    uint64_t fromVersion;
    uint64_t toVersion;
    PixelRegion region;
  };
  static constexpr size_t kMaxChangeRecords = 16;
  // Not copied: a copy is a texture of its own, free to be written.
  struct ReadOnlyFlag {
    bool value = false;
    ReadOnlyFlag() = default;
    ReadOnlyFlag(const ReadOnlyFlag&) {}
    ReadOnlyFlag& operator=(const ReadOnlyFlag&) { return *this; }
  };

  void RequireWritable() const;
  const std::vector<Color32>& EnsurePixels() const { return _store.Ensure(true); }

  int _width;
  int _height;
  std::string _name;
  // The CPU copy, which a read-only picture may let go and make again when read. A copy of the
  // texture gets the pixels (made again first if they went) but not the source: it owns them.
  struct PixelStore {
    int width;
    int height;
    mutable std::vector<Color32> pixels;
    mutable bool released = false;
    mutable bool readAfterRelease = false;
    PixelSource source;

    PixelStore(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
    PixelStore(const PixelStore& other)
        : width(other.width), height(other.height), pixels(other.Ensure(true)) {}
    PixelStore& operator=(const PixelStore& other) {
      if (this != &other) {
        width = other.width;
        height = other.height;
        pixels = other.Ensure(true);
        released = readAfterRelease = false;
        source = nullptr;
      }
      return *this;
    }
    // A CPU reader (not the GPU's upload) keeps the pixels from then on.
    const std::vector<Color32>& Ensure(bool reader) const;
  };
  PixelStore _store;
  uint64_t _version = 1;
  std::vector<ChangeRecord> _history;
  mutable bool _readSinceLastChange = true;
  ReadOnlyFlag _readOnly;
  // -1 until looked at; then 0 or 1.
  mutable int _opaque = -1;
  LifetimeToken _token;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
