#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/LifetimeToken.h"

namespace engine {

// A rectangle of whole pixels; x, y from the top-left of the texture.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  // The smallest rectangle holding both (an empty one holds nothing).
  PixelRect Union(const PixelRect& other) const;
  PixelRect Intersect(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// RGBA8 pixels kept on the CPU, readable and writable. Writes mark a changed rectangle that
// the renderer uploads once per frame and then clears.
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
  std::span<const Color32> Pixels() const { return _pixels; }
  // Direct access for bulk writes; call MarkChanged for the rectangle written.
  std::span<Color32> MutablePixels() { return _pixels; }
  Color32* Row(int y) { return _pixels.data() + static_cast<size_t>(y) * _width; }
  const Color32* Row(int y) const { return _pixels.data() + static_cast<size_t>(y) * _width; }

  void MarkChanged(const PixelRect& rect);
  void MarkAllChanged() { MarkChanged({0, 0, _width, _height}); }
  // What changed since the last TakeChanges; the renderer calls it when it uploads.
  const PixelRect& Changes() const { return _changed; }
  PixelRect TakeChanges();
  // Grows on every change, so caches can tell an old copy from a current one.
  uint64_t Version() const { return _version; }
  // What changed after the texture had the given version (the whole texture when that is
  // older than the texture itself). Unlike TakeChanges this leaves the record alone, so
  // several readers (back ends, shader caches) can each follow the changes at their own pace.
  PixelRect ChangesSince(uint64_t version) const;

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
    PixelRect rect;
  };
  static constexpr size_t kMaxChangeRecords = 16;

  int _width;
  int _height;
  std::string _name;
  std::vector<Color32> _pixels;
  PixelRect _changed;
  uint64_t _version = 1;
  std::vector<ChangeRecord> _history;
  mutable bool _readSinceLastChange = true;
  LifetimeToken _token;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
