// The mascot's overlay: one-shot and timed moods, boredom and sleep without touches, the laugh
// on a tap, the tool pose before play, the helping hand and closing the overlay.
#include <gtest/gtest.h>

#include "MascotWorld.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace mascot_test {
namespace {

// Which of the two moods follows a long wait is left to chance, so tests that only care about the
// wait accept either.
bool BoredOrAsleep(ETiboAnimation animation) {
  return animation == ETiboAnimation::Tibo_Idle_Boring ||
         animation == ETiboAnimation::Tibo_Sleeping;
}

TEST(TiboSceneTest, WithoutTouchesTheStandingMascotGetsBoredOrSleepsAndATouchWakesIt) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    // Seeding before the world is built makes the choice between boredom and sleep repeatable for
    // each seed.
    engine::Random::Seed(seed);
    MascotWorld world;
    world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1, ETiboTool::Unknown);
    // Stops just short of the fifteen second limit: 894 frames here and 12 more below make 906,
    // which passes the 900th.
    world.Seconds(14.9f);
    EXPECT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_Idle_Stand);
    world.Seconds(0.2f);
    ASSERT_TRUE(BoredOrAsleep(world.overlay->CurrentAnimation()));
    EXPECT_EQ(
        world.CurrentName(),
        world.overlay->CurrentAnimation() == ETiboAnimation::Tibo_Sleeping ? "sleep" : "bored");

    // A touch in a single frame is enough. The next 14.9 s without one would run far past the
    // limit if the clock had kept its old count.
    world.Frame(MascotWorld::OneTouch());
    EXPECT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_Idle_Stand);
    EXPECT_EQ(world.CurrentName(), "idle");
    world.Seconds(14.9f);
    EXPECT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_Idle_Stand)
        << "the touch set the idle clock back";
  }
}

TEST(TiboSceneTest, ABoredOrSleepingMascotStandsAgainWhenItsTimeIsUp) {
  bool sawBored = false;
  bool sawAsleep = false;
  // Tries up to twelve seeds and stops early once both moods have come up, since one seed shows
  // only one of them.
  for (uint64_t seed = 1; seed <= 12 && !(sawBored && sawAsleep); ++seed) {
    engine::Random::Seed(seed);
    MascotWorld world;
    world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1, ETiboTool::Unknown);
    world.Seconds(15.1f);
    const ETiboAnimation mood = world.overlay->CurrentAnimation();
    ASSERT_TRUE(BoredOrAsleep(mood));
    // Boredom has a fixed length, while sleep lasts somewhere between a minimum and a maximum, so
    // only the minimum can be relied on here.
    const float lasts =
        mood == ETiboAnimation::Tibo_Sleeping ? TiboScene::kSleepMinTime : TiboScene::kBoredTime;
    world.Seconds(lasts - 0.1f);
    EXPECT_EQ(world.overlay->CurrentAnimation(), mood);
    // The exact length of the sleep is not known, so the wait is a full maximum more. Boredom only
    // needs the short step over its fixed end.
    world.Seconds(mood == ETiboAnimation::Tibo_Sleeping ? TiboScene::kSleepMaxTime : 0.2f);
    EXPECT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_Idle_Stand);
    (mood == ETiboAnimation::Tibo_Sleeping ? sawAsleep : sawBored) = true;
  }
  EXPECT_TRUE(sawBored && sawAsleep) << "both ways of idling come up";
}

TEST(TiboSceneTest, BusyMoodsStopTheIdleClockButTheHeldToolPoseCountsAsIdle) {
  MascotWorld world;
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Drilling, -1, ETiboTool::Unknown);
  // Longer than the fifteen seconds that would make a standing mascot bored.
  world.Seconds(20);
  EXPECT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_Drilling);

  // As a stage leaves it before the first touch: holding the tool up, waiting.
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, 0, ETiboTool::Pickaxe);
  // Answering false leaves the mascot in its tool pose; without this it would go back to standing
  // and the wait would test the wrong mood.
  world.overlay->SetSkeletonAnimationFinishedCallback([] { return false; });
  // Covers the 1.1 s lift. The idle clock only runs from its end, so boredom is due about 16.1 s
  // after the start, and the check below comes at 16.7 s.
  world.Seconds(1.5f);
  ASSERT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_HoldTool);
  world.Seconds(15.2f);
  EXPECT_TRUE(BoredOrAsleep(world.overlay->CurrentAnimation()))
      << "fifteen seconds without a touch make the waiting mascot bored";
}

