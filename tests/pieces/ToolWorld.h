#pragma once

// A canvas with the frame loop (engine-ticked components, tweens) and recording sound and
// particle managers: enough for the tool under the finger, flying and shaking objects, and the
// discovery and dig stages built on them.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIFixture.h"
#include "pieces/PiecesTypes.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/ShellTypes.h"
#include "shell/TouchControlData.h"
#include "shell/UIManager.h"

namespace pieces_test {

using ui_testing::RectOf;

// Every sound asked for, shared or on an object, and every stop.
class RecordingSounds : public SoundManager {
 public:
  void Play(ESoundType type) override { played.push_back(type); }
  void Stop(ESoundType type) override { stopped.push_back(type); }
  void Play(ESoundType type, engine::Object* parent) override {
    played.push_back(type);
    parents.push_back(parent);
  }
  int Count(ESoundType type) const {
    return static_cast<int>(std::count(played.begin(), played.end(), type));
  }
  int Stops(ESoundType type) const {
    return static_cast<int>(std::count(stopped.begin(), stopped.end(), type));
  }
  std::vector<ESoundType> played;
  std::vector<engine::Object*> parents;
  std::vector<ESoundType> stopped;
};

// Every effect played at a position and every stop.
class RecordingEffects : public ParticleManager {
 public:
  using ParticleManager::Play;
  void Play(const glm::vec3& position, EParticleType type, engine::Object* parent) override {
    played.push_back(type);
    positions.push_back(position);
    parents.push_back(parent);
  }
  void Stop(EParticleType type) override { stopped.push_back(type); }
  int Count(EParticleType type) const {
    return static_cast<int>(std::count(played.begin(), played.end(), type));
  }
  int Stops(EParticleType type) const {
    return static_cast<int>(std::count(stopped.begin(), stopped.end(), type));
  }
  std::vector<EParticleType> played;
  std::vector<glm::vec3> positions;
  std::vector<engine::Object*> parents;
  std::vector<EParticleType> stopped;
};

class ToolWorld {
 public:
  ToolWorld() {
    engine::RegisterEngineTypes();
    RegisterShellTypes();
    RegisterPiecesTypes();
    engine::Time::Reset();
    engine::Tweens::Reset();
    engine::Scene::SetActive(&ui.scene);
    app.AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    ui.canvasObject->AddComponent<UIManager>();
    engine::Object& services = ui.scene.CreateObject("Services");
    sounds = &services.CreateChild("Sounds").AddComponent<RecordingSounds>();
    effects = &services.CreateChild("Effects").AddComponent<RecordingEffects>();
  }
  ~ToolWorld() {
    ui.scene.Clear();
    engine::FlushDestroyQueue();
    engine::Tweens::Reset();
    engine::Scene::SetActive(nullptr);
    engine::Time::Reset();
  }

  void Frame() { app.StepHeadless(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // A finger at a canvas point (origin at the centre), as the touch tracker reports it.
  TouchList Finger(glm::vec2 canvasPoint, TouchStatus status, int id = 0) {
    auto touch = std::make_shared<TouchControlData>();
    touch->_id = id;
    touch->_status = status;
    touch->_position = glm::vec3(ui.Screen(canvasPoint), 0.0f);
    touch->_startPosition = touch->_position;
    return {touch};
  }

  ui_testing::UIFixture ui;
  engine::App app{ui.scene};
  RecordingSounds* sounds = nullptr;
  RecordingEffects* effects = nullptr;
};

}  // namespace pieces_test
