// The level screen: which levels progress opens, the floating next level, the museum button's
// rule, the sliding buttons, scrolling to the car, the flow's actions and the back key.
#include "levelmap/LevelScreen.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Canvas.h"

#include "levelmap/MapWorld.h"

namespace levelmap_test {
namespace {

// Relic ids count from 0 and level ids from 1, so the level with id n holds relic n - 1. Restoring
// relic 0 therefore opens levels 1 and 2 and floats level 2, while with relics 0 to 2 restored no
// level is left to float and NextLevel gives null, written here as 0.
TEST(LevelScreenTest, ProgressOpensTheRestoredLevelsAndTheOneAfterAndFloatsThatOne) {
  struct Case {
    std::set<int> restored;  // relic ids
    std::set<int> playable;  // level ids
    int next;                // level id, 0 for none
    bool museum;
  };
  const Case cases[] = {
      {{}, {1}, 1, false},
      {{0}, {1, 2}, 2, true},
      {{0, 1}, {1, 2, 3}, 3, true},
      {{0, 1, 2}, {1, 2, 3}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "restored " << c.restored.size());
    MapWorld world;
    for (int id : c.restored) world.Restore(id);
    world.Show();
    for (Level* level : world.levels) {
      // Comparing the two truths for equality checks both directions, so a level missing from the
      // playable set must be locked.
      EXPECT_EQ(!level->IsLocked(), c.playable.count(level->LevelID()) > 0) << level->LevelID();
    }
    Level* next = world.screen->NextLevel();
    EXPECT_EQ(next ? next->LevelID() : 0, c.next);
    EXPECT_EQ(world.screen->FloatingLevels().size(), c.next ? 1u : 0u);
    EXPECT_EQ(world.museum->GetObject().ActiveSelf(), c.museum);

    // Only the next level leaves its place, up and down within the curve's reach.
    world.Seconds(0.25f);
    for (Level* level : world.levels) {
      // The lift is the distance from the resting place that the level itself reports. The upper
      // bound of 30 is the peak of the curve MapWorld authors, and the lower one of 5 shows that
      // the level has clearly left its place without pinning the exact height.
      const float lift = level->GetTransform().LocalPosition().y - level->LocalPosition().y;
      if (level->LevelID() == c.next) {
        EXPECT_GT(lift, 5.0f);
        EXPECT_LE(lift, 30.0f);
      } else {
        EXPECT_FLOAT_EQ(lift, 0.0f) << level->LevelID();
      }
    }
  }
}

TEST(LevelScreenTest, AFreshMapShowsDarkPicturesAndRestoredOnesInFullColour) {
  MapWorld world;
  world.Restore(0);
  world.Show();
  // Takes a level id and shifts it by one to index the vector. The picture is looked up by the
  // child name MapWorld gives it.
  auto colourOf = [&](int level) {
    return world.levels[static_cast<size_t>(level - 1)]
        ->GetObject()
        .Find("Picture")
        ->GetComponent<engine::Image>()
        ->GetColor();
  };
  EXPECT_FLOAT_EQ(colourOf(1).r, 1.0f);
  EXPECT_FLOAT_EQ(colourOf(1).a, 1.0f);
  // Level 2 is playable and level 3 is locked, yet both are dark: the colour follows whether the
  // relic is restored, not whether the level can be played.
  for (int level : {2, 3}) {
    EXPECT_FLOAT_EQ(colourOf(level).r, 0.0f) << level;
    EXPECT_LT(colourOf(level).a, 0.5f) << level;
  }
}

TEST(LevelScreenTest, AHiddenMapPutsTheFloatingLevelBackAndAFreshRefreshMovesTheFloat) {
  MapWorld world;
  world.Show();
  world.Seconds(0.25f);
  world.ui->DeactiveController("LevelScreen");
  // Without progress level 1 is the one that floats. Hiding the screen must set it down exactly,
  // with no leftover lift, and must also forget which level was next.
  EXPECT_EQ(world.levels[0]->GetTransform().LocalPosition(), world.levels[0]->LocalPosition());
  EXPECT_EQ(world.screen->NextLevel(), nullptr);

  world.Restore(0);
  world.ui->ActiveController("LevelScreen");
  world.Show();
  world.Seconds(0.25f);
  EXPECT_EQ(world.levels[0]->GetTransform().LocalPosition(), world.levels[0]->LocalPosition())
      << "the first level rests once the second one is next";
  EXPECT_NE(world.levels[1]->GetTransform().LocalPosition(), world.levels[1]->LocalPosition());
}

TEST(LevelScreenTest, TheMuseumButtonAnswersWhileTheCarDrivesUntilTheCoverBegins) {
  MapWorld world;
  // A restored relic makes the museum button visible, and it puts level 2 within reach of the car.
  world.Restore(0);
  world.Show();
  world.museum->OnClick().Invoke();
  EXPECT_EQ(world.museumChoices, 1);

  world.Tap(2);  // the car sets out for the second level
  world.Frames(10);
  ASSERT_TRUE(world.car->IsDriving());
  world.museum->OnClick().Invoke();
  EXPECT_EQ(world.museumChoices, 2) << "the child changed their mind on the way";
  ASSERT_TRUE(world.DriveOut());
  // The museum choice during the drive drops the pending level, so the car still arrives but no
  // cover starts.
  EXPECT_FALSE(world.transition->IsBusy()) << "the level left behind does not start";

  // The car now stands near x 1500, so level 1 at x 500 needs a real drive. This time nothing
  // interrupts it, and arrival starts the cover that blocks the museum button.
  world.Tap(1);
  ASSERT_TRUE(world.DriveOut());
  ASSERT_TRUE(world.transition->IsBusy());
  world.museum->OnClick().Invoke();
  EXPECT_EQ(world.museumChoices, 2) << "the cover into the level has begun";
}

TEST(LevelScreenTest, ButtonsSlideOutAtOnceAndGlideBackToWhereTheyWereAuthored) {
  MapWorld world;
  const glm::vec3 backHome = world.back->GetTransform().LocalPosition();
  const glm::vec3 museumHome = world.museum->GetTransform().LocalPosition();
  world.screen->ButtonSlideOut();
  // The second call must not add another 400: the slide is measured from the authored place, not
  // from where the button is now.
  world.screen->ButtonSlideOut();
  EXPECT_FLOAT_EQ(world.back->GetTransform().LocalPosition().x, backHome.x - 400);
  EXPECT_FLOAT_EQ(world.museum->GetTransform().LocalPosition().x, museumHome.x + 400);
  world.screen->ButtonSlideIn();
  world.Seconds(0.2f);
  // Sliding out again while the buttons glide in stops the glide, so it cannot undo the slide.
  world.screen->ButtonSlideOut();
  // The x is read right after the slide, then 0.6 seconds pass, which the end of this test shows
  // is enough for a whole glide. A glide that was still running would have moved the button by
  // then.
  const float outX = world.back->GetTransform().LocalPosition().x;
  world.Seconds(0.6f);
  EXPECT_FLOAT_EQ(world.back->GetTransform().LocalPosition().x, outX);
  world.screen->ButtonSlideIn();
  world.Seconds(0.6f);
  EXPECT_EQ(world.back->GetTransform().LocalPosition(), backHome);
  EXPECT_EQ(world.museum->GetTransform().LocalPosition(), museumHome);
}

TEST(LevelScreenTest, TheMapScrollsToTheCarWithoutShowingPastEitherEndInAnyWindow) {
  struct Case {
    float mapWidth;
    float carX;
    float roadMapX;
  };
  // The canvas is 1920 units wide, so its edges lie 960 from the centre, and roadMapX is the map's
  // left edge seen from that centre. Centring the car asks for -carX, held between 960 - mapWidth
  // and -960. A car at 2900 on a map of 3000 asks for -2900, but 960 - 3000 = -2040 is the
  // furthest the map may go.
  const Case cases[] = {
      {3000, 1500, -1500},  // centred on the car
      {3000, 200, -960},    // the left edge stays at the screen's left
      {3000, 2900, -2040},  // the right edge stays at the screen's right
      {1000, 500, -960},    // a map narrower than the screen stays at its left edge
      {1000, 900, -960},
  };
  // The layout is in canvas units: the window's pixels change nothing.
  const glm::vec2 screens[] = {{1920, 1080}, {1280, 720}, {2560, 1080}, {1024, 768}};
  for (const glm::vec2& screen : screens) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << ": " << c.mapWidth << " "
                                      << c.carX);
      MapWorld world(MapLayout{c.mapWidth, {c.mapWidth * 0.5f}, 10});
      // Set after the world is built, because the MapWorld constructor puts the screen back to
      // 1920 by 1080.
      engine::Canvas::SetScreenSize(screen);
      world.Restore(0);
      // The save holds the car's place as time along its path, not as x. On the map of 3000 with a
      // 10 second path, x 1500 becomes 5; on the map of 1000, x 900 becomes 9.
      world.user.RoadmapCarPositionChanged(0, world.TimeAt(c.carX));
      world.Show();
      EXPECT_NEAR(world.CarX(), c.carX, 0.5f);
      EXPECT_NEAR(world.RoadMapX(), c.roadMapX, 0.5f);
    }
  }
}

