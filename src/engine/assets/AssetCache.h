#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// Loaded pictures, shared by everyone who asks for the same file (and, for SVG, the same
// size). An entry stays while anything outside the cache holds its texture or sprite;
// UnloadUnusedAssets drops the others. A file that is missing or broken is logged once
// ("ASSETS: …") and answered with a checkerboard placeholder, kept like a loaded picture.
// The textures handed out are read only: a writer makes a copy of its own (see Texture).
class AssetCache {
 public:
  // The cache the game uses.
  static AssetCache& Shared();

  // Relative paths are read under this folder (the content folder); empty: as given.
  void SetRoot(std::string directory) { _root = std::move(directory); }
  const std::string& Root() const { return _root; }

  // width, height: the size an SVG is rasterised at (0: follow the other side or the file).
  // Other pictures load at their own size, whatever is asked.
  TexturePtr LoadTexture(const std::string& path, int width = 0, int height = 0);
  // The whole texture as a sprite with a centred pivot, named after the file.
  SpritePtr LoadSprite(const std::string& path, int width = 0, int height = 0);

  // Drops every entry nobody outside the cache holds; answers how many went.
  size_t UnloadUnusedAssets();
  size_t Count() const { return _entries.size(); }
  bool IsLoaded(const std::string& path, int width = 0, int height = 0) const;
  // True for the stand-in of a picture that failed to load.
  bool IsPlaceholder(const Texture& texture) const;

 private:
  using Key = std::tuple<std::string, int, int>;
  struct Entry {
    TexturePtr texture;
    SpritePtr sprite;  // made on the first LoadSprite
    bool placeholder = false;
  };

  Key MakeKey(const std::string& path, int width, int height) const;
  Entry& Load(const std::string& path, int width, int height);

  std::string _root;
  std::map<Key, Entry> _entries;
};

// The shared cache's UnloadUnusedAssets.
inline size_t UnloadUnusedAssets() { return AssetCache::Shared().UnloadUnusedAssets(); }

}  // namespace engine
