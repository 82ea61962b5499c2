#pragma once

// A stage of the game copied from a shipped template onto a canvas with a quiet mascot overlay,
// made playable, and ticked as its host ticks it: the engine's frame, then the stage with the
// frame's touches.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "modes/CulturalRelic.h"
#include "modes/ITiboScene.h"

namespace stagebench {

// The mascot overlay as far as the stages use it every frame: the tray, and nothing to animate.
class QuietMascot : public engine::Component, public ITiboScene {
 public:
  static constexpr const char* kTypeName = "QuietMascot";
  static void Describe(engine::TypeBuilder<QuietMascot>&) {}
  void PlayTiboAnimation(ETiboAnimation, float, ETiboTool) override {}
  void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished) override {}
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
  engine::Object* tray = nullptr;
};

// Makes a stage playable by hand, as the end of its opening transition does (through the
// protected operation, reached from a derived type).
template <typename Stage>
struct Opener : Stage {
  static void Play(Stage& stage) { (stage.*(&Opener::SetCanPlay))(); }
};

// A canvas with the mascot's tray, a relic of five pieces and a stage copied from a shipped
// template.
template <typename Stage, typename Mascot = QuietMascot>
class StageScene {
 public:
  explicit StageScene(const std::string& prefab) {
    RegisterAllTypes();
    engine::Time::Reset();
    engine::Tweens::Reset();
    engine::AssetCache::Shared().SetRoot(RELICYARD_SOURCE_DIR "/content");
    engine::Scene::SetActive(&scene);
    app.AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    engine::Object& canvas = scene.CreateObject("Canvas", engine::TransformKind::Rect);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    engine::Object& overlay = canvas.CreateChild("TiboScene", engine::TransformKind::Rect);
    mascot = &overlay.AddComponent<Mascot>();
    mascot->tray = &overlay.CreateChild("Dray", engine::TransformKind::Rect);
    engine::RectTransform::Of(mascot->tray->GetTransform())->SetAnchoredPosition({440, -420});

    relic = &scene.CreateObject("Relic").AddComponent<CulturalRelic>();
    relic->GetData()._location = ELocation::Field;
    for (int i = 0; i < 5; ++i)
      relic->GetData()._itemPiece.push_back(engine::Sprite::WholeTexture(
          std::make_shared<engine::Texture>(160, 160), "piece" + std::to_string(i)));

    engine::ContentLoader loader(RELICYARD_SOURCE_DIR "/content");
    const engine::Object* original = loader.LoadPrefab(prefab);
    if (!original) throw std::runtime_error("cannot load " + prefab);
    engine::Object& copy = engine::Instantiate(*original, &canvas);
    copy.SetActive(true);
    engine::RectTransform::Of(copy.GetTransform())->SetSizeDelta({0, 0});
    stage = copy.GetComponent<Stage>();
    if (!stage) throw std::runtime_error(prefab + " holds no stage of the kind measured");
    stage->SetTiboScene(mascot);
    stage->SetFinishCallback([] {});
    stage->Init(relic);
    Opener<Stage>::Play(*stage);
  }
  ~StageScene() {
    scene.Clear();
    engine::FlushDestroyQueue();
    engine::Tweens::Reset();
    engine::Scene::SetActive(nullptr);
  }

  void Frame(const TouchList& touches) {
    app.StepHeadless();
    stage->OnUpdate(touches);
  }

  engine::Scene scene;
  engine::App app{scene};
  Mascot* mascot = nullptr;
  CulturalRelic* relic = nullptr;
  Stage* stage = nullptr;
};

inline std::shared_ptr<TouchControlData> Finger(int id, glm::vec2 at, TouchStatus status) {
  auto touch = std::make_shared<TouchControlData>();
  touch->_id = id;
  touch->_status = status;
  touch->_position = glm::vec3(at, 0.0f);
  touch->_startPosition = touch->_position;
  return touch;
}

}  // namespace stagebench
