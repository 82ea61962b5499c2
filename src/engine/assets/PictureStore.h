#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Where big rasterised pictures are kept from run to run (the platform's picture cache on
// disk): the cache of pictures asks it before rasterising a big SVG, and hands it what it drew.
class PictureStore {
 public:
  // Only pictures of at least this many pixels are worth keeping; small ones draw quickly.
  static constexpr long long kMinPixels = 256 * 256;
  static bool WorthKeeping(int width, int height) {
    return static_cast<long long>(width) * height >= kMinPixels;
  }

  virtual ~PictureStore() = default;
  // The pixels kept for this SVG source asked for at width × height, or null.
  virtual TexturePtr Read(std::string_view source, int width, int height,
                          const std::string& name) const = 0;
  // Keeps the pixels drawn from source when asked for at width × height.
  virtual bool Write(std::string_view source, int width, int height,
                     const Texture& texture) const = 0;
};

}  // namespace engine
