#pragma once

// Discovery and dig stages built in code on the tool world: a relic of a chosen location, a
// mascot overlay that records what it is asked and ends a one-shot only when told, and helpers
// to tap through the event system and to play a stage through its touch goals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "modes/CulturalRelic.h"
#include "modes/ITiboScene.h"
#include "modes/ModesTypes.h"
#include "pieces/ClickAnimation.h"
#include "pieces/ToolWorld.h"
#include "stages/discovery_dig/DestroyableBarrier.h"
#include "stages/discovery_dig/DigGamePlayScene.h"
#include "stages/discovery_dig/DiggableItemPiece.h"
#include "stages/discovery_dig/DiscoveryDigTypes.h"
#include "stages/discovery_dig/DiscoveryGamePlayScene.h"
#include "stages/discovery_dig/Entrance.h"
#include "support/AuthoredFields.h"

namespace discovery_dig_test {

using pieces_test::ToolWorld;
using testsupport::SetField;
using ui_testing::RectOf;

// What the stages ask of the mascot. A one-shot animation ends when the test says so (or never,
// as for a mascot without a skeleton).
class RecordingMascot : public engine::Component, public ITiboScene {
 public:
  static constexpr const char* kTypeName = "RecordingMascot";
  static void Describe(engine::TypeBuilder<RecordingMascot>&) {}

  void PlayTiboAnimation(ETiboAnimation animation, float time, ETiboTool) override {
    _onFinished = nullptr;
    played.push_back(animation);
    oneShot = time == 0;
  }
  void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished callback) override {
    if (callback) _onFinished = std::move(callback);
  }
  // The running one-shot animation ends.
  void EndOneShot() {
    if (!oneShot) return;
    oneShot = false;
    SkeletonAnimationFinished callback = std::move(_onFinished);
    _onFinished = nullptr;
    if (!callback || callback())
      PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1, ETiboTool::Unknown);
  }
  int Count(ETiboAnimation animation) const {
    return static_cast<int>(std::count(played.begin(), played.end(), animation));
  }
  void UpdateTimer(const TouchList&) override {}
  void MoveHandIntoScreen() override {}
  void MoveHandOutOfScreen() override {}
  void SetHandOnPositionCallback(Tessel::Function<>) override {}
  void SetTool(std::shared_ptr<engine::Sprite>) override {}
  engine::Image* Tool() const override { return nullptr; }
  void ShowTibo(bool) override {}
  void ShowDray(bool) override {}
  void ShowBubble(bool) override {}
  engine::Object* GetDray() const override { return tray; }

  std::vector<ETiboAnimation> played;
  bool oneShot = false;
  engine::Object* tray = nullptr;

 private:
  SkeletonAnimationFinished _onFinished;
};

// Stages whose play can be switched on by hand, as the end of their opening transition does.
class TestDiscovery : public DiscoveryGamePlayScene {
 public:
  static constexpr const char* kTypeName = "TestDiscovery";
  static void Describe(engine::TypeBuilder<TestDiscovery>& type) {
    type.Inherit<DiscoveryGamePlayScene>();
  }
  using DiscoveryGamePlayScene::SetCanPlay;
};

class TestDig : public DigGamePlayScene {
 public:
  static constexpr const char* kTypeName = "TestDig";
  static void Describe(engine::TypeBuilder<TestDig>& type) { type.Inherit<DigGamePlayScene>(); }
  using DigGamePlayScene::SetCanPlay;
};

inline engine::SpritePtr Picture(const std::string& name, int width = 100, int height = 100) {
  return engine::Sprite::WholeTexture(std::make_shared<engine::Texture>(width, height), name);
}

class StageRig {
 public:
  explicit StageRig(ELocation location = ELocation::Jungle) {
    RegisterModesTypes();
    RegisterDiscoveryDigTypes();
    engine::Object& overlay = world.ui.Element("TiboScene", {0, 0}, {1920, 1080});
    mascot = &overlay.AddComponent<RecordingMascot>();
    mascot->tray = &world.ui.Element("Tray", {700, 380}, {520, 150}, &overlay);
    relic = &world.ui.scene.CreateObject("Relic").AddComponent<CulturalRelic>();
    relic->GetData()._location = location;
    stageObject = &world.ui.Element("Stage", {0, 0}, {1920, 1080});
    // The overlay is drawn over the stages, as the host puts them first.
    stageObject->SetAsFirstSibling();
  }

