#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Rasterised pictures kept on disk from run to run, so a big picture is drawn from its SVG once
// and read back afterwards. A file is named after the SVG's content and the size it was drawn
// at, so editing the SVG (or asking another size) misses and draws it anew. A file that is
// damaged or cut short is noticed by its checksum and length, removed and drawn anew.
class RasterCache {
 public:
  // Only pictures of at least this many pixels are worth a file; small ones draw quickly.
  static constexpr long long kMinPixels = 256 * 256;

  // Empty: no cache (nothing is read or written).
  explicit RasterCache(std::string directory = "") : _directory(std::move(directory)) {}
  const std::string& Directory() const { return _directory; }
  bool Enabled() const { return !_directory.empty(); }
  static bool WorthKeeping(int width, int height) {
    return static_cast<long long>(width) * height >= kMinPixels;
  }

  // The pixels kept for this SVG source asked for at width × height (which may differ a little
  // from the size drawn), or null when there are none (or they were damaged, in which case the
  // file is removed).
  TexturePtr Read(std::string_view source, int width, int height, const std::string& name) const;
  // Keeps the pixels drawn from source when asked for at width × height; false when the file
  // cannot be written.
  bool Write(std::string_view source, int width, int height, const Texture& texture) const;

  // Where the pixels for source asked for at width × height are kept.
  std::string FileFor(std::string_view source, int width, int height) const;

 private:
  std::string _directory;
};

}  // namespace engine
