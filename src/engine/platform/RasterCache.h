#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/PictureStore.h"
#include "engine/render/Texture.h"

namespace engine {

// Rasterised pictures kept on disk from run to run, compressed, so a big picture is drawn from
// its SVG once and read back afterwards. A file is named after the SVG's content and the size it
// was drawn at, so editing the SVG (or asking another size) misses and draws it anew. The folder
// stays under a total size: after a write the entries used longest ago go first.
//
// The folder is the user's and nothing guarantees what is in it: an entry is read without
// following a link and only when it is a regular file no bigger than the budget; its header's
// sizes are checked against the file's length and the size asked for before anything is
// allocated; a damaged, foreign, truncated or linked entry is removed (never its target) and
// the picture drawn anew. Entries are written the crash-safe way (SafeFileWriter).
class RasterCache final : public PictureStore {
 public:
  // What the folder may hold in all.
  static constexpr uint64_t kDefaultBudgetBytes = 32ull << 20;

  // Empty: no cache (nothing is read or written).
  explicit RasterCache(std::string directory = "", uint64_t budgetBytes = kDefaultBudgetBytes)
      : _directory(std::move(directory)), _budgetBytes(budgetBytes) {}
  const std::string& Directory() const { return _directory; }
  bool Enabled() const { return !_directory.empty(); }

  // The pixels kept for this SVG source asked for at width × height (which may differ a little
  // from the size drawn), or null when there are none (or they were damaged, in which case the
  // entry is removed).
  TexturePtr Read(std::string_view source, int width, int height,
                  const std::string& name) const override;
  // Keeps the pixels drawn from source when asked for at width × height, then drops the oldest
  // entries past the budget; false when the entry cannot be written.
  bool Write(std::string_view source, int width, int height,
             const Texture& texture) const override;

  // Where the pixels for source asked for at width × height are kept.
  std::string FileFor(std::string_view source, int width, int height) const;
  // The bytes the folder's entries take now.
  uint64_t DiskBytes() const;

 private:
  void Trim() const;

  std::string _directory;
  uint64_t _budgetBytes;
};

// Has the shared cache of pictures keep its big ones in the user's cache folder for the product
// (UserCacheFolder); where there is none, nothing is kept.
void KeepPicturesInUserCacheFolder(const std::string& product);

}  // namespace engine
