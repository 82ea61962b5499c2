// The transition's timing, its actions and its themed animations.
#include "modes/TransitionScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetCache.h"
#include "engine/render/DrawQuad.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "modes/StageWorld.h"
#include "modes/TransitionSceneDigClean.h"
#include "modes/TransitionSceneDiscovery.h"
#include "support/AuthoredFields.h"

namespace modes_test {
namespace {

using testsupport::SetField;

// Drives the transition screen frame by frame through StageWorld and checks when the cover is
// complete, how long it holds, when the callbacks fire and what is drawn meanwhile. Most tests set
// callbacks, call Ready and step frames until IsBusy turns false, reading times from the world's
// frame counter at 60 frames a second. Two tests also steer the shared asset cache, which
// lengthens the hold or delays the finish action, and put its mode back at the end. The last two
// call the themed animations directly, without a transition around them.
class TransitionSceneTest : public ::testing::Test {
 protected:
  float CoverAlpha() const {
    return world.transition->GetObject().GetComponent<engine::Image>()->GetColor().a;
  }

  StageWorld world;
};

// The callbacks run inside Frame, before it raises the counter, while outStart is read after it.
// The recorded numbers can therefore differ by one from the frame they stand for, which the
// tolerances below allow for.
TEST_F(TransitionSceneTest, FadesInAboutTwentyFramesHoldsOverFiveSecondsAndFadesOut) {
  int finishFrame = -1, endFrame = -1, endCalls = 0;
  float alphaAtFinish = -1;
  world.transition->SetFinishCallback([&] {
    finishFrame = world.frames;
    alphaAtFinish = CoverAlpha();
  });
  world.transition->SetEndCallback([&] {
    endFrame = world.frames;
    ++endCalls;
  });
  ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));
  EXPECT_TRUE(world.ui->IsActive("TransitionScene"));
  int outStart = -1;
  // A whole run takes about 21 + 301 + 21 frames, so the limit of 1000 is reached only by a
  // transition that hangs.
  while (world.transition->IsBusy() && world.frames < 1000) {
    world.Frame();
    if (outStart < 0 && world.transition->Stage() == TransitionScene::EStage::Out)
      outStart = world.frames;
  }
  // The first frame prepares, then 0.05 a frame: the cover is complete in the frame it reaches 1.
  EXPECT_NEAR(finishFrame, 21, 1);
  EXPECT_FLOAT_EQ(alphaAtFinish, 1.0f);
  // The hold lasts strictly more than 5 s of 1/60 s frames.
  EXPECT_GT((outStart - finishFrame) / 60.0f, 5.0f);
  // Five seconds are 300 frames. Together the two bounds accept a difference of 301 or 302 frames,
  // where 300 would fail the strict comparison above.
  EXPECT_LT((outStart - finishFrame) / 60.0f, 5.0f + 2.5f / 60.0f);
  EXPECT_NEAR(endFrame - outStart, 21, 1);
  EXPECT_EQ(endCalls, 1);
  EXPECT_FLOAT_EQ(CoverAlpha(), 0.0f);
  EXPECT_FALSE(world.ui->IsActive("TransitionScene"));
}