TEST(LevelScreenTest, AFreshSaveLeavesTheCarAtTheStartOfItsRoad) {
  MapWorld world;
  // Time 4 of 10 would be x 1200, so the car has to be brought back by Show and cannot pass by
  // having stayed at its starting place.
  world.car->SetPosition(4);
  world.Show();
  EXPECT_FLOAT_EQ(world.car->Position(), 0.0f);
  EXPECT_NEAR(world.CarX(), 0.0f, 0.01f);
}

TEST(LevelScreenTest, EmptyActionsKeepThePreviousOnesAndClearingDropsBoth) {
  MapWorld world;
  // Passing null must leave the action MapWorld installed in place, which the count of 1 below
  // proves.
  world.screen->SetSelectMuseumCallback(nullptr);
  world.Restore(0);
  world.Show();
  world.museum->OnClick().Invoke();
  EXPECT_EQ(world.museumChoices, 1);

  world.screen->ClearCallbacks();
  world.museum->OnClick().Invoke();
  EXPECT_EQ(world.museumChoices, 1);
  // Placed where level 1 stands, the car has no road to drive and the cover can begin within a few
  // frames.
  world.car->SetPosition(world.TimeAt(500));
  world.Tap(1);
  // IsBusy is false both before the cover begins and after it ends, so one loop waits for the
  // start and the next for the end. The frame limits keep a cover that never changes from hanging
  // the test.
  for (int frame = 0; frame < 600 && !world.transition->IsBusy(); ++frame) world.Frame();
  for (int frame = 0; frame < 900 && world.transition->IsBusy(); ++frame) world.Frame();
  EXPECT_TRUE(world.selected.empty()) << "a map the flow has left reports no level";
}

TEST(LevelScreenTest, TheBackKeyOnTheMapTakesTheBackActionOnceAndNotWhileTheCoverRuns) {
  MapWorld world;
  int backs = 0;
  world.ui->SetOnBackCallback([&] { ++backs; });
  // The constructor has already activated the level screen, so the key works before Show. Frame
  // clears the input afterwards, which makes this a single press.
  world.Frame(true);
  EXPECT_EQ(backs, 1) << "one press leads back to the start screen";

  world.Show();
  world.car->SetPosition(world.TimeAt(500));
  world.Tap(1);
  world.Frames(3);
  ASSERT_TRUE(world.transition->IsBusy());
  world.Frame(true);
  EXPECT_EQ(backs, 1) << "the cover into the level is under way";
}

}  // namespace
}  // namespace levelmap_test
