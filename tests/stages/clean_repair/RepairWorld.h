#pragma once

// A small repair stage of any family built in code on a canvas with an event system: a relic
// outline with two places, two true fragments and a decoy, a cover of plain pixels, the name
// labels, the introduction board, the two check buttons, the tool and the tool under the finger,
// a mascot overlay whose hand arrives when the test says so, and a sound manager that remembers
// what plays. Frames run the engine (the cover's brush, tweens), then the touch tracker and the
// stage, as the stage's host does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "pieces/ClickAnimation.h"
#include "pieces/DragableTarget.h"
#include "pieces/ImageFragment.h"
#include "pieces/IntroduceBoard.h"
#include "pieces/MaskPicture.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/GamePlayStatics.h"
#include "shell/TouchController.h"
#include "stages/clean_repair/BCRepairGamePlayScene.h"
#include "stages/clean_repair/CPRepairGamePlayScene.h"
#include "stages/clean_repair/CompleteItem.h"
#include "stages/clean_repair/WLRepairGamePlayScene.h"
#include "support/AuthoredFields.h"

namespace repair_test {

// A stage the test makes playable itself, as the end of the opening transition does.
template <typename Stage>
class Playable : public Stage {
 public:
  void BecomePlayable() { this->SetCanPlay(); }
};

// The field that holds each family's tool.
template <typename Stage>
const char* ToolField();
template <>
inline const char* ToolField<BCRepairGamePlayScene>() { return "_sponges"; }
template <>
inline const char* ToolField<CPRepairGamePlayScene>() { return "_chineseBrush"; }
template <>
inline const char* ToolField<WLRepairGamePlayScene>() { return "_brush"; }

// The mascot overlay's hand: it goes where it is sent and says it has arrived when told to.
class HandScene : public engine::Component, public ITiboScene {
 public:
  void PlayTiboAnimation(ETiboAnimation, float, ETiboTool) override {}
  void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished) override {}
  void UpdateTimer(const TouchList&) override {}
  void MoveHandIntoScreen() override { moves.push_back("in"); }
  void MoveHandOutOfScreen() override { moves.push_back("out"); }
  void SetHandOnPositionCallback(Tessel::Function<> callback) override {
    if (callback) _arrived = std::move(callback);
  }
  void SetTool(std::shared_ptr<engine::Sprite> picture) override { tool = std::move(picture); }
  engine::Image* Tool() const override { return nullptr; }
  void ShowTibo(bool) override {}
  void ShowDray(bool) override {}
  void ShowBubble(bool) override {}
  engine::Object* GetDray() const override { return nullptr; }

  void Arrive() {
    if (_arrived) _arrived();
  }

  std::vector<std::string> moves;
  std::shared_ptr<engine::Sprite> tool;

 private:
  Tessel::Function<> _arrived;
};

// Remembers the shared sounds that play and stop instead of playing them.
class HeardSounds : public SoundManager {
 public:
  void Play(ESoundType type) override {
    playing.insert(type);
    played.push_back(type);
  }
  void Stop(ESoundType type) override { playing.erase(type); }
  bool IsPlaying(ESoundType type) const override { return playing.count(type) > 0; }
  int TimesPlayed(ESoundType type) const {
    return static_cast<int>(std::count(played.begin(), played.end(), type));
  }

  std::set<ESoundType> playing;
  std::vector<ESoundType> played;
};

// Remembers the effects asked for instead of playing them.
class SeenEffects : public ParticleManager {
 public:
  using ParticleManager::Play;
  void Play(const glm::vec3& position, EParticleType type, engine::Object*) override {
    played.push_back({type, position});
  }
  int Count(EParticleType type) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [type](const auto& entry) { return entry.first == type; }));
  }
  std::vector<std::pair<EParticleType, glm::vec3>> played;
};

inline engine::SpritePtr PlainPicture(int width, int height, engine::Color32 colour) {
  auto texture = std::make_shared<engine::Texture>(width, height, "plain");
  texture->Fill(colour);
  return engine::Sprite::WholeTexture(std::move(texture));
}