// Behind the cover the next screen's pictures are made: the cover holds past its authored time
// until they are ready, but not for good on a machine too slow to make them.
TEST_F(TransitionSceneTest, TheCoverHoldsUntilThePicturesBehindItAreReadyForABoundedTime) {
  struct Case {
    int width;             // of the screen's picture, a size of its own per case
    float readyAfterHold;  // seconds past the authored hold at which the pictures are made; <0: never
    float expectedExtra;   // how long the cover holds past its authored hold
  };
  const Case cases[] = {{50, 1.0f, 1.0f}, {52, -1.0f, TransitionScene::kMostHeldForPictures}};
  engine::AssetCache& cache = engine::AssetCache::Shared();
  // Made only when asked to (a slice a frame), so the test says when they are ready.
  cache.SetPreparation(engine::AssetCache::Preparation::kSlices);
  const std::string file =
      std::string(RELICYARD_SOURCE_DIR) + "/tests/engine/assets/fixtures/halves.svg";
  // The frame counter runs on from one case to the next, so the limit of 2000 frames below is
  // shared by both cases.
  for (const Case& c : cases) {
    int finishFrame = -1, outStart = -1;
    world.transition->SetFinishCallback([&] {
      finishFrame = world.frames;
      // The picture comes into being in the finish action, when the cover is already complete, so
      // it can lengthen the hold but not the fade in.
      engine::Object& screen = world.ui->GetObject().CreateChild("Screen", engine::TransformKind::Rect);
      screen.AddComponent<engine::Image>().SetSprite(cache.LoadSpriteWhenShown(file, c.width, c.width / 2));
    });
    ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));
    while (world.transition->IsBusy() && world.frames < 2000) {
      world.Frame();
      const float pastHold = (world.frames - finishFrame) / 60.0f - 5.0f;
      // Until the finish action has run, finishFrame is -1 and pastHold means nothing, hence the
      // first condition. The negative readyAfterHold of the second case keeps the pictures unmade
      // to the end.
      if (finishFrame >= 0 && c.readyAfterHold >= 0 && pastHold >= c.readyAfterHold) {
        // Makes the waiting pictures ready. Nothing in this test uploads textures, so the queue is
        // emptied by hand.
        cache.AdoptPrepared();
        cache.TexturesToUpload().clear();
      }
      if (outStart < 0 && world.transition->Stage() == TransitionScene::EStage::Out)
        outStart = world.frames;
    }
    // The first case expects about 5 + 1 = 6 seconds between the finish action and the fade out.
    // The second expects the authored hold plus the longest extra wait, which shows that the cover
    // gives up by itself.
    EXPECT_NEAR((outStart - finishFrame) / 60.0f, 5.0f + c.expectedExtra, 3.0f / 60.0f) << c.width;
  }
  // The cache is shared with other tests, so its mode is set back and its queue left empty.
  cache.SetPreparation(engine::AssetCache::Preparation::kWhenDrawn);
  cache.TexturesToUpload().clear();
}

// A next screen known before the cover comes up has its pictures asked for at once, and the
// complete cover waits for them before the screens change behind it, for a bounded time.
TEST_F(TransitionSceneTest, AKnownNextScreenHasItsPicturesMadeBeforeTheScreensChange) {
  struct Case {
    int width;               // of the next screen's picture, a size of its own per case
    int readyAfterFrames;    // after the cover is complete; <0: never
    float expectedHeld;      // seconds the complete cover waits before the finish action
  };
  const Case cases[] = {{60, 30, 0.5f}, {62, -1, TransitionScene::kMostHeldForPictures}};
  engine::AssetCache& cache = engine::AssetCache::Shared();
  cache.SetPreparation(engine::AssetCache::Preparation::kSlices);
  const std::string file =
      std::string(RELICYARD_SOURCE_DIR) + "/tests/engine/assets/fixtures/halves.svg";
  // The second host, DigScene, plays the next screen. Its picture exists before Ready, unlike in
  // the test above, where the finish action makes it.
  GameScene* next = world.hosts[1];
  for (const Case& c : cases) {
    engine::Object& picture = next->GetObject().CreateChild("Ground", engine::TransformKind::Rect);
    picture.AddComponent<engine::Image>().SetSprite(cache.LoadSpriteWhenShown(file, c.width, c.width / 2));
    int completeFrame = -1, finishFrame = -1;
    world.transition->SetFinishCallback([&] { finishFrame = world.frames; });
    // Has to come before Ready, because the pictures are asked for as the cover starts, which the
    // pending count below checks before a single frame has run.
    world.transition->SetNextScreen(next);
    ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));
    EXPECT_EQ(cache.PreparationsPending(), 1u) << "asked for as the cover starts";
    while (world.transition->IsBusy() && world.frames < 2000) {
      world.Frame();
      if (completeFrame < 0 && CoverAlpha() >= 1.0f) completeFrame = world.frames;
      // Once completeFrame is set the difference is zero or more, so a readyAfterFrames of -1 does
      // not match and the pictures stay unmade. With 30 they are adopted 30 frames after the cover
      // is complete, and the finish action follows after about 30 / 60 = 0.5 seconds.
      if (completeFrame >= 0 && world.frames - completeFrame == c.readyAfterFrames) {
        cache.AdoptPrepared();
        cache.TexturesToUpload().clear();
      }
    }
    EXPECT_NEAR((finishFrame - completeFrame) / 60.0f, c.expectedHeld, 2.5f / 60.0f) << c.width;
    // Both pictures are children of the same host, so this one is switched off before the next
    // case adds its own.
    picture.SetActive(false);
  }
  cache.SetPreparation(engine::AssetCache::Preparation::kWhenDrawn);
  cache.TexturesToUpload().clear();
}

