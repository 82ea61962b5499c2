#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

// A scene of its own with silent audio and the clock at zero, for one test.
class ServicesScene {
 public:
  ServicesScene() {
    engine::Audio::Init(engine::Audio::Output::Silent);
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
  }
  ~ServicesScene() {
    scene->Clear();
    engine::FlushDestroyQueue();
    scene.reset();
  }
  ServicesScene(const ServicesScene&) = delete;
  ServicesScene& operator=(const ServicesScene&) = delete;

  // One frame of dt seconds for the clock, the audio and the scene's own ticks.
  void Frame(float dt = engine::Time::kHeadlessDeltaTime) {
    engine::Time::BeginFrame(dt);
    scene->RunPendingStarts();
    scene->Update();
    engine::Audio::Update(dt);
  }

  std::unique_ptr<engine::Scene> scene;
};
