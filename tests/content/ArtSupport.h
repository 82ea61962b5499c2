#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/render/Texture.h"

namespace arttest {

// The game's pictures, read from the source tree.
inline std::string ArtRoot() { return std::string(RELICYARD_SOURCE_DIR) + "/content/art"; }

// Every SVG under the art folder, as paths relative to it, sorted.
inline std::vector<std::string> AllArt() {
  std::vector<std::string> paths;
  const std::filesystem::path root = ArtRoot();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") {
      paths.push_back(entry.path().lexically_relative(root).generic_string());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The art tests' fixture: a cache of their own over the art folder, and pictures that must load.
class ArtPictures : public ::testing::Test {
 protected:
  void SetUp() override { cache.SetRoot(ArtRoot()); }

  // A picture at its natural size, so that a pixel is one unit of the file's view box.
  engine::TexturePtr Art(const std::string& path) {
    engine::TexturePtr texture = cache.LoadTexture(path);
    EXPECT_FALSE(cache.IsPlaceholder(*texture)) << path;
    return texture;
  }

  engine::AssetCache cache;
};

inline bool Transparent(engine::Color32 c) { return c.a < 16; }
inline bool Opaque(engine::Color32 c) { return c.a > 240; }

// Close to an expected colour, channel by channel (antialiasing and gradients aside).
inline bool Near(engine::Color32 c, engine::Color32 expected, int tolerance = 24) {
  return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
         std::abs(c.b - expected.b) <= tolerance && std::abs(c.a - expected.a) <= tolerance;
}

// Whether any pixel of a rectangle is nearly opaque.
inline bool HasInk(const engine::Texture& t, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (t.GetPixel(x, y).a > 200) return true;
    }
  }
  return false;
}

// The share of pixels whose coverage (opaque or not) differs between two pictures of one size.
inline double MaskDifference(const engine::Texture& a, const engine::Texture& b) {
  size_t differing = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if ((a.GetPixel(x, y).a > 128) != (b.GetPixel(x, y).a > 128)) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.Width()) * a.Height());
}

}  // namespace arttest
