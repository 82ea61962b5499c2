#pragma once

// A canvas with an event system and scripted fingers, tracked as the stages track them: each
// frame the event system takes the touches (and casts its rays), then the touch tracker turns
// them into the list an owner hands its draggable objects.
#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFixture.h"
#include "shell/TouchControlData.h"
#include "shell/TouchController.h"

namespace pieces_test {

class DragWorld : public ui_testing::UIFixture {
 public:
  explicit DragWorld(glm::vec2 screen = {1920, 1080}) : UIFixture(screen) {
    engine::Time::Reset();
    TouchController::Instance().Reset();
    engine::Scene::SetActive(&scene);
  }
  ~DragWorld() {
    engine::Scene::SetActive(nullptr);
    TouchController::Instance().Reset();
  }

  // One frame of delta seconds: the fingers go to the event system and the tracker, and the
  // tracker's list is left in touches for the owner.
  void Frame(float delta = 1.0f / 60.0f) {
    engine::Time::BeginFrame(delta);
    auto frame = fingers.Step();
    events->Process(frame);
    TouchController::Instance().UpdateTouchControl(touches, frame,
                                                   static_cast<float>(engine::Time::GameTime()));
  }

  // A picture the ray casts can land on, centred at a canvas point.
  engine::Object& Piece(const char* name, glm::vec2 center, glm::vec2 size = {200, 200},
                        engine::Object* parent = nullptr) {
    return AddImage(name, center, size, parent).GetObject();
  }

  TouchList touches;
};

}  // namespace pieces_test
