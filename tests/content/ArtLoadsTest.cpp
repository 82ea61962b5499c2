#include <gtest/gtest.h>

#include "ArtSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace arttest;

namespace {

TEST(ArtLoads, EverySvgRasterisesAtItsNaturalSizeWithoutComplaint) {
  const std::vector<std::string> paths = AllArt();
  ASSERT_GE(paths.size(), 20u) << "the art folder is " << ArtRoot();
  AssetCache cache;
  cache.SetRoot(ArtRoot());
  for (const std::string& path : paths) {
    LogCapture log;
    TexturePtr texture = cache.LoadTexture(path);
    ASSERT_TRUE(texture) << path;
    EXPECT_FALSE(cache.IsPlaceholder(*texture)) << path;
    for (const LogEntry& entry : log.Entries()) {
      ADD_FAILURE() << path << " logged: " << entry.text;
    }
    // The natural size is in canvas units of a 1920 × 1080 screen.
    EXPECT_GT(texture->Width(), 16) << path;
    EXPECT_GT(texture->Height(), 16) << path;
    EXPECT_LE(texture->Width(), 1920) << path;
    EXPECT_LE(texture->Height(), 1080) << path;
    EXPECT_TRUE(HasInk(*texture, 0, 0, texture->Width(), texture->Height()))
        << path << " draws nothing";
  }
}

}  // namespace
