// The program's frame loop as a whole: how a run ends.
#include "engine/platform/Runtime.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "engine/assets/AssetCache.h"
#include "engine/platform/Device.h"

namespace {

class RuntimeTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    engine::Device::OverrideReachability(std::nullopt);
    engine::Device::CancelQuit();
  }
};

// Sent in the middle of a long headless run, the signal ends it after the frame it arrived in.
TEST_P(RuntimeTest, ASignalEndsAHeadlessRunCleanly) {
  engine::RuntimeOptions options;
  options.headless = true;
  options.frames = 1'000'000;
  engine::Runtime runtime(options);
  std::string error;
  ASSERT_TRUE(runtime.Start(&error)) << error;
  int frames = 0;
  runtime.GetApp().AddHook(engine::FramePhase::Input, [&frames] {
    if (++frames == 10) std::raise(GetParam());
  });
  EXPECT_EQ(runtime.Run(), 0);
  EXPECT_EQ(frames, 10);
}

// A headless run's screen is the canvas itself: its pictures keep their authored pixels, so its
// frames, screenshots and replays are those of any other headless run, whatever a window before
// it set.
TEST(RuntimeScaleTest, AHeadlessRunRasterisesPicturesAtTheAuthoredSize) {
  engine::AssetCache::Shared().SetPictureScale(0.5f);
  engine::RuntimeOptions options;
  options.headless = true;
  options.frames = 2;
  engine::Runtime runtime(options);
  std::string error;
  ASSERT_TRUE(runtime.Start(&error)) << error;
  EXPECT_EQ(engine::AssetCache::Shared().PictureScale(), 1.0f);
  EXPECT_EQ(runtime.Run(), 0);
  EXPECT_EQ(engine::AssetCache::Shared().PictureScale(), 1.0f);
  engine::Device::OverrideReachability(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(StopSignals, RuntimeTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGINT ? "Interrupt" : "Terminate");
                         });

}  // namespace
