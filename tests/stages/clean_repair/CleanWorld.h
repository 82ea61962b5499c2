#pragma once

// A clean stage built in code on a canvas with the frame loop: piece slots with dirt masks, the
// tool under the finger, a mascot hand that takes a few frames to come and go, a relic of plain
// pictures, particle templates of the tools' effects and a sound manager that remembers what it
// played where. Fingers are real: they go through the input, the event system (so the masks see
// the pointer) and the touch tracker, and the stage is ticked after the engine's frame as its
// host ticks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/EngineTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIFixture.h"
#include "modes/CulturalRelic.h"
#include "pieces/MaskFixture.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "modes/ModesTypes.h"
#include "modes/TransitionScene.h"
#include "pieces/ClickAnimation.h"
#include "pieces/DirtShader.h"
#include "pieces/Fly.h"
#include "pieces/MaskPicture.h"
#include "pieces/PiecesTypes.h"
#include "services/ParticleController.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/ITouchGoals.h"
#include "shell/ShellTypes.h"
#include "shell/TouchController.h"
#include "shell/UIManager.h"
#include "stages/clean_repair/CleanGamePlayScene.h"
#include "stages/clean_repair/CleanRepairTypes.h"
#include "stages/clean_repair/DirtyItemPiece.h"
#include "support/AuthoredFields.h"

namespace clean_test {

using ui_testing::RectOf;

// Sounds asked for, with the object they were played on; a copy on an object counts as playing
// until it is stopped there.
class CleanSounds : public SoundManager {
 public:
  void Play(ESoundType type) override { played.push_back({type, nullptr}); }
  void Stop(ESoundType type) override { stopped.push_back({type, nullptr}); }
  void Play(ESoundType type, engine::Object* parent) override {
    played.push_back({type, parent});
    playing.insert({type, parent});
  }
  bool IsPlaying(ESoundType type, const engine::Object* parent) const override {
    return playing.contains({type, parent});
  }
  void Stop(ESoundType type, const engine::Object* parent) override {
    stopped.push_back({type, parent});
    playing.erase({type, parent});
  }
  int Count(ESoundType type, const engine::Object* parent = nullptr) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& entry) {
      return entry.first == type && (!parent || entry.second == parent);
    }));
  }
  int Stops(ESoundType type, const engine::Object* parent = nullptr) const {
    return static_cast<int>(std::count_if(stopped.begin(), stopped.end(), [&](const auto& entry) {
      return entry.first == type && (!parent || entry.second == parent);
    }));
  }
  // The sounds in the order they were first played.
  std::vector<ESoundType> FirstPlayed() const {
    std::vector<ESoundType> order;
    for (const auto& entry : played)
      if (std::find(order.begin(), order.end(), entry.first) == order.end()) order.push_back(entry.first);
    return order;
  }
  std::vector<std::pair<ESoundType, const engine::Object*>> played, stopped;
  std::set<std::pair<ESoundType, const engine::Object*>> playing;
};

// Effects played, with their parent; otherwise the real manager (copies made, moved, stopped).
class CleanEffects : public ParticleManager {
 public:
  using ParticleManager::Play;
  void Play(const glm::vec3& position, EParticleType type, engine::Object* parent) override {
    played.push_back({type, parent});
    ParticleManager::Play(position, type, parent);
  }
  int Count(EParticleType type, const engine::Object* parent = nullptr) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& entry) {
      return entry.first == type && (!parent || entry.second == parent);
    }));
  }
  int Running(EParticleType type) const {
    int running = 0;
    for (ParticleController* copy : ActiveCopies())
      running += copy->GetParticleType() == type && !copy->NeedDestroy() ? 1 : 0;
    return running;
  }
  std::vector<std::pair<EParticleType, const engine::Object*>> played;
};

// The mascot's hand: it arrives (or leaves) a few frames after it is sent, and remembers the
// tools it was given.
class CleanHand : public engine::Component, public ITiboScene {
 public:
  static constexpr int kTravelFrames = 6;
  CleanHand() : engine::Component(engine::Tick::Update) {}
  void PlayTiboAnimation(ETiboAnimation, float, ETiboTool) override {}
  void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished) override {}
  void UpdateTimer(const TouchList&) override {}
  void MoveHandIntoScreen() override { Send(true); }
  void MoveHandOutOfScreen() override { Send(false); }
  void SetHandOnPositionCallback(Tessel::Function<> callback) override {
    if (callback) _onPosition = std::move(callback);
  }
  void SetTool(std::shared_ptr<engine::Sprite> picture) override { tools.push_back(picture); }
  engine::Image* Tool() const override { return nullptr; }
  void ShowTibo(bool) override {}
  void ShowDray(bool) override {}
  void ShowBubble(bool) override {}
  engine::Object* GetDray() const override { return nullptr; }

  bool Travelling() const { return _framesLeft > 0; }
  std::vector<std::shared_ptr<engine::Sprite>> tools;
  std::vector<std::string> moves;  // "in" and "out", in order

 protected:
  void Update() override {
    if (_framesLeft <= 0 || --_framesLeft > 0) return;
    if (_onPosition) _onPosition();
  }

 private:
  void Send(bool in) {
    moves.push_back(in ? "in" : "out");
    _framesLeft = kTravelFrames;
  }
  Tessel::Function<> _onPosition;
  int _framesLeft = 0;
};

