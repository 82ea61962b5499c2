// Pictures made ahead on worker threads (or a slice a frame) for a tree of objects.
#include "engine/platform/PreparePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TemporaryDirectory.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/RasterCache.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// A component that swaps pictures into an image later, as a barrier shows its cracks.
class SwappedPictures : public Component {
 public:
  static constexpr const char* kTypeName = "SwappedPictures";
  static void Describe(TypeBuilder<SwappedPictures>& type) {
    type.Field("_stages", &SwappedPictures::_stages).Field("_last", &SwappedPictures::_last);
  }
  std::vector<SpritePtr> _stages;
  SpritePtr _last;
};

using Preparation = AssetCache::Preparation;

class PreparePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { TypeRegistry::Instance().Of<SwappedPictures>(); }
  void TearDown() override {
    cache.SetPreparation(Preparation::kWhenDrawn);
    cache.SetScreensWait(true);
    cache.TexturesToUpload().clear();
    cache.SetPictureStore(nullptr);
    cache.UnloadUnusedAssets();
  }
  // Frames go by until everything asked for is adopted (the back end's uploads left out).
  void Settle() {
    for (int frame = 0; frame < 20000 && cache.PreparationsPending() > 0; ++frame) {
      cache.AdoptPrepared();
      if (cache.PreparationsPending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static void ExpectSamePixels(const Texture& made, const Texture& drawn, const std::string& what) {
    ASSERT_EQ(made.Width(), drawn.Width()) << what;
    ASSERT_EQ(made.Height(), drawn.Height()) << what;
    EXPECT_TRUE(std::equal(made.Pixels().begin(), made.Pixels().end(), drawn.Pixels().begin()))
        << what;
  }

  AssetCache& cache = AssetCache::Shared();
  const std::string file = std::string(RELICYARD_SOURCE_DIR) + "/tests/engine/assets/fixtures/halves.svg";
};

// What a tree shows is made ahead, the same pixels as drawing it makes, whether made on workers
// or a slice a frame, rasterised or read back from the picture cache; a switched-off branch
// waits to be shown.
TEST_F(PreparePicturesTest, ATreeMadeAheadHasThePixelsDrawingItGives) {
  struct Size {
    int width, height;
  };
  // 512 × 256 is big enough to be kept on disk.
  const Size shown{64, 32}, hidden{128, 64}, swapped[] = {{512, 256}, {40, 20}}, last{30, 15};
  TemporaryDirectory folder;
  AssetCache direct;
  for (Preparation preparation : {Preparation::kWorkers, Preparation::kSlices}) {
    for (const char* disk : {"empty picture cache", "warm picture cache"}) {
      const std::string what = std::string(preparation == Preparation::kWorkers ? "workers, " : "slices, ") + disk;
      cache.SetPreparation(preparation);
      cache.SetPictureStore(std::make_shared<RasterCache>(folder.Path()));
      {
        Scene scene;
        Object& root = scene.CreateObject("screen", TransformKind::Rect);
        root.SetActive(false);  // a screen about to be switched on
        Image& image = root.AddComponent<Image>();
        image.SetSprite(cache.LoadSpriteWhenShown(file, shown.width, shown.height));
        Object& panel = root.CreateChild("panel", TransformKind::Rect);
        panel.AddComponent<Image>().SetSprite(cache.LoadSpriteWhenShown(file, hidden.width, hidden.height));
        panel.SetActive(false);
        auto& pictures = root.CreateChild("barrier", TransformKind::Rect).AddComponent<SwappedPictures>();
        for (const Size& size : swapped)
          pictures._stages.push_back(cache.LoadSpriteWhenShown(file, size.width, size.height));
        pictures._last = cache.LoadSpriteWhenShown(file, last.width, last.height);

        PreparePicturesUnder(root);
        EXPECT_EQ(cache.PreparationsPending(), 4u) << what;
        EXPECT_FALSE(PicturesPrepared()) << what;
        Settle();
        EXPECT_EQ(cache.PreparationsPending(), 0u) << what;
        EXPECT_EQ(cache.TexturesToUpload().size(), 4u) << what;
        EXPECT_FALSE(cache.IsLoaded(file, hidden.width, hidden.height)) << what << ": a hidden panel waits";
        ASSERT_TRUE(image.GetSprite()->texture) << what << ": the sprite has its texture before it is drawn";
        ExpectSamePixels(*image.GetSprite()->texture, *direct.LoadTexture(file, shown.width, shown.height), what);
        for (size_t i = 0; i < std::size(swapped); ++i) {
          ASSERT_TRUE(pictures._stages[i]->texture) << what;
          ExpectSamePixels(*pictures._stages[i]->texture,
                           *direct.LoadTexture(file, swapped[i].width, swapped[i].height), what);
        }
        ASSERT_TRUE(pictures._last->texture) << what;
        EXPECT_TRUE(pictures._last->texture->ReadOnly()) << what;
        cache.TexturesToUpload().clear();
        EXPECT_TRUE(PicturesPrepared()) << what;
      }
      cache.UnloadUnusedAssets();
    }
    EXPECT_GT(RasterCache(folder.Path()).DiskBytes(), 0u);
  }
}

// Needed before it is ready, a picture is waited for, or made there and then when nobody has
// started it; either way once.
TEST_F(PreparePicturesTest, APictureDrawnBeforeItIsReadyIsWaitedFor) {
  for (Preparation preparation : {Preparation::kWorkers, Preparation::kSlices}) {
    cache.SetPreparation(preparation);
    SpritePtr sprite = cache.LoadSpriteWhenShown(file, 300, 150);
    sprite->PrepareTexture();
    sprite->PrepareTexture();
    EXPECT_EQ(cache.PreparationsPending(), 1u);
    const TexturePtr& texture = sprite->EnsureTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 300);
    EXPECT_FALSE(cache.IsPlaceholder(*texture));
    EXPECT_EQ(cache.PreparationsPending(), 0u);
    cache.AdoptPrepared();
    EXPECT_TRUE(cache.TexturesToUpload().empty()) << "drawn already, uploaded when drawn";
    sprite.reset();
    cache.UnloadUnusedAssets();
  }
}

// Pictures dropped (UnloadUnusedAssets) while workers make them: the workers finish and throw
// the pixels away, the pictures still held come out whole. Run under the sanitizers.
TEST_F(PreparePicturesTest, PicturesDroppedWhileTheyAreMadeAreSafe) {
  cache.SetPreparation(Preparation::kWorkers, 3);
  for (int round = 0; round < 4; ++round) {
    std::vector<SpritePtr> kept;
    {
      std::vector<SpritePtr> dropped;
      for (int i = 0; i < 24; ++i) {
        SpritePtr sprite = cache.LoadSpriteWhenShown(file, 200 + 2 * i, 100 + i);
        sprite->PrepareTexture();
        (i % 3 == 0 ? kept : dropped).push_back(std::move(sprite));
      }
    }
    EXPECT_EQ(cache.UnloadUnusedAssets(), 16u);
    EXPECT_EQ(cache.Count(), kept.size());
    Settle();
    for (const SpritePtr& sprite : kept) {
      ASSERT_TRUE(sprite->texture);
      EXPECT_EQ(sprite->texture->Width(), sprite->rect.width);
      EXPECT_FALSE(cache.IsPlaceholder(*sprite->texture));
    }
    cache.TexturesToUpload().clear();
    kept.clear();
    cache.UnloadUnusedAssets();
  }
  // Jobs still running when the preparation changes are finished first.
  SpritePtr late = cache.LoadSpriteWhenShown(file, 640, 320);
  late->PrepareTexture();
  cache.SetPreparation(Preparation::kWhenDrawn);
  ASSERT_TRUE(late->texture);
}

// A missing or broken picture made ahead is the placeholder, with one log line, as when drawn.
TEST_F(PreparePicturesTest, AMissingOrBrokenPictureMadeAheadIsThePlaceholderWithOneLogLine) {
  TemporaryDirectory folder;
  const std::string broken = folder.Path() + "/broken.svg";
  std::ofstream(broken) << "this is not a picture";
  cache.SetPreparation(Preparation::kWorkers);
  for (const std::string& path : {folder.Path() + "/no-such-picture.svg", broken}) {
    LogCapture log;
    SpritePtr sprite = cache.LoadSpriteWhenShown(path, 48, 24);
    sprite->PrepareTexture();
    Settle();
    ASSERT_TRUE(sprite->texture) << path;
    EXPECT_TRUE(cache.IsPlaceholder(*sprite->texture)) << path;
    EXPECT_EQ(sprite->texture->Width(), 48) << path;
    ASSERT_EQ(log.Entries().size(), 1u) << path;
    EXPECT_NE(log.Entries()[0].text.find(path), std::string::npos) << log.Entries()[0].text;
    sprite->EnsureTexture();
    cache.LoadTexture(path, 48, 24);
    EXPECT_EQ(log.Entries().size(), 1u) << "asking again does not log again";
  }
}

// Repeatable runs make each picture when it is first drawn: asking ahead does nothing there.
TEST_F(PreparePicturesTest, NothingIsMadeAheadWhenPicturesAreMadeWhenDrawn) {
  Scene scene;
  Object& root = scene.CreateObject("screen", TransformKind::Rect);
  root.AddComponent<Image>().SetSprite(cache.LoadSpriteWhenShown(file, 66, 33));
  PreparePicturesIn(scene);
  cache.AdoptPrepared();
  EXPECT_FALSE(cache.IsLoaded(file, 66, 33));
  EXPECT_TRUE(PicturesPrepared());
}

// The page makes pictures a slice a frame but nothing waits for them: its frames stay those of a
// run that makes them when drawn.
TEST_F(PreparePicturesTest, WhereScreensDoNotWaitPicturesAreStillMadeAhead) {
  cache.SetPreparation(Preparation::kSlices);
  cache.SetScreensWait(false);
  SpritePtr sprite = cache.LoadSpriteWhenShown(file, 70, 35);
  sprite->PrepareTexture();
  EXPECT_EQ(cache.PreparationsPending(), 1u);
  EXPECT_TRUE(PicturesPrepared());
  cache.AdoptPrepared();
  EXPECT_TRUE(sprite->texture) << "made in the frame's slice";
}

}  // namespace