  // --- building a template
  DestroyableBarrier& AddBarrier(const std::string& name, glm::vec2 centre,
                                 glm::vec2 size = {300, 300}, int health = 6,
                                 engine::Object* parent = nullptr) {
    engine::Object& object = world.ui.Element(name, centre, size, parent ? parent : stageObject);
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    DestroyableBarrier& barrier = object.AddComponent<DestroyableBarrier>();
    SetField(barrier, "_health", health);
    const char* levels[] = {"_healthLevel1", "_healthLevel2", "_healthLevel3",
                            "_healthLevel4", "_healthLevel5", "_healthLevel6"};
    for (int level = 0; level < 6; ++level)
      SetField(barrier, levels[level], Picture(name + std::to_string(level + 1)));
    return barrier;
  }
  Entrance& AddEntrance(const std::string& name, glm::vec2 centre, glm::vec2 size = {250, 200}) {
    engine::Object& object = world.ui.Element(name, centre, size, stageObject);
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    return object.AddComponent<Entrance>();
  }
  DiggableItemPiece& AddSlot(const std::string& name, glm::vec2 centre, int health = 2,
                             engine::Object* parent = nullptr) {
    engine::Object& object =
        world.ui.Element(name, centre, {200, 200}, parent ? parent : stageObject);
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    DiggableItemPiece& piece = object.AddComponent<DiggableItemPiece>();
    SetField(piece, "_health", health);
    SetField(piece, "_flyDuration", 0.2f);
    SetField(piece, "_target", engine::Ref<FlyTarget>(Target()));
    return piece;
  }
  // The one target all slots fly to, authored in the template.
  FlyTarget* Target() {
    if (!target)
      target = &world.ui.Element("FlyTarget", {0, 400}, {400, 120}, stageObject)
                    .AddComponent<FlyTarget>();
    return target;
  }
  ClickAnimation& AddTool() {
    engine::Object& object = world.ui.Element("Tool", {0, 0}, {300, 300}, stageObject);
    object.AddComponent<engine::Image>();
    return object.AddComponent<ClickAnimation>();
  }
  void SetPieces(int count) {
    relic->GetData()._itemPiece.clear();
    for (int i = 0; i < count; ++i)
      relic->GetData()._itemPiece.push_back(Picture("piece" + std::to_string(i), 120, 120));
  }

  // --- running a stage
  template <typename Stage>
  Stage& Start(Stage& stage) {
    SetField(stage, "_pickaxe", Picture("pickaxe", 200, 200));
    if (withMascot) stage.SetTiboScene(mascot);
    stage.SetFinishCallback([this] { ++finishes; });
    stage.Init(relic);
    stage.SetCantPlay();
    stage.SetCanPlay();
    played = &stage;
    return stage;
  }
  TestDiscovery& StartDiscovery() { return Start(stageObject->AddComponent<TestDiscovery>()); }
  TestDig& StartDig() { return Start(stageObject->AddComponent<TestDig>()); }

  // One frame: the engine (fixed steps, tweens), the event system with the frame's fingers,
  // then the stage with the same touches, as its host hands them on.
  void Frame(const TouchList& touches = {}) {
    world.Frame();
    if (played) played->OnUpdate(touches);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // A tap at a screen point through the event system: down one frame, up the next.
  void TapScreen(glm::vec2 screen) {
    auto touch = std::make_shared<TouchControlData>();
    touch->_position = glm::vec3(screen, 0.0f);
    engine::Touch down{0, screen, {0, 0}, 0, engine::TouchPhase::Began};
    world.ui.events->Process({down});
    touch->_status = TouchStatus::Start;
    Frame({touch});
    engine::Touch up{0, screen, {0, 0}, 1.0f / 60.0f, engine::TouchPhase::Ended};
    world.ui.events->Process({up});
    auto lifted = std::make_shared<TouchControlData>(*touch);
    lifted->_status = TouchStatus::Up;
    Frame({lifted});
  }
  void Tap(const engine::Object& object) {
    const auto corners = RectOf(const_cast<engine::Object&>(object)).GetWorldCorners();
    TapScreen(world.ui.Screen(glm::vec2(corners[0] + corners[2]) * 0.5f));
  }
  void Tap(const engine::Component& component) { Tap(component.GetObject()); }
  // What the event system's ray cast hits first at a screen point.
  const engine::Object* TopmostAt(glm::vec2 screen) const {
    std::vector<engine::RaycastResult> hits = world.ui.events->RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
  }
  // Plays the stage through its touch goals as taps, ending one-shot animations as a mascot
  // does, until it finishes or the frames run out. Every goal's expected object must be what
  // the ray cast hits.
  int PlayByGoals(const ITouchGoals& goals, int maxFrames = 6000) {
    int taps = 0;
    for (int frame = 0; frame < maxFrames && finishes == 0; ++frame) {
      TouchGoal goal;
      if (goals.NextTouchGoal(goal)) {
        EXPECT_EQ(goal.kind, TouchGoal::Kind::Tap);
        EXPECT_EQ(TopmostAt(goal.points[0]), goal.expected) << "tap " << taps;
        TapScreen(goal.points[0]);
        ++taps;
      } else {
        Frame();
      }
      if (mascot->oneShot && frame % 30 == 0) mascot->EndOneShot();
    }
    return taps;
  }

  ToolWorld world;
  RecordingMascot* mascot = nullptr;
  CulturalRelic* relic = nullptr;
  engine::Object* stageObject = nullptr;
  FlyTarget* target = nullptr;
  GamePlayScene* played = nullptr;
  int finishes = 0;
  // Whether the stage is given the mascot overlay (its host may have none).
  bool withMascot = true;
};

}  // namespace discovery_dig_test
