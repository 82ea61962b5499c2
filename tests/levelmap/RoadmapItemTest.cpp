// The map's decorative items: what a tap plays, what an item plays all the time, and what stops
// when the map is hidden.
#include "levelmap/RoadmapItem.h"

#include <gtest/gtest.h>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "levelmap/MapWorld.h"

namespace levelmap_test {
namespace {

// Each test builds a small map world, puts one decorative item on it, taps it or hides and shows
// the level screen, and then reads what the world's sound and particle recorders noted or how the
// item's scale and skeleton stand. AddItem turns an ItemSetting into such an item: it writes the
// fields first and calls Init last, because Init works from what they hold. The skeleton test
// builds its item by hand, since it needs an animated child in place before Init. Each world is
// local to its test or case, so the recorders begin empty.
struct ItemSetting {
  bool clickSound = false;
  ESoundType sound = ESoundType::Unknown;
  bool clickParticle = false;
  bool alwaysParticle = false;
  EParticleType particle = EParticleType::Unknown;
  bool tween = false;
};

RoadmapItem& AddItem(MapWorld& world, const ItemSetting& setting) {
  engine::Object& object =
      world.roadMap->GetObject().CreateChild("Item", engine::TransformKind::Rect);
  object.AddComponent<engine::Image>();
  object.AddComponent<engine::Button>();
  RoadmapItem& item = object.AddComponent<RoadmapItem>();
  SetField(item, "_clickPlaySound", setting.clickSound);
  SetField(item, "_soundType", setting.sound);
  SetField(item, "_clickPlayParticle", setting.clickParticle);
  SetField(item, "_alwaysPlayParticle", setting.alwaysParticle);
  SetField(item, "_particleType", setting.particle);
  // The tween scales the item evenly from 1 to 2 in half a second. With auto-play off the scale
  // stays at 1 until a tap, and auto-kill is off so that the tween is kept for another start or a
  // rewind.
  if (setting.tween) {
    auto& tween = object.AddComponent<engine::TweenAnimation>();
    tween._animationType = engine::TweenAnimationType::Scale;
    tween._useUniformScale = true;
    tween._endValueFloat = 2;
    tween._duration = 0.5f;
    tween._autoPlay = false;
    tween._autoKill = false;
    SetField(item, "_clickPlayAnimation", true);
    SetField(item, "_useTweenAnimation", true);
  }
  item.Init();
  return item;
}

TEST(RoadmapItemTest, ATapPlaysOnlyWhatTheItemIsSetToPlayOnTap) {
  struct Case {
    const char* name;
    ItemSetting setting;
    int sounds;
    int tapParticles;    // played by each tap
    int shownParticles;  // played once when the item is set up
  };
  // The last row switches on both particle flags. The constant effect wins there: one play at
  // set-up and none for the tap.
  const Case cases[] = {
      {"sound", {true, ESoundType::SFX_Map_Whale}, 1, 0, 0},
      {"sound without a type", {true, ESoundType::Unknown}, 0, 0, 0},
      {"particle on tap",
       {false, ESoundType::Unknown, true, false, EParticleType::FX_WateDrop},
       0,
       1,
       0},
      {"particle without a type",
       {false, ESoundType::Unknown, true, false, EParticleType::Unknown},
       0,
       0,
       0},
      {"particle all the time",
       {false, ESoundType::Unknown, true, true, EParticleType::FX_ShineStar},
       0,
       0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapWorld world;
    RoadmapItem& item = AddItem(world, c.setting);
    // Plays made while the item was set up are counted apart from those of the tap. For "particle
    // all the time" setUp is 1 and the total after the tap is still 1, so the tap's share is 1 - 1
    // = 0.
    const size_t setUp = world.particles->played.size();
    EXPECT_EQ(static_cast<int>(setUp), c.shownParticles);
    // Goes through the button's click event instead of calling OnTap, which also proves that the
    // item listens to its button.
    item.GetObject().GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(static_cast<int>(world.sound->played.size()), c.sounds);
    EXPECT_EQ(static_cast<int>(world.particles->played.size() - setUp), c.tapParticles);
  }
}

TEST(RoadmapItemTest, ASoundStillPlayingIsNotStartedAgainAndStopsWithTheMap) {
  MapWorld world;
  RoadmapItem& item = AddItem(world, {true, ESoundType::SFX_Map_Dinosaur});
  item.OnTap();
  // No frame runs between the two taps, so the first sound is still playing when the second tap
  // comes.
  item.OnTap();
  EXPECT_EQ(world.sound->Count(ESoundType::SFX_Map_Dinosaur), 1);
  world.ui->DeactiveController("LevelScreen");
  EXPECT_FALSE(world.sound->IsPlaying(ESoundType::SFX_Map_Dinosaur, &item.GetObject()));
}

TEST(RoadmapItemTest, TheTweenRestartsOnEveryTapAndRewindsWhenTheMapIsHidden) {
  MapWorld world;
  RoadmapItem& item =
      AddItem(world, {false, ESoundType::Unknown, false, false, EParticleType::Unknown, true});
  world.Frame();
  EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, 1.0f) << "waits for a tap";
  item.OnTap();
  world.Seconds(0.25f);
  const float halfway = item.GetTransform().LocalScale().x;
  // A linear run would stand at 1.5 after 0.25 s of the 0.5 s; the limit of 1.2 leaves room for an
  // eased curve.
  EXPECT_GT(halfway, 1.2f);
  item.OnTap();
  world.Frame();
  // Had the second tap been ignored, the scale would have gone on growing past halfway. A smaller
  // value one frame later shows a restart.
  EXPECT_LT(item.GetTransform().LocalScale().x, halfway) << "started again from the beginning";
  world.ui->DeactiveController("LevelScreen");
  EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, 1.0f);
}

TEST(RoadmapItemTest, AnItemPlayingItsEffectAllTheTimePlaysItAgainWhenShownAgain) {
  MapWorld world;
  AddItem(world, {false, ESoundType::Unknown, false, true, EParticleType::FX_Candlefire});
  EXPECT_EQ(world.particles->Count(EParticleType::FX_Candlefire), 1);
  world.ui->DeactiveController("LevelScreen");
  EXPECT_EQ(world.particles->stopped.size(), 1u);
  world.ui->ActiveController("LevelScreen");
  // Count adds up the plays since the world was made: one from the set-up and one from showing the
  // screen again.
  EXPECT_EQ(world.particles->Count(EParticleType::FX_Candlefire), 2);
}

TEST(RoadmapItemTest, ASkeletonGoesBackToItsIdleAfterTheTapAndWhenTheMapIsShownAgain) {
  MapWorld world;
  engine::SkeletonAnimation::InstallFrameHook(*world.app);
  engine::Object& object =
      world.roadMap->GetObject().CreateChild("Dinosaur", engine::TransformKind::Rect);
  object.AddComponent<engine::Image>();
  object.AddComponent<engine::Button>();
  RoadmapItem& item = object.AddComponent<RoadmapItem>();
  SetField(item, "_clickPlayAnimation", true);
  SetField(item, "_skeletonAnimationName", std::string("roar"));
  // No field points the item at this skeleton. It sits on a child object and already has its
  // looping idle when Init runs.
  engine::Object& body = object.CreateChild("Skeleton", engine::TransformKind::Rect);
  auto& skeleton = body.AddComponent<engine::SkeletonAnimation>();
  skeleton.SetInitialAnimation("idle", true);
  ASSERT_TRUE(skeleton.LoadSkeletonData(std::string(RELICYARD_SOURCE_DIR) +
                                        "/content/art/levelmap/dinosaur/skeleton.json"));
  item.Init();
  // Reads track 0 afresh at each call and gives an empty name when nothing plays, so a missing
  // entry fails the comparison instead of being dereferenced.
  auto playing = [&] {
    const engine::TrackEntry* entry = skeleton.GetAnimationState()->GetCurrent(0);
    return entry ? entry->GetAnimation().Name() : std::string();
  };
  ASSERT_EQ(playing(), "idle");

  item.OnTap();
  EXPECT_EQ(playing(), "roar");
  world.Seconds(2.5f);
  EXPECT_EQ(playing(), "idle") << "after its roar";
  world.Seconds(3);
  EXPECT_EQ(playing(), "idle") << "the idle loops";

  item.OnTap();
  // Hides the map straight after the tap, so the roar is cut off at its very start.
  world.ui->DeactiveController("LevelScreen");
  world.ui->ActiveController("LevelScreen");
  world.Seconds(0.5f);
  EXPECT_EQ(playing(), "idle") << "when the map is shown again";
}

}  // namespace
}  // namespace levelmap_test