using pieces_test::DirtMaterial;

// A piece's picture: width × height, opaque inside a clear border of `border` pixels.
inline engine::SpritePtr PiecePicture(int width, int height, int border, const std::string& name) {
  return engine::Sprite::WholeTexture(pieces_test::BorderedPicture(width, height, border), name);
}

inline const engine::Color kLevelColours[] = {
    {0.9f, 0.88f, 0.85f, 1.0f}, {0.96f, 0.95f, 0.94f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

class CleanWorld {
 public:
  static constexpr int kPieceSize = 120;
  static constexpr int kBrush = 24;

  CleanWorld() {
    engine::RegisterEngineTypes();
    RegisterShellTypes();
    RegisterPiecesTypes();
    RegisterModesTypes();
    RegisterCleanRepairTypes();
    engine::Time::Reset();
    engine::Tweens::Reset();
    engine::Input::Clear();
    TouchController::Instance().Reset();
    engine::Scene::SetActive(&ui.scene);
    app.AddHook(engine::FramePhase::Input, [this] { ui.events->Process(engine::Input::Touches()); });
    app.AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    ui.canvasObject->AddComponent<UIManager>();
    engine::Object& services = ui.scene.CreateObject("Services");
    sounds = &services.CreateChild("Sounds").AddComponent<CleanSounds>();
    engine::Object& effectsObject = ui.Element("Effects", {0, 0}, {10, 10});
    for (EParticleType type : {EParticleType::FX_CleanBubble, EParticleType::FX_DiggClean,
                               EParticleType::FX_BlowAir, EParticleType::FX_BlowWater,
                               EParticleType::FX_WateDrop, EParticleType::FX_ShineStar,
                               EParticleType::FX_TapWater}) {
      engine::Object& fx = ui.Element("FX", {0, 0}, {10, 10}, &effectsObject);
      fx.AddComponent<engine::ParticleSystem>();
      fx.AddComponent<engine::ParticleGraphic>();
      auto& controller = fx.AddComponent<ParticleController>();
      testsupport::SetField(controller, "_particleType", type);
      testsupport::SetField(controller, "_isDragable", type != EParticleType::FX_ShineStar);
    }
    effects = &effectsObject.AddComponent<CleanEffects>();
    effects->Init();
    hand = &ui.Element("Hand", {0, 0}, {10, 10}).AddComponent<CleanHand>();
    stageObject = &ui.Element("Stage", {0, 0}, {1920, 1080});
    engine::Object& toolObject = ui.Element("Tool", {0, 0}, {100, 100}, stageObject);
    toolObject.AddComponent<engine::Image>().SetRaycastTarget(false);
    tool = &toolObject.AddComponent<ClickAnimation>();
    relicObject = &ui.scene.CreateObject("Relic");
    relic = &relicObject->AddComponent<CulturalRelic>();
    for (const char* name : {"Tool1", "Tool2", "Tool3"}) toolPictures.push_back(PiecePicture(60, 60, 0, name));
  }
  ~CleanWorld() {
    ui.scene.Clear();
    engine::FlushDestroyQueue();
    engine::Tweens::Reset();
    engine::Scene::SetActive(nullptr);
    engine::Input::Clear();
    TouchController::Instance().Reset();
    engine::Time::Reset();
  }

  // A slot for the piece of that number, with a dirt mask of the given layers.
  DirtyItemPiece& Slot(int index, glm::vec2 centre, engine::MaterialPtr material) {
    engine::Object& object = ui.Element("Slot" + std::to_string(index), centre,
                                        {kPieceSize + 40, kPieceSize + 40}, stageObject);
    object.AddComponent<engine::Image>();
    MaskPicture& mask = object.AddComponent<MaskPicture>();
    testsupport::SetField(mask, "_material", std::move(material));
    testsupport::SetField(mask, "_brushSize", kBrush);
    testsupport::SetField(mask, "_needCleanPercentage", 0.97f);
    DirtyItemPiece& piece = object.AddComponent<DirtyItemPiece>();
    testsupport::SetField(piece, "_index", index);
    testsupport::SetField(piece, "_colorLV1", kLevelColours[0]);
    testsupport::SetField(piece, "_colorLV2", kLevelColours[1]);
    testsupport::SetField(piece, "_colorLV3", kLevelColours[2]);
    return piece;
  }
  // Slots 1..count in a row.
  std::vector<DirtyItemPiece*> Slots(int count, engine::MaterialPtr material) {
    std::vector<DirtyItemPiece*> slots;
    for (int i = 0; i < count; ++i) {
      glm::vec2 centre(-500.0f + 220.0f * i, 150.0f);
      slots.push_back(&Slot(i + 1, centre, std::make_shared<engine::Material>(*material)));
    }
    return slots;
  }
  void RelicPictures(int count) {
    auto& pictures = relic->GetData()._itemPiece;
    pictures.clear();
    for (int i = 0; i < count; ++i)
      pictures.push_back(PiecePicture(kPieceSize, kPieceSize - 10, 10, "piece" + std::to_string(i + 1)));
  }

  // The stage of the given kind on the stage object, started for the relic and made playable
  // through a real opening transition.
  template <typename Stage>
  Stage& Start(std::function<void(Stage&)> author = {}) {
    Stage& stage = stageObject->AddComponent<Stage>();
    if (author) author(stage);
    engine::Object& cover = ui.Element("TransitionScene", {0, 0}, {1920, 1080});
    cover.AddComponent<engine::Image>().SetRaycastTarget(false);
    transition = &cover.AddComponent<TransitionScene>();
    transition->Init();
    stage.SetTransitionScene(transition);
    stage.SetTiboScene(hand);
    stage.SetFinishCallback([this] { ++finishes; });
    stage.Init(relic);
    stage.CanPlay(ETiboTool::Unknown);
    this->stage = &stage;
    EXPECT_TRUE(transition->Ready(ETransitionSceneMethod::Unknown));
    for (int frames = 0; transition->IsBusy() && frames < 1200; ++frames) {
      Frame();
      transition->OnUpdate();
    }
    EXPECT_TRUE(stage.IsPlayable());
    return stage;
  }

  // One frame: the engine's (input, masks, flights, tweens), then the stage with the tracked
  // fingers, as its host ticks it.
  void Frame() {
    engine::Input::SetFrame(ui.fingers.Step(), false);
    app.StepHeadless();
    TouchController::Instance().UpdateTouchControl(touches);
    if (stage) stage->OnUpdate(touches);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void Press(glm::vec2 screen) { ui.fingers.Press(0, screen); }
  void MoveTo(glm::vec2 screen) { ui.fingers.MoveTo(0, screen); }
  void Lift() { ui.fingers.Lift(0); }
  glm::vec2 ScreenOf(engine::Object& object) {
    auto corners = RectOf(object).GetWorldCorners();
    return engine::RectTransformUtility::WorldToScreenPoint(RectOf(object), (corners[0] + corners[2]) * 0.5f);
  }
  void Tap(engine::Object& object) {
    Press(ScreenOf(object));
    Frames(2);
    Lift();
    Frames(2);
  }

  // Plays a touch goal as a finger would: down at its first point, through its points a leg at a
  // time, then lifted.
  void Play(const TouchGoal& goal) {
    const int legFrames = std::max(2, static_cast<int>((goal.holdSeconds > 0 ? goal.holdSeconds : 0.25f) * 60));
    Press(goal.points[0]);
    if (goal.kind == TouchGoal::Kind::Stroke) {
      for (int leg = 0; leg + 1 < goal.pointCount; ++leg) {
        for (int f = 1; f <= legFrames; ++f) {
          float t = static_cast<float>(f) / legFrames;
          MoveTo(goal.points[leg] + (goal.points[leg + 1] - goal.points[leg]) * t);
          Frame();
        }
      }
    } else {
      Frames(goal.kind == TouchGoal::Kind::Hold ? legFrames : 2);
    }
    Lift();
    Frame();
    Frame();
  }
  // Plays the stage's goals until done() holds; false when the time ran out.
  bool PlayGoals(const std::function<bool()>& done, float seconds = 120) {
    const int last = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < last; ++frame) {
      if (done()) return true;
      TouchGoal goal;
      if (stage->NextTouchGoal(goal) && goal.pointCount > 0) {
        if (goal.expected) ExpectRayHits(goal.points[0], *goal.expected);
        Play(goal);
      } else {
        Frame();
      }
    }
    return done();
  }
  void ExpectRayHits(glm::vec2 screen, const engine::Object& expected) {
    auto hits = ui.events->RaycastAll(screen);
    ASSERT_FALSE(hits.empty());
    const engine::Object* hit = hits.front().object;
    while (hit && hit != &expected) hit = hit->Parent();
    EXPECT_EQ(hit, &expected) << hits.front().object->Name() << " covers " << expected.Name();
  }

  ui_testing::UIFixture ui;
  engine::App app{ui.scene};
  CleanSounds* sounds = nullptr;
  CleanEffects* effects = nullptr;
  CleanHand* hand = nullptr;
  engine::Object* stageObject = nullptr;
  ClickAnimation* tool = nullptr;
  engine::Object* relicObject = nullptr;
  CulturalRelic* relic = nullptr;
  TransitionScene* transition = nullptr;
  CleanGamePlayScene* stage = nullptr;
  std::vector<engine::SpritePtr> toolPictures;
  TouchList touches;
  int finishes = 0;
};

}  // namespace clean_test