TEST(TiboSceneTest, BoredAndSleepyRequestsDoNotReplaceEachOther) {
  MascotWorld world;
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Boring, 3, ETiboTool::Unknown);
  // The first request wins, although the second asks for a longer time.
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Sleeping, 6, ETiboTool::Unknown);
  EXPECT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_Idle_Boring);
  EXPECT_EQ(world.CurrentName(), "bored");
}

// The cases with false are moods a tap must not interrupt. Sleep is one of them: a tap on the
// button does not turn it into a laugh.
TEST(TiboSceneTest, ATapOnAStandingOrBoredMascotLaughsOnceButNotWhenBusy) {
  struct Case {
    ETiboAnimation before;
    float time;
    bool laughs;
  };
  const Case cases[] = {
      {ETiboAnimation::Tibo_Idle_Stand, -1, true}, {ETiboAnimation::Tibo_Idle_Boring, 3, true},
      {ETiboAnimation::Tibo_Sleeping, 6, false},   {ETiboAnimation::Tibo_Cheers, 0, false},
      {ETiboAnimation::Tibo_HoldTool, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    MascotWorld world;
    world.overlay->PlayTiboAnimation(c.before, c.time, ETiboTool::Unknown);
    world.Frame();
    // Invoked through the button, so the test also covers the link from the button to the overlay.
    world.mascot->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(world.overlay->CurrentAnimation() == ETiboAnimation::Tibo_Laughing, c.laughs);
    if (!c.laughs) continue;
    EXPECT_EQ(world.CurrentName(), "laugh");
    EXPECT_FALSE(world.Current()->Loop());
    // The laugh plays once and is over within 1.4 s, after which the mascot stands again without
    // any callback.
    world.Seconds(1.4f);
    EXPECT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_Idle_Stand);
    EXPECT_EQ(world.CurrentName(), "idle");
  }
}

TEST(TiboSceneTest, TheStageHearsOfItsToolPoseOnlyOnceTheToolIsUp) {
  MascotWorld world;
  int calls = 0;
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, 0, ETiboTool::Shovel);
  // The answer decides what follows the pose: true lets the mascot stand again, false keeps it as
  // it is.
  world.overlay->SetSkeletonAnimationFinishedCallback([&] {
    ++calls;
    return false;
  });
  world.Seconds(1.0f);
  EXPECT_EQ(calls, 0) << "the tool is lifted for 1.1 s";
  // Now 1.3 s have passed, which is beyond the end of the lift at 1.1 s.
  world.Seconds(0.3f);
  EXPECT_EQ(calls, 1);
  // The pose is still held after the report, so another second shows that it is not reported
  // again.
  world.Seconds(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(world.CurrentName(), "hold-tool") << "false keeps the mascot in its tool pose";
  EXPECT_EQ(world.GetSkeleton()->GetSkin()->Name(), "custom");
}

TEST(TiboSceneTest, AOneShotWithNoCallbackOrATrueAnswerStandsAgain) {
  // Having no callback counts the same as one that answers true.
  for (bool withCallback : {false, true}) {
    MascotWorld world;
    world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Compliment, 0, ETiboTool::Unknown);
    if (withCallback) world.overlay->SetSkeletonAnimationFinishedCallback([] { return true; });
    world.Seconds(1.4f);
    EXPECT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_Idle_Stand);
    EXPECT_EQ(world.CurrentName(), "idle");
  }
}