// The refused call asks for a themed method while a plain one runs. Method() must stay null, since
// a change there would bring up the tools in the middle of the running transition.
TEST_F(TransitionSceneTest, ReadyWhileRunningIsRefusedAndChangesNothing) {
  auto& toolsObject = world.scene->CreateObject("Tools", engine::TransformKind::Rect);
  auto& tool = toolsObject.CreateChild("Pickaxe", engine::TransformKind::Rect);
  auto& bobbing = toolsObject.AddComponent<TransitionSceneDigClean>();
  SetField(bobbing, "_tools", std::vector<engine::Ref<engine::Object>>{&tool});
  SetField(*world.transition, "_digClean", engine::Ref<TransitionSceneDigClean>(&bobbing));

  ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));
  world.Frames(3);
  EXPECT_FALSE(world.transition->Ready(ETransitionSceneMethod::DigClean));
  EXPECT_EQ(world.transition->Method(), nullptr)
      << "the running transition keeps its (no) animation";
  world.RunOutTransition();
  // Accepted now that the first run is over. CleanRepair has no animation field of its own set
  // here; it finds the one stored in _digClean.
  EXPECT_TRUE(world.transition->Ready(ETransitionSceneMethod::CleanRepair));
  EXPECT_EQ(world.transition->Method(), static_cast<ITransitionSceneMethod*>(&bobbing))
      << "clean to repair shows the dig-to-clean tools";
}

TEST_F(TransitionSceneTest, TheFinishActionStaysForLaterTransitionsTheEndActionFiresOnce) {
  int finishes = 0, ends = 0;
  world.transition->SetFinishCallback([&] { ++finishes; });
  world.transition->SetEndCallback([&] { ++ends; });
  // Neither callback is set again between the two runs, so the counts of 2 and 1 show which of
  // them outlives a run.
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));
    world.RunOutTransition();
  }
  EXPECT_EQ(finishes, 2);
  EXPECT_EQ(ends, 1);
  // Drops the finish action as well, which would otherwise fire in the third run and raise its
  // count to 3.
  world.transition->ClearCallbacks();
  ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));
  world.RunOutTransition();
  EXPECT_EQ(finishes, 2) << "an abandoned level's action is gone";
}

TEST_F(TransitionSceneTest, TheCoverKeepsItsSceneColourAndOnlyItsAlphaIsDriven) {
  auto* image = world.transition->GetObject().GetComponent<engine::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));
  // Ten frames are one to prepare and nine steps of 0.05, so the alpha is about 0.45, inside the
  // bounds below. It was set to 1 above, so this also shows that the fade starts again from zero.
  world.Frames(10);
  engine::Color color = image->GetColor();
  EXPECT_FLOAT_EQ(color.r, 0.2f);
  EXPECT_FLOAT_EQ(color.g, 0.4f);
  EXPECT_FLOAT_EQ(color.b, 0.6f);
  EXPECT_GT(color.a, 0.3f);
  EXPECT_LT(color.a, 0.6f);
}

TEST_F(TransitionSceneTest, TheHeldCoverHidesEveryOtherCanvasButShowsWhatItHosts) {
  // A room item on a canvas of its own sorted high, as the museum's items are, and a picture of
  // the cover's own animation.
  const engine::Color itemColour{1, 0, 0, 1}, hostedColour{0, 1, 0, 1};
  engine::Object& root = world.ui->GetObject();
  engine::Object& item = root.CreateChild("RoomItem", engine::TransformKind::Rect);
  auto& itemCanvas = item.AddComponent<engine::Canvas>();
  // With sorting of its own the canvas is no longer drawn in its place in the tree, so being
  // earlier or later than the cover there would not decide whether it shows.
  itemCanvas.SetOverrideSorting(true);
  itemCanvas.SetSortingOrder(3001);
  engine::RectTransform::Of(item.GetTransform())->SetSizeDelta({400, 400});
  item.AddComponent<engine::Image>().SetColor(itemColour);
  engine::Object& cover = world.transition->GetObject();
  auto* coverRect = engine::RectTransform::Of(cover.GetTransform());
  // Anchors at both corners and a size delta of zero stretch the cover over its whole parent.
  coverRect->SetAnchorMin({0, 0});
  coverRect->SetAnchorMax({1, 1});
  coverRect->SetSizeDelta({0, 0});
  engine::Object& hosted = cover.CreateChild("Car", engine::TransformKind::Rect);
  engine::RectTransform::Of(hosted.GetTransform())->SetSizeDelta({200, 200});
  hosted.AddComponent<engine::Image>().SetColor(hostedColour);

  ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));
  // The draw list is taken in the hold, when the cover has its full alpha and its quad can be
  // found by comparing with plain black.
  while (world.transition->Stage() != TransitionScene::EStage::Wait && world.frames < 100)
    world.Frame();
  engine::DrawList drawn;
  engine::Canvas::BuildDrawList(*world.scene, drawn);
  auto coverQuad = std::find_if(drawn.begin(), drawn.end(), [](const engine::DrawQuad& quad) {
    return quad.color == engine::Color::Black();
  });
  ASSERT_NE(coverQuad, drawn.end());
  auto drawnAfterCover = [&](const engine::Color& colour) {
    // Quads later in the list are painted on top, so the search starts at the cover. An item that
    // is drawn before it, and so lies under it, passes as hidden.
    return std::any_of(coverQuad, drawn.end(),
                       [&](const engine::DrawQuad& quad) { return quad.color == colour; });
  };
  EXPECT_FALSE(drawnAfterCover(itemColour)) << "the room item shows through the cover";
  EXPECT_TRUE(drawnAfterCover(hostedColour)) << "the cover's own animation is hidden";
}

