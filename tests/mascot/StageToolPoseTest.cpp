// A stage of the stage frame with the real mascot: it becomes playable only once the mascot
// has lifted the stage's tool, after the opening transition has ended.
#include <gtest/gtest.h>

#include "MascotWorld.h"
#include "engine/skeleton/Skeleton.h"
#include "modes/TapStage.h"
#include "modes/TransitionScene.h"

namespace mascot_test {
namespace {

// Both tools run the same course in a world of their own; only the skin expected at the end
// differs.
TEST(StageToolPoseTest, TheStageBecomesPlayableOnlyOnceTheToolIsUp) {
  for (ETiboTool tool : {ETiboTool::Pickaxe, ETiboTool::Shovel}) {
    SCOPED_TRACE(static_cast<int>(tool));
    MascotWorld world;
    engine::Object& cover = world.ui.Element("TransitionScene", {0, 0}, {1920, 1080});
    cover.AddComponent<engine::Image>();
    TransitionScene& transition = cover.AddComponent<TransitionScene>();
    transition.Init();
    TapStage& stage = world.ui.Element("Stage", {0, 0}, {400, 400}).AddComponent<TapStage>();
    stage.SetTransitionScene(&transition);
    stage.SetTiboScene(world.overlay);
    // The stage already knows its transition and its overlay at this point, as it needs both to
    // wait for the end of one and the tool pose of the other.
    stage.CanPlay(tool);
    ASSERT_TRUE(transition.Ready(ETransitionSceneMethod::Unknown));

    int frames = 0;
    // World frames do not drive the transition, so it is updated by hand. The limit of 1200
    // frames, 20 s, turns a transition that never ends into a failed assertion instead of a hang.
    while (transition.IsBusy() && frames < 1200) {
      world.Frame();
      transition.OnUpdate();
      ++frames;
    }
    ASSERT_FALSE(transition.IsBusy());
    EXPECT_FALSE(stage.IsPlayable()) << "the transition's end alone does not make it playable";
    EXPECT_EQ(world.CurrentName(), "hold-tool");

    const engine::Bone& hand = *world.GetSkeleton()->FindBone("handFront");
    const engine::Bone& body = *world.GetSkeleton()->FindBone("body");
    int lift = 0;
    // Counting starts at the transition's end, so lift measures the wait for the tool alone.
    while (!stage.IsPlayable() && lift < 600) {
      EXPECT_EQ(world.CurrentName(), "hold-tool");
      world.Frame();
      ++lift;
    }
    EXPECT_TRUE(stage.IsPlayable());
    // The tolerance of 0.1 s allows six frames either way.
    EXPECT_NEAR(lift / 60.0f, Tibo::kHoldToolLiftEnd - Tibo::kHoldToolLiftStart, 0.1f);
    EXPECT_GT(hand.LocalToWorld({0, 0}).y, body.LocalToWorld({0, 0}).y + 60)
        << "the hand is up with the tool when play starts";
    EXPECT_EQ(world.GetSkeleton()->GetSkin()->Name(),
              tool == ETiboTool::Shovel ? "custom" : "default");
    world.Seconds(2);
    EXPECT_EQ(world.CurrentName(), "hold-tool") << "and it keeps holding it";
  }
}

}  // namespace
}  // namespace mascot_test