TEST(TiboSceneTest, AOneShotStartedFromAFinishCallbackReportsInItsTurn) {
  MascotWorld world;
  int cheered = 0;
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Compliment, 0, ETiboTool::Unknown);
  // The callback starts a new mood and replaces itself while it is still running, so the overlay
  // must cope with both changes during the call. The inner callback refers only to variables of
  // the test, which outlive the outer one.
  world.overlay->SetSkeletonAnimationFinishedCallback([&] {
    // As a stage does when its last piece is found right after another.
    world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Cheers, 0, ETiboTool::Unknown);
    world.overlay->SetSkeletonAnimationFinishedCallback([&] {
      ++cheered;
      return true;
    });
    // This answers for the compliment. True would ask for standing although the cheer has already
    // begun.
    return false;
  });
  world.Seconds(1.4f);
  EXPECT_EQ(world.CurrentName(), "cheer");
  // The cheer gets its own full run: its callback is called at its end, not together with the
  // compliment's.
  world.Seconds(1.4f);
  EXPECT_EQ(cheered, 1);
  EXPECT_EQ(world.CurrentName(), "idle");

  // A tool lift started from the callback is busy until it ends; only then the wait counts.
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Compliment, 0, ETiboTool::Unknown);
  world.overlay->SetSkeletonAnimationFinishedCallback([&] {
    world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, 0, ETiboTool::Pickaxe);
    world.overlay->SetSkeletonAnimationFinishedCallback([] { return false; });
    return false;
  });
  // Enough for the compliment to end and the lift to begin.
  world.Seconds(1.3f);
  ASSERT_EQ(world.CurrentName(), "hold-tool");
  // Now 16.8 s in. The lift began before 1.3 s, so if it counted as idle time boredom would have
  // come by 16.3 s.
  world.Seconds(15.5f);
  EXPECT_EQ(world.overlay->CurrentAnimation(), ETiboAnimation::Tibo_HoldTool)
      << "the 1.1 s lift is no idle time";
  // At 17.8 s even the latest possible moment has passed: 1.3 s, the lift of 1.1 s and fifteen
  // seconds of waiting make 17.4 s.
  world.Seconds(1.0f);
  EXPECT_TRUE(BoredOrAsleep(world.overlay->CurrentAnimation()));
}

TEST(TiboSceneTest, AnOverlayWithoutItsMascotStillFinishesAOneShot) {
  MascotWorld world;
  // Emptied after Init, so the overlay loses a mascot it was set up with.
  SetField(*world.overlay, "_tibo", engine::Ref<Tibo>());
  int calls = 0;
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, 0, ETiboTool::Pickaxe);
  world.overlay->SetSkeletonAnimationFinishedCallback([&] {
    ++calls;
    return false;
  });
  // With no animation to wait for, the one-shot is reported on the next frame; a stage waiting for
  // it would otherwise never become playable.
  world.Frame();
  EXPECT_EQ(calls, 1);
}

TEST(TiboSceneTest, AFinishedAnimationAfterTheOverlayIsGoneCallsNothing) {
  MascotWorld world;
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Compliment, 0, ETiboTool::Unknown);
  // Only the component is destroyed. Its object and the mascot below it live on, and the
  // compliment keeps playing with nobody to report to.
  engine::DestroyImmediate(world.overlay);
  world.overlay = nullptr;
  // 90 frames are 1.5 s, longer than the compliment lasts. The mascot is updated by hand because
  // the overlay no longer does it.
  for (int frame = 0; frame < 90; ++frame) {
    world.app.StepHeadless();
    world.tibo->OnUpdate({});
  }
  EXPECT_EQ(world.CurrentName(), "compliment") << "nobody was left to make it stand";
}

TEST(TiboSceneTest, TheHandSlidesInAndOutAndReportsEachArrival) {
  MascotWorld world;
  int arrivals = 0;
  // Set once and kept for both moves, so the count goes up by one for each arrival.
  world.overlay->SetHandOnPositionCallback([&] { ++arrivals; });
  world.overlay->MoveHandIntoScreen();
  EXPECT_FALSE(world.mascot->ActiveSelf()) << "the hand comes instead of the mascot";
  EXPECT_TRUE(world.hand->ActiveSelf());
  world.Frame();
  world.overlay->MoveHandOutOfScreen();  // ignored: the hand is still moving in
  // Had the order to leave been queued instead of ignored, the hand would not be resting at the
  // inner target now.
  world.Seconds(3);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(world.inside->IsArrived(ui_testing::RectOf(*world.hand)));

  world.overlay->MoveHandOutOfScreen();
  world.Seconds(3);
  EXPECT_EQ(arrivals, 2);
  EXPECT_TRUE(world.outside->IsArrived(ui_testing::RectOf(*world.hand)));
  // The tool is put away once the hand has left.
  EXPECT_FALSE(world.tool->GetObject().ActiveSelf());
}

