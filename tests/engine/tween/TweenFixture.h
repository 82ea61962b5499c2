#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

// A scene with one object and a clean tween manager; frames are stepped by hand.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Tweens::Reset();
    engine::Time::Reset();
    engine::Random::Seed(1234);
    object = &scene.CreateObject("Mover");
  }
  void TearDown() override { engine::Tweens::Reset(); }

  engine::Transform& transform() { return object->GetTransform(); }
  glm::vec3 position() { return transform().LocalPosition(); }

  // Steps every tween by dt, `frames` times.
  static void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Tweens::Update(dt, dt);
  }

  // A float that tweens can drive, with a record of the callbacks fired on a tween.
  float value = 0;
  std::vector<std::string> events;
  engine::Tween Record(engine::Tween tween) {
    return tween.OnStart([this] { events.push_back("start"); })
        .OnPlay([this] { events.push_back("play"); })
        .OnUpdate([this] { events.push_back("update"); })
        .OnStepComplete([this] { events.push_back("step"); })
        .OnComplete([this] { events.push_back("complete"); })
        .OnKill([this] { events.push_back("kill"); })
        .OnPause([this] { events.push_back("pause"); })
        .OnRewind([this] { events.push_back("rewind"); });
  }
  engine::Tween FloatTween(float end, float duration) {
    return engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, end,
                              duration);
  }

  engine::Scene scene;
  engine::Object* object = nullptr;
};

using Events = std::vector<std::string>;
