/*
 * Writes first check that the texture is writable, and marking a change raises the version and
 * records its rectangle, from which ChangesSince answers readers. Read-only textures may drop
 * their CPU pixels, and Ensure makes them again on the next read. Writers use the store directly,
 * because only a read-only texture can have released pixels and it never becomes writable again.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _name(std::move(name)),
      _store(_width, _height) {
  MarkAllChanged();
}

void Texture::RequireWritable() const {
  if (!_readOnly.value) return;
  Log::Error("RENDER: \"" + _name +
             "\" is shared and read only; write to a copy of your own (Image::OwnTexture, "
             "Material::OwnTexture)");
  std::abort();
}

Color32 Texture::GetPixel(int x, int y) const {
  // Reads outside return the nearest edge pixel, whereas SetPixel ignores such positions.
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  return EnsurePixels()[static_cast<size_t>(y) * _width + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  RequireWritable();
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _store.pixels[static_cast<size_t>(y) * _width + x] = color;
  MarkChanged({x, y, 1, 1});
}

void Texture::Fill(Color32 color) {
  RequireWritable();
  std::fill(_store.pixels.begin(), _store.pixels.end(), color);
  MarkAllChanged();
}

std::span<Color32> Texture::MutablePixels() {
  RequireWritable();
  return _store.pixels;
}

Color32* Texture::Row(int y) {
  RequireWritable();
  return _store.pixels.data() + static_cast<size_t>(y) * _width;
}

bool Texture::ReleasePixels() const {
  if (!ReadOnly() || !_store.source || _store.released || _store.readAfterRelease) return false;
  // Asked later, this would bring the pixels back and count as a CPU read, which pins the copy for
  // good.
  IsOpaque();  // looked at while the pixels are here
  // Swapping with an empty vector frees the memory; clear() would keep the capacity.
  std::vector<Color32>().swap(_store.pixels);
  _store.released = true;
  return true;
}

const std::vector<Color32>& Texture::PixelStore::Ensure(bool reader) const {
  if (!released) return pixels;
  released = false;
  // Somebody reads this picture on the CPU: it keeps its copy from now on.
  if (reader) readAfterRelease = true;
  if (!source || !source(pixels, width, height) ||
      pixels.size() != static_cast<size_t>(width) * height) {
    Log::Error("RENDER: a picture's pixels could not be made again; it shows blank");
    // Full size even on failure, so callers can still index by width and height.
    pixels.assign(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0});
  }
  return pixels;
}

bool Texture::IsOpaque() const {
  if (!ReadOnly()) return false;
  if (_opaque < 0) {
    const std::vector<Color32>& pixels = EnsurePixels();
    _opaque = std::all_of(pixels.begin(), pixels.end(),
                          [](const Color32& pixel) { return pixel.a == 255; })
                  ? 1
                  : 0;
  }
  return _opaque == 1;
}

void Texture::MarkChanged(const PixelRect& rect) {
  RequireWritable();
  PixelRect clipped = rect.Intersect({0, 0, _width, _height});
  if (clipped.Empty()) return;
  uint64_t from = _version++;
  // Changes between two reads are all read together, so they share one record.
  if (!_history.empty() && !_readSinceLastChange) {
    ChangeRecord& last = _history.back();
    last.region.Add(clipped);
    last.toVersion = _version;
    return;
  }
  _readSinceLastChange = false;
  // Its whole length at once: a painted texture fills it in its first frames.
  if (_history.capacity() == 0) _history.reserve(kMaxChangeRecords + 1);
  _history.push_back({from, _version, PixelRegion(clipped)});
  if (_history.size() > kMaxChangeRecords) {
    // The second record takes over the oldest one's start and region before that is erased, so 2→3
    // and 3→5 become 2→5 and the history has no gap.
    _history[1].fromVersion = _history[0].fromVersion;
    _history[1].region.Add(_history[0].region);
    _history.erase(_history.begin());
  }
}

PixelRegion Texture::ChangesSince(uint64_t version) const {
  // One flag serves all readers: a read by any of them makes the next change start a new record.
  _readSinceLastChange = true;
  if (version >= _version) return {};
  if (_history.empty() || version < _history.front().fromVersion) {
    return PixelRegion({0, 0, _width, _height});
  }
  PixelRegion changed;
  for (const ChangeRecord& record : _history) {
    // A record is taken whole if it ends after the reader's version: a reader at 4 gets all of
    // 2→5, perhaps too much but never too little.
    if (record.toVersion > version) changed.Add(record.region);
  }
  return changed;
}

}  // namespace engine