TEST(TiboSceneTest, WithoutAHandTheHandCountsAsArrived) {
  MascotWorld world(ShippedSkeleton(), /*withHand=*/false);
  int arrivals = 0;
  world.overlay->SetHandOnPositionCallback([&] { ++arrivals; });
  world.overlay->MoveHandIntoScreen();
  // There is nothing to slide, so two frames are enough for the report that a waiting stage
  // depends on.
  world.Frames(2);
  EXPECT_EQ(arrivals, 1);
  world.overlay->MoveHandOutOfScreen();
  world.Frames(2);
  EXPECT_EQ(arrivals, 2);
}

TEST(TiboSceneTest, TheMascotWalksToAPointReportsAndGoesHomeEvenWithoutAMarker) {
  for (bool withMarker : {true, false}) {
    SCOPED_TRACE(withMarker);
    MascotWorld world;
    // The marker is what the mascot walks towards, so without it the overlay has to finish the
    // walk some other way.
    if (!withMarker) SetField(*world.overlay, "_target", engine::Ref<FlyTarget>());
    const glm::vec3 home = world.mascot->GetTransform().LocalPosition();
    std::vector<ETransitionSceneMethod> reports;
    // The method given here is handed back unchanged in the report, which tells the receiver what
    // the walk was for.
    world.overlay->SetFinishCallback(
        [&](ETransitionSceneMethod method) { reports.push_back(method); },
        ETransitionSceneMethod::DigClean);
    world.overlay->MoveTowards({-300, 200});
    // Leaves time for the walk, the report and the return home.
    world.Seconds(4);
    // An ASSERT, because the next line reads the first report and must not run on an empty list.
    ASSERT_EQ(reports.size(), 1u) << "a missing marker must not leave the mascot walking forever";
    EXPECT_EQ(reports[0], ETransitionSceneMethod::DigClean);
    EXPECT_EQ(world.overlay->Stage(), ETiboSceneStage::Unknown);
    EXPECT_EQ(world.mascot->GetTransform().LocalPosition(), home);
  }
}

TEST(TiboSceneTest, ClosingTheOverlayTidiesItAndForgetsTheStagesCallbacks) {
  MascotWorld world;
  world.overlay->ShowDray(true);
  // Stands in for the target a dig hangs on the tray, which closing the overlay has to remove by
  // name.
  world.dray->CreateChild("FlyTarget", engine::TransformKind::Rect);
  int arrivals = 0;
  int finishes = 0;
  world.overlay->SetHandOnPositionCallback([&] { ++arrivals; });
  // The one-shot is still pending when the overlay closes, so its callback must be dropped rather
  // than called late.
  world.overlay->PlayTiboAnimation(ETiboAnimation::Tibo_Cheers, 0, ETiboTool::Unknown);
  world.overlay->SetSkeletonAnimationFinishedCallback([&] {
    ++finishes;
    return true;
  });
  // Hides the mascot, so that its being active after the close shows that the overlay brought it
  // back.
  world.overlay->ShowTibo(false);

  world.overlay->OnDeactive();
  // Destroyed objects are only queued at first; without the flush the child could still be found
  // below.
  engine::FlushDestroyQueue();
  EXPECT_EQ(world.dray->Find("FlyTarget"), nullptr) << "the dig's fly target is gone";
  EXPECT_FALSE(world.dray->ActiveSelf());
  EXPECT_TRUE(world.mascot->ActiveSelf());

  world.overlay->OnActive();
  // The hand slides in after reopening and arrives within three seconds, yet the callback from
  // before the close must stay silent.
  world.overlay->MoveHandIntoScreen();
  world.Seconds(3);
  EXPECT_EQ(arrivals, 0);
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace mascot_test
