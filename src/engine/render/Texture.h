#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"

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

 private:
  int _width;
  int _height;
  std::string _name;
  std::vector<Color32> _pixels;
  PixelRect _changed;
  uint64_t _version = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
