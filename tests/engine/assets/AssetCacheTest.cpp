#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCache.h"
#include "engine/assets/ImageLoader.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderBackend.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kMagenta{255, 0, 255, 255};

class AssetCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cache.SetRoot(std::string(RELICYARD_SOURCE_DIR) + "/tests/engine/assets/fixtures");
    scratch =
        std::filesystem::temp_directory_path() /
        ("relicyard-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(scratch);
  }
  void TearDown() override { std::filesystem::remove_all(scratch); }

  AssetCache cache;
  std::filesystem::path scratch;
};

TEST_F(AssetCacheTest, SvgIsRasterisedAtTheRequestedSize) {
  struct Case {
    int width, height;
    int expectedWidth, expectedHeight;
  };
  // The fixture is 100 × 50: red on the left half, blue on the right.
  const Case cases[] = {{200, 100, 200, 100}, {40, 20, 40, 20}, {80, 0, 80, 40}};
  for (const Case& c : cases) {
    TexturePtr texture = cache.LoadTexture("halves.svg", c.width, c.height);
    ASSERT_TRUE(texture);
    EXPECT_FALSE(cache.IsPlaceholder(*texture));
    EXPECT_EQ(texture->Width(), c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(texture->Height(), c.expectedHeight) << c.width << "x" << c.height;
    int w = texture->Width(), h = texture->Height();
    EXPECT_EQ(texture->GetPixel(w / 4, h / 2), kRed) << c.width << "x" << c.height;
    EXPECT_EQ(texture->GetPixel(w * 3 / 4, h / 2), kBlue) << c.width << "x" << c.height;
  }
  EXPECT_EQ(cache.Count(), 3u) << "each size is its own entry";
  EXPECT_EQ(cache.LoadTexture("halves.svg", 40, 20), cache.LoadTexture("halves.svg", 40, 20));
}

TEST_F(AssetCacheTest, PngLoadsAtItsOwnSizeWhateverIsAsked) {
  Texture source(6, 3, "strip");
  source.Fill(kBlue);
  source.SetPixel(5, 2, {10, 20, 30, 128});
  std::string path = (scratch / "strip.png").string();
  ASSERT_TRUE(SaveTexturePng(source, path));

  TexturePtr a = cache.LoadTexture(path);
  TexturePtr b = cache.LoadTexture(path, 50, 50);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b) << "one entry for every request of a PNG";
  EXPECT_EQ(a->Width(), 6);
  EXPECT_EQ(a->Height(), 3);
  EXPECT_EQ(a->GetPixel(0, 0), kBlue);
  EXPECT_EQ(a->GetPixel(5, 2), (Color32{10, 20, 30, 128})) << "straight alpha kept";

  SpritePtr sprite = cache.LoadSprite(path);
  EXPECT_EQ(sprite->texture, a);
  EXPECT_EQ(sprite->NativeSize(), glm::vec2(6, 3));
  EXPECT_EQ(cache.LoadSprite(path), sprite);
}

TEST_F(AssetCacheTest, MissingOrBrokenPicturesGiveAPlaceholderAndOneLogLine) {
  std::string broken = (scratch / "broken.png").string();
  std::ofstream(broken) << "this is not a picture";
  // SDL_image leaks a little of each SVG it cannot parse: such files must not reach it.
  std::string brokenSvg = (scratch / "broken.svg").string();
  std::ofstream(brokenSvg) << "this is not a picture";
  struct Case {
    std::string path;
    int width, height;
  };
  const Case cases[] = {
      {"no-such-picture.svg", 30, 30}, {broken, 0, 0}, {brokenSvg, 0, 0}, {"missing.png", 0, 0}};
  for (const Case& c : cases) {
    LogCapture log;
    TexturePtr texture = cache.LoadTexture(c.path, c.width, c.height);
    ASSERT_TRUE(texture) << c.path;
    EXPECT_TRUE(cache.IsPlaceholder(*texture)) << c.path;
    EXPECT_EQ(texture->GetPixel(0, 0), kMagenta) << c.path;
    if (c.width > 0) {
      EXPECT_EQ(texture->Width(), c.width) << "the size asked for";
    }
    ASSERT_EQ(log.Entries().size(), 1u) << c.path;
    EXPECT_EQ(log.Entries()[0].text.rfind("ASSETS: ", 0), 0u) << log.Entries()[0].text;
    EXPECT_NE(log.Entries()[0].text.find(c.path), std::string::npos) << log.Entries()[0].text;

    cache.LoadSprite(c.path, c.width, c.height);
    EXPECT_EQ(log.Entries().size(), 1u) << "asking again does not log again";
  }
}

TEST_F(AssetCacheTest, SizesBeyondTheLimitGiveASmallPlaceholderWithoutRasterising) {
  std::string big = (scratch / "big.svg").string();
  std::ofstream(big)
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"/>)";
  struct Case {
    std::string path;
    int width, height;
  };
  const Case cases[] = {{"halves.svg", 2147483647, 0},
                        {"halves.svg", 0, 100000},
                        {big, 0, 0},
                        {"halves.svg", 16000, 0}};
  for (const Case& c : cases) {
    LogCapture log;
    TexturePtr texture = cache.LoadTexture(c.path, c.width, c.height);
    ASSERT_TRUE(texture) << c.path;
    EXPECT_TRUE(cache.IsPlaceholder(*texture)) << c.path << " " << c.width << "x" << c.height;
    EXPECT_LE(texture->Width(), kMaxPictureSide);
    EXPECT_LE(texture->Height(), kMaxPictureSide);
    EXPECT_EQ(log.Entries().size(), 1u) << c.path;
  }
}

TEST_F(AssetCacheTest, UnloadUnusedAssetsDropsOnlyWhatNobodyHolds) {
  TexturePtr heldTexture = cache.LoadTexture("halves.svg", 10, 5);
  SpritePtr heldSprite = cache.LoadSprite("halves.svg", 20, 10);
  cache.LoadSprite("halves.svg", 30, 15);
  cache.LoadTexture("halves.svg", 40, 20);
  TexturePtr textureOfSprite = cache.LoadSprite("halves.svg", 50, 25)->texture;
  ASSERT_EQ(cache.Count(), 5u);

  EXPECT_EQ(cache.UnloadUnusedAssets(), 2u);
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 10, 5)) << "its texture is held";
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 20, 10)) << "its sprite is held";
  EXPECT_FALSE(cache.IsLoaded("halves.svg", 30, 15));
  EXPECT_FALSE(cache.IsLoaded("halves.svg", 40, 20));
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 50, 25)) << "the sprite's texture is held";

  TexturePtr before = heldTexture;
  heldTexture.reset();
  before.reset();
  heldSprite.reset();
  textureOfSprite.reset();
  EXPECT_EQ(cache.UnloadUnusedAssets(), 3u);
  EXPECT_EQ(cache.Count(), 0u);
}

}  // namespace