// A rectangle under parent, centred at a point of the parent's space.
inline engine::Object& Child(engine::Object& parent, const std::string& name, glm::vec2 at,
                             glm::vec2 size) {
  engine::Object& object = parent.CreateChild(name, engine::TransformKind::Rect);
  ui_testing::RectOf(object).SetAnchoredPosition(at);
  ui_testing::RectOf(object).SetSizeDelta(size);
  return object;
}

struct WorldOptions {
  bool hint = false;
  bool hand = true;
  bool toolUnderFinger = true;
  bool hideSecondFragment = false;
};

template <typename Stage>
class RepairWorld {
 public:
  static constexpr glm::vec2 kRelicAt{300, 0};
  static constexpr glm::vec2 kSlotOffset[2] = {{-100, 0}, {100, 0}};
  static constexpr glm::vec2 kFragmentAt[2] = {{-500, 250}, {-500, -250}};
  static constexpr glm::vec2 kDecoyAt{-750, 0};

  explicit RepairWorld(WorldOptions options = {}) : app(ui.scene) {
    engine::Time::Reset();
    engine::Input::Clear();
    engine::Tweens::Reset();
    TouchController::Instance().Reset();
    engine::Scene::SetActive(&ui.scene);
    app.AddHook(engine::FramePhase::Input, [this] { ui.events->Process(engine::Input::Touches()); });
    app.AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    sounds = &ui.scene.CreateObject("Sounds").AddComponent<HeardSounds>();
    effects = &ui.scene.CreateObject("Effects").AddComponent<SeenEffects>();
    testsupport::SetField(effects->GetObject().CreateChild("FX_Confetti").AddComponent<ParticleController>(),
                          "_particleType", EParticleType::FX_Confetti);
    effects->Init();
    if (options.hand) {
      hand = &ui.scene.CreateObject("Overlay").AddComponent<HandScene>();
    }
    Build(options);
  }
  ~RepairWorld() {
    ui.scene.Clear();
    engine::Tweens::Reset();
    engine::Input::Clear();
    TouchController::Instance().Reset();
    engine::Scene::SetActive(nullptr);
  }

  // Builds the stage for the device language and makes it playable.
  void Start(engine::SystemLanguage language = engine::SystemLanguage::English) {
    GamePlayStatics::_language = language;
    stage->Init(nullptr);
    stage->BecomePlayable();
    Frame();
  }

  // One frame: the fingers go to the input and the event system, the engine ticks the brush and
  // the tweens, then the stage gets the tracker's list.
  void Frame() {
    engine::Input::SetFrame(ui.fingers.Step(), false);
    app.StepHeadless();
    TouchController::Instance().UpdateTouchControl(touches, engine::Input::Touches(),
                                                   static_cast<float>(engine::Time::GameTime()));
    stage->OnUpdate(touches);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames until the stage is in the phase, for at most a number of seconds.
  bool RunUntil(RepairGamePlayScene::EPhase phase, float seconds = 5) {
    for (int i = 0; i < seconds * 60 && stage->Phase() != phase; ++i) Frame();
    return stage->Phase() == phase;
  }

  // A finger put down at one canvas point, moved to another over some frames and lifted.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 12, int finger = 0) {
    ui.fingers.Press(finger, ui.Screen(from));
    Frame();
    for (int i = 1; i <= frames; ++i) {
      ui.fingers.MoveTo(finger, ui.Screen(glm::mix(from, to, static_cast<float>(i) / frames)));
      Frame();
    }
    ui.fingers.Lift(finger);
    Frame();
    Frame();
  }
  void Tap(glm::vec2 at) {
    ui.fingers.Press(0, ui.Screen(at));
    Frame();
    ui.fingers.Lift(0);
    Frame();
    Frame();
  }
  // The middle of a slot on the canvas.
  static glm::vec2 SlotAt(int index) { return kRelicAt + kSlotOffset[index]; }
  // Both fragments dragged onto their places.
  void PlaceBoth() {
    Drag(kFragmentAt[0], SlotAt(0));
    Drag(kFragmentAt[1], SlotAt(1));
  }
  // From the start to the wiping: both fragments placed and the tool brought.
  void ReachWipe() {
    PlaceBoth();
    for (int i = 0; i < 60 && stage->Phase() != RepairGamePlayScene::EPhase::BringTool; ++i) Frame();
    if (hand) hand->Arrive();
    RunUntil(RepairGamePlayScene::EPhase::Wipe, 1);
  }
  // The stage's goals played as touches until it is in the phase.
  bool PlayGoalsUntil(RepairGamePlayScene::EPhase phase, int goals = 40) {
    for (int i = 0; i < goals && stage->Phase() != phase; ++i) {
      TouchGoal goal;
      if (!stage->NextTouchGoal(goal)) {
        Frame();
        continue;
      }
      PlayGoal(goal);
    }
    return stage->Phase() == phase;
  }
  void PlayGoal(const TouchGoal& goal) {
    ui.fingers.Press(0, goal.points[0]);
    Frame();
    for (int leg = 1; leg < goal.pointCount; ++leg) {
      for (int i = 1; i <= 10; ++i) {
        ui.fingers.MoveTo(0, glm::mix(goal.points[leg - 1], goal.points[leg], i / 10.0f));
        Frame();
      }
    }
    ui.fingers.Lift(0);
    Frame();
    Frame();
  }

