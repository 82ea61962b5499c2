// Headless pictures of the shipped mascot in its moods, probed where the pose puts its parts.
// The frames are saved beside the test program for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "MascotWorld.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"

namespace mascot_test {
namespace {

class TiboScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = engine::SdlRenderBackend::CreateHeadless();
    ASSERT_TRUE(backend);
    world = std::make_unique<MascotWorld>();
    // Twice its size in the middle of the screen, so the probes have room.
    ui_testing::RectOf(*world->mascot).SetAnchoredPosition({0, -380});
    ui_testing::RectOf(*world->mascot).SetLocalScale({2, 2, 1});
    world->Frame();
  }

  std::unique_ptr<engine::Texture> Shot(const std::string& name) {
    engine::DrawList quads;
    engine::Canvas::BuildDrawList(world->ui.scene, quads);
    backend->BeginFrame({0.75f, 0.9f, 1.0f, 1.0f});
    backend->Draw(quads);
    backend->EndFrame();
    std::unique_ptr<engine::Texture> frame = backend->Capture();
    engine::SaveTexturePng(
        *frame, (std::filesystem::current_path() / ("mascot-" + name + ".png")).string());
    return frame;
  }
  // Where a point in a bone's space shows on the screen now.
  glm::vec2 OnScreen(const char* bone, glm::vec2 local) {
    const engine::Bone& posed = *world->GetSkeleton()->FindBone(bone);
    glm::vec3 point =
        ui_testing::RectOf(*world->mascot).TransformPoint(glm::vec3(posed.LocalToWorld(local), 0));
    return world->ui.canvas->Camera().WorldToScreenPoint(point);
  }
  static engine::Color32 Probe(const engine::Texture& frame, glm::vec2 point) {
    return frame.GetPixel(static_cast<int>(point.x),
                          frame.Height() - 1 - static_cast<int>(point.y));
  }
  // Plays a mood through the overlay and lets it run for a while.
  void Pose(ETiboAnimation mood, float time, float seconds, ETiboTool tool = ETiboTool::Unknown) {
    world->overlay->PlayTiboAnimation(mood, time, tool);
    world->overlay->SetSkeletonAnimationFinishedCallback([] { return false; });
    world->Seconds(seconds);
  }

  // How many pixels within radius of a point pass the test.
  static int CountNear(const engine::Texture& frame, glm::vec2 at, int radius,
                       bool (*test)(engine::Color32)) {
    int count = 0;
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        count += test(Probe(frame, at + glm::vec2(dx, dy)));
    return count;
  }
  // The share of pixels that differ clearly between two frames of one size.
  static double ShareDiffering(const engine::Texture& a, const engine::Texture& b) {
    size_t differing = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
        differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
      }
    return static_cast<double>(differing) / (static_cast<double>(a.Width()) * a.Height());
  }
  static bool IsEyeDark(engine::Color32 c) { return c.r < 90 && c.g < 60 && c.b < 50; }
  static bool IsFur(engine::Color32 c) { return c.r > 230 && c.g > 150 && c.g < 200 && c.b < 130; }
  static bool IsWood(engine::Color32 c) { return c.r > 170 && c.g > 110 && c.g < 160 && c.b < 110; }
  // The light grey iron (the sky behind is bluer).
  static bool IsIron(engine::Color32 c) { return c.r > 180 && c.g > 195 && c.b > 205 && c.b < 240; }
  static bool IsBoot(engine::Color32 c) { return c.r > 130 && c.r < 190 && c.g < 130 && c.b < 90; }
  static bool IsTongueOrMouth(engine::Color32 c) {
    return c.r > 140 && c.g < 150 && c.b > 50 && c.b < 180;
  }
  static bool IsLetterBlue(engine::Color32 c) {
    return c.b > 200 && c.r < 110 && c.g > 120 && c.g < 170;
  }

  std::unique_ptr<engine::SdlRenderBackend> backend;
  std::unique_ptr<MascotWorld> world;
};

