#include "engine/assets/AssetCache.h"

#include <algorithm>

#include "engine/assets/ImageLoader.h"
#include "engine/core/Log.h"

namespace engine {

AssetCache& AssetCache::Shared() {
  static AssetCache cache;
  return cache;
}

AssetCache::Key AssetCache::MakeKey(const std::string& path, int width, int height) const {
  // Only an SVG has a size of its own choosing; one PNG entry serves every request.
  if (!IsSvgPath(path)) return {path, 0, 0};
  return {path, std::max(width, 0), std::max(height, 0)};
}

AssetCache::Entry& AssetCache::Load(const std::string& path, int width, int height) {
  Key key = MakeKey(path, width, height);
  auto found = _entries.find(key);
  if (found != _entries.end()) return found->second;

  std::string file = path;
  if (!_root.empty() && !path.empty() && path.front() != '/') file = _root + "/" + path;
  std::string error;
  Entry entry;
  entry.texture = LoadImageFile(file, std::get<1>(key), std::get<2>(key), &error);
  if (!entry.texture) {
    Log::Error("ASSETS: " + file + ": " + error + "; showing a placeholder");
    // A size the loader refuses is too big for the placeholder as well.
    bool drawable = std::get<1>(key) <= kMaxPictureSide && std::get<2>(key) <= kMaxPictureSide;
    entry.texture = drawable ? MakePlaceholderTexture(std::get<1>(key), std::get<2>(key), path)
                             : MakePlaceholderTexture(0, 0, path);
    entry.placeholder = true;
  }
  return _entries.emplace(std::move(key), std::move(entry)).first->second;
}

TexturePtr AssetCache::LoadTexture(const std::string& path, int width, int height) {
  return Load(path, width, height).texture;
}

SpritePtr AssetCache::LoadSprite(const std::string& path, int width, int height) {
  Entry& entry = Load(path, width, height);
  if (!entry.sprite) entry.sprite = Sprite::WholeTexture(entry.texture, path);
  return entry.sprite;
}

size_t AssetCache::UnloadUnusedAssets() {
  return std::erase_if(_entries, [](const auto& item) {
    const Entry& entry = item.second;
    // The cache holds one reference to each, and the cached sprite one more to the texture.
    long spriteHolders = entry.sprite ? entry.sprite.use_count() - 1 : 0;
    long textureHolders = entry.texture.use_count() - 1 - (entry.sprite ? 1 : 0);
    return spriteHolders == 0 && textureHolders == 0;
  });
}

bool AssetCache::IsLoaded(const std::string& path, int width, int height) const {
  return _entries.contains(MakeKey(path, width, height));
}

bool AssetCache::IsPlaceholder(const Texture& texture) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const auto& item) {
    return item.second.placeholder && item.second.texture.get() == &texture;
  });
}

}  // namespace engine