TEST_F(TransitionSceneTest, BobbingToolsWithoutToolsAndTheCarKeepFiniteTransforms) {
  auto& empty = world.scene->CreateObject("NoTools").AddComponent<TransitionSceneDigClean>();
  empty.Init(5.0f);
  empty.OnUpdate(0.5f);
  empty.Fade(0.5f);
  empty.OnEnd();  // nothing to move, nothing divided by zero

  auto& container = world.scene->CreateObject("CarBox", engine::TransformKind::Rect);
  auto& holder = container.CreateChild("Holder", engine::TransformKind::Rect);
  auto& car = holder.CreateChild("Car", engine::TransformKind::Rect);
  car.AddComponent<engine::Image>();
  auto& discovery = container.AddComponent<TransitionSceneDiscovery>();
  SetField(discovery, "_car", engine::Ref<engine::Object>(&car));
  // The curves run from 1 to 1.2 and from 1 to 0.8 over five seconds. At 2.5 they give 1 + 0.2 / 2
  // = 1.1 and 1 - 0.2 / 2 = 0.9, the scales expected below.
  SetField(discovery, "_animationCurveX", engine::AnimationCurve::Linear(0, 1, 5, 1.2f));
  SetField(discovery, "_animationCurveY", engine::AnimationCurve::Linear(0, 1, 5, 0.8f));
  // Hidden first, so that the check after Init proves that Init itself shows the box.
  container.SetActive(false);
  discovery.Init(5.0f);
  EXPECT_TRUE(container.ActiveSelf()) << "the car's grandparent shows";
  discovery.OnUpdate(2.5f);
  discovery.OnUpdate(2.5f);
  glm::vec3 scale = car.GetTransform().LocalScale();
  EXPECT_NEAR(scale.x, 1.1f, 1e-4);
  EXPECT_NEAR(scale.y, 0.9f, 1e-4);
  EXPECT_EQ(scale.z, 1.0f) << "a flat depth would collapse the car's matrix";
  discovery.Fade(0.25f);
  EXPECT_FLOAT_EQ(car.GetComponent<engine::Image>()->GetColor().a, 0.25f);
  discovery.OnEnd();
  EXPECT_FALSE(container.ActiveSelf());
}

TEST_F(TransitionSceneTest, ToolsBobInAWaveAFractionOfTheCurveApart) {
  auto& row = world.scene->CreateObject("Row", engine::TransformKind::Rect);
  std::vector<engine::Ref<engine::Object>> tools;
  for (int i = 0; i < 4; ++i)
    tools.emplace_back(&row.CreateChild("Tool", engine::TransformKind::Rect));
  auto& bobbing = world.scene->CreateObject("Bob").AddComponent<TransitionSceneDigClean>();
  SetField(bobbing, "_tools", tools);
  // The curve climbs from 0 to 100 in one second and four tools stand a quarter of it apart, so
  // their heights are 0, 25, 50 and 75. Init alone puts them there, before a first update.
  SetField(bobbing, "_animationCurve", engine::AnimationCurve::Linear(0, 0, 1, 100));
  bobbing.Init(5.0f);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(tools[i]->GetTransform().LocalPosition().y, 25.0f * i, 1e-3);
  // Ending brings the tools back to their resting height, so a later run does not start from a
  // bobbed position.
  bobbing.OnEnd();
  for (auto& tool : tools) EXPECT_EQ(tool->GetTransform().LocalPosition().y, 0.0f);
}

}  // namespace
}  // namespace modes_test
