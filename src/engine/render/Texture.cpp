#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

PixelRect PixelRect::Union(const PixelRect& other) const {
  if (Empty()) return other;
  if (other.Empty()) return *this;
  int left = std::min(x, other.x);
  int top = std::min(y, other.y);
  int right = std::max(x + width, other.x + other.width);
  int bottom = std::max(y + height, other.y + other.height);
  return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::Intersect(const PixelRect& other) const {
  int left = std::max(x, other.x);
  int top = std::max(y, other.y);
  int right = std::min(x + width, other.x + other.width);
  int bottom = std::min(y + height, other.y + other.height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

Texture::Texture(int width, int height, std::string name)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _name(std::move(name)),
      _pixels(static_cast<size_t>(_width) * _height) {
  MarkAllChanged();
}

Color32 Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  return _pixels[static_cast<size_t>(y) * _width + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[static_cast<size_t>(y) * _width + x] = color;
  MarkChanged({x, y, 1, 1});
}

void Texture::Fill(Color32 color) {
  std::fill(_pixels.begin(), _pixels.end(), color);
  MarkAllChanged();
}

void Texture::MarkChanged(const PixelRect& rect) {
  PixelRect clipped = rect.Intersect({0, 0, _width, _height});
  if (clipped.Empty()) return;
  _changed = _changed.Union(clipped);
  uint64_t from = _version++;
  // Changes between two reads are all read together, so they share one record.
  if (!_history.empty() && !_readSinceLastChange) {
    ChangeRecord& last = _history.back();
    last.rect = last.rect.Union(clipped);
    last.toVersion = _version;
    return;
  }
  _readSinceLastChange = false;
  _history.push_back({from, _version, clipped});
  if (_history.size() > kMaxChangeRecords) {
    _history[1] = {_history[0].fromVersion, _history[1].toVersion,
                   _history[0].rect.Union(_history[1].rect)};
    _history.erase(_history.begin());
  }
}

PixelRect Texture::ChangesSince(uint64_t version) const {
  _readSinceLastChange = true;
  if (version >= _version) return {};
  if (_history.empty() || version < _history.front().fromVersion) return {0, 0, _width, _height};
  PixelRect changed;
  for (const ChangeRecord& record : _history) {
    if (record.toVersion > version) changed = changed.Union(record.rect);
  }
  return changed;
}

PixelRect Texture::TakeChanges() {
  _readSinceLastChange = true;
  return std::exchange(_changed, PixelRect{});
}

}  // namespace engine