  ui_testing::UIFixture ui;
  engine::App app;
  HeardSounds* sounds = nullptr;
  SeenEffects* effects = nullptr;
  HandScene* hand = nullptr;
  Playable<Stage>* stage = nullptr;
  CompleteItem* item = nullptr;
  MaskPicture* cover = nullptr;
  ImageFragment* fragments[2] = {nullptr, nullptr};
  ImageFragment* decoy = nullptr;
  DragableTarget* slots[2] = {nullptr, nullptr};
  engine::Button* check = nullptr;
  engine::Button* check2 = nullptr;
  IntroduceBoard* board = nullptr;
  engine::Object* tool = nullptr;
  HintAnimation* hint = nullptr;
  engine::Text* names[4] = {};  // simplified, pinyin, traditional, English
  TouchList touches;
  int finishes = 0;

 private:
  void Build(const WorldOptions& options) {
    engine::Object& root = ui.Element("Stage", {0, 0}, {1920, 1080});
    Child(root, "Background", {0, 0}, {1920, 1080}).AddComponent<engine::Image>();

    engine::Object& relic = Child(root, "Relic", kRelicAt, {400, 400});
    item = &relic.AddComponent<CompleteItem>();
    engine::Object& edge = Child(relic, "Edge", {0, 0}, {400, 400});
    edge.AddComponent<engine::Image>().SetRaycastTarget(false);
    for (int i = 0; i < 2; ++i)
      slots[i] = &Child(edge, "Slot" + std::to_string(i + 1), kSlotOffset[i], {60, 60})
                      .AddComponent<DragableTarget>();
    engine::Object& complete = Child(relic, "Complete", {0, 0}, {400, 400});
    complete.AddComponent<engine::Image>().SetRaycastTarget(false);
    engine::Object& coverObject = Child(relic, "Cover", {0, 0}, {400, 400});
    coverObject.AddComponent<engine::Image>().SetSprite(PlainPicture(400, 400, {200, 180, 150, 255}));
    cover = &coverObject.AddComponent<MaskPicture>();
    testsupport::SetField(*cover, "_needCleanPercentage", 0.9f);
    testsupport::SetField(*item, "_mask", engine::Ref<MaskPicture>(cover));
    testsupport::SetField(*item, "_complete", engine::Ref<engine::Object>(&complete));
    testsupport::SetField(*item, "_edge", engine::Ref<engine::Object>(&edge));

    for (int i = 0; i < 2; ++i) {
      engine::Object& piece =
          Child(relic, "Piece" + std::to_string(i + 1), kFragmentAt[i] - kRelicAt, {100, 100});
      piece.AddComponent<engine::Image>();
      fragments[i] = &piece.AddComponent<ImageFragment>();
      fragments[i]->SetTarget(slots[i]);
    }
    if (options.hideSecondFragment) fragments[1]->GetObject().SetActive(false);
    engine::Object& decoyObject = Child(relic, "Decoy", kDecoyAt - kRelicAt, {100, 100});
    decoyObject.AddComponent<engine::Image>();
    decoy = &decoyObject.AddComponent<ImageFragment>();

    const char* labelNames[4] = {"NameSimplified", "Pinyin", "NameTraditional", "NameEnglish"};
    for (int i = 0; i < 4; ++i)
      names[i] = &Child(root, labelNames[i], {300, 300 + 60.0f * i}, {400, 60}).AddComponent<engine::Text>();

    engine::Object& boardObject = Child(root, "Board", {-400, 0}, {600, 400});
    boardObject.AddComponent<engine::Image>().SetRaycastTarget(false);
    boardObject.AddComponent<engine::Canvas>();
    board = &boardObject.AddComponent<IntroduceBoard>();
    engine::Object& field = Child(boardObject, "Field", {0, 0}, {500, 300});
    Child(field, "Label", {0, 0}, {500, 300}).AddComponent<engine::Text>();
    testsupport::SetField(*board, "_text", engine::Ref<engine::Object>(&field));

    engine::Object& first = Child(root, "Check", {-600, -400}, {200, 200});
    first.AddComponent<engine::Image>();
    check = &first.AddComponent<engine::Button>();
    engine::Object& second = Child(root, "Check2", {-300, -400}, {200, 200});
    second.AddComponent<engine::Image>();
    check2 = &second.AddComponent<engine::Button>();
    first.SetActive(false);

    tool = &Child(root, "Tool", {700, -300}, {200, 200});
    tool->AddComponent<engine::Image>().SetSprite(PlainPicture(20, 20, {250, 220, 80, 255}));
    if (options.toolUnderFinger) {
      engine::Object& follower = Child(root, "UnderFinger", {0, 0}, {150, 150});
      follower.AddComponent<engine::Image>().SetRaycastTarget(false);
      follower.AddComponent<ClickAnimation>();
    }

    stage = &root.AddComponent<Playable<Stage>>();
    testsupport::SetField(static_cast<Stage&>(*stage), "_completeItem", engine::Ref<CompleteItem>(item));
    testsupport::SetField(static_cast<Stage&>(*stage), "_checkButton", engine::Ref<engine::Button>(check));
    testsupport::SetField(static_cast<Stage&>(*stage), "_checkButton2", engine::Ref<engine::Button>(check2));
    testsupport::SetField(static_cast<Stage&>(*stage), "_introduceBoard", engine::Ref<IntroduceBoard>(board));
    testsupport::SetField(static_cast<Stage&>(*stage), "_nameChineseSimplified", engine::Ref<engine::Text>(names[0]));
    testsupport::SetField(static_cast<Stage&>(*stage), "_namePinyin", engine::Ref<engine::Text>(names[1]));
    testsupport::SetField(static_cast<Stage&>(*stage), "_nameTraditional", engine::Ref<engine::Text>(names[2]));
    testsupport::SetField(static_cast<Stage&>(*stage), "_nameEnglish", engine::Ref<engine::Text>(names[3]));
    testsupport::SetField(static_cast<Stage&>(*stage), ToolField<Stage>(), engine::Ref<engine::Object>(tool));
    if (hand) stage->SetTiboScene(hand);
    if (options.hint) {
      engine::Object& hintObject = Child(ui.canvasObject[0], "Hint", {0, 0}, {10, 10});
      const char* displays[3] = {"_error", "_hint", "_hintHand"};
      hint = &hintObject.AddComponent<HintAnimation>();
      for (const char* display : displays) {
        engine::Object& shown = Child(hintObject, display, {0, 0}, {100, 100});
        shown.AddComponent<engine::Image>().SetRaycastTarget(false);
        testsupport::SetField(*hint, display, engine::Ref<engine::Object>(&shown));
      }
      stage->SetHintAnimation(hint);
    }
    stage->SetFinishCallback([this] { ++finishes; });
  }
};

}  // namespace repair_test
