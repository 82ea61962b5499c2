#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

// The SVG rasteriser quietly skips what it does not know, so a picture using it would lose
// parts without any complaint: lettering, filters, masks, patterns, reused symbols, styles.
TEST(ArtLoads, PicturesUseOnlyWhatTheRasteriserDraws) {
  const char* unsupported[] = {"<text",  "<filter", "<mask",     "<pattern", "<use",
                               "<style", "<image",  "<clipPath", "class=",   "<foreignObject"};
  for (const std::string& path : AllArt()) {
    std::ifstream file(ArtRoot() + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string svg = text.str();
    EXPECT_NE(svg.find("viewBox=\""), std::string::npos) << path;
    for (const char* element : unsupported) {
      EXPECT_EQ(svg.find(element), std::string::npos) << path << " uses " << element;
    }
  }
}

}  // namespace