TEST_F(TiboScreenshotTest, TheMoodsShowDifferentFacesAndPoses) {
  // The middle of the left eye, the inside of the open mouth, and the left boot.
  const glm::vec2 eye{-26, -1};
  const glm::vec2 mouth{0, -44};

  Pose(ETiboAnimation::Tibo_Idle_Stand, -1, 0.5f);
  const glm::vec2 standingBoot = OnScreen("footL", {0, -2});
  auto standing = Shot("standing");
  EXPECT_TRUE(IsEyeDark(Probe(*standing, OnScreen("head", eye)))) << "eyes open";
  EXPECT_FALSE(IsTongueOrMouth(Probe(*standing, OnScreen("head", mouth)))) << "a closed smile";
  EXPECT_TRUE(IsBoot(Probe(*standing, standingBoot)));

  Pose(ETiboAnimation::Tibo_Cheers, 0, 0.3f);
  auto cheering = Shot("cheering");
  const glm::vec2 cheeringBoot = OnScreen("footL", {0, -2});
  EXPECT_GT(cheeringBoot.y, standingBoot.y + 60) << "it jumps";
  EXPECT_TRUE(IsBoot(Probe(*cheering, cheeringBoot)));
  EXPECT_FALSE(IsBoot(Probe(*cheering, standingBoot)));
  EXPECT_FALSE(IsEyeDark(Probe(*cheering, OnScreen("head", eye)))) << "happy, squeezed eyes";
  EXPECT_TRUE(IsTongueOrMouth(Probe(*cheering, OnScreen("head", mouth)))) << "a wide open mouth";

  Pose(ETiboAnimation::Tibo_Laughing, 0, 0.5f);
  auto laughing = Shot("laughing");
  EXPECT_TRUE(IsTongueOrMouth(Probe(*laughing, OnScreen("head", mouth))));
  EXPECT_FALSE(IsEyeDark(Probe(*laughing, OnScreen("head", eye))));

  Pose(ETiboAnimation::Tibo_Sleeping, -1, 0.8f);
  auto sleeping = Shot("sleeping");
  EXPECT_FALSE(IsEyeDark(Probe(*sleeping, OnScreen("head", eye)))) << "eyes closed";
  EXPECT_TRUE(IsFur(Probe(*sleeping, OnScreen("head", eye))));
  const glm::vec2 z = OnScreen("zzz", {0, 0});
  EXPECT_GT(CountNear(*sleeping, z, 60, IsLetterBlue), 100) << "sleepy Z letters by the head";
  EXPECT_EQ(CountNear(*standing, z, 60, IsLetterBlue), 0);
  EXPECT_GT(ShareDiffering(*standing, *sleeping), 0.005) << "the whole pose changes";
}

TEST_F(TiboScreenshotTest, AfterHoldingTheToolItIsUpInTheHandWithEachTool) {
  // A point of the tool's picture just under the iron: the pickaxe's handle, the shovel's blade.
  const glm::vec2 underTheHead{0, 70};
  Pose(ETiboAnimation::Tibo_HoldTool, 0, 1.4f, ETiboTool::Pickaxe);
  auto pickaxe = Shot("holding-pickaxe");
  // The left point of the pickaxe, beyond the shovel's blade.
  const glm::vec2 point{-39, 85};
  EXPECT_TRUE(IsWood(Probe(*pickaxe, OnScreen("tool", underTheHead))));
  EXPECT_GT(CountNear(*pickaxe, OnScreen("tool", point), 8, IsIron), 40) << "the pickaxe's point";
  const glm::vec2 hand = OnScreen("handFront", {0, 0});
  EXPECT_GT(OnScreen("tool", underTheHead).y, hand.y + 100) << "the tool is held up";
  EXPECT_GT(hand.y, OnScreen("body", {0, 0}).y) << "the hand is raised above the belly";

  Pose(ETiboAnimation::Tibo_HoldTool, 0, 1.4f, ETiboTool::Shovel);
  auto shovel = Shot("holding-shovel");
  EXPECT_TRUE(IsIron(Probe(*shovel, OnScreen("tool", underTheHead)))) << "the shovel's blade";
  EXPECT_LT(CountNear(*shovel, OnScreen("tool", point), 8, IsIron), 5) << "no pickaxe point";
}

TEST(TiboContentTest, TheShippedMascotDrawsWithoutAnAssetOrContentError) {
  engine::LogCapture log;
  MascotWorld world;
  const char* moods[] = {"idle",  "bored", "compliment", "cheer", "drill",
                         "sleep", "laugh", "hold-tool",  "speak"};
  auto* state = world.State();
  for (const char* mood : moods) {
    state->SetAnimation(0, mood, true);
    for (int frame = 0; frame < 30; ++frame) {
      world.app.StepHeadless();
      engine::DrawList quads;
      engine::Canvas::BuildDrawList(world.ui.scene, quads);
    }
  }
  for (const engine::LogEntry& entry : log.Entries()) {
    EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
  }
}

}  // namespace
}  // namespace mascot_test
