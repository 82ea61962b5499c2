#pragma once

// A piece of the museum room on a canvas, played as the room plays it: each frame the fingers go
// through the event system and the touch tracker, every item, trigger and switch gets its update,
// and the tweens advance. Things stand on their foot (pivot at the bottom middle); surfaces are
// thin colliders whose top is the line things land on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/EngineTypes.h"
#include "engine/tween/Tweens.h"
#include "mascot/MascotTypes.h"
#include "modes/ModesTypes.h"
#include "museum/InteractiveItem.h"
#include "museum/InteractiveItemTrigger.h"
#include "museum/InteractiveToggle.h"
#include "museum/MuseumTypes.h"
#include "pieces/DragWorld.h"
#include "pieces/PiecesTypes.h"
#include "services/ServicesTypes.h"
#include "shell/ShellTypes.h"
#include "support/AuthoredFields.h"

namespace museum_test {

using testsupport::SetField;
using ui_testing::RectOf;

class RoomWorld : public pieces_test::DragWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  RoomWorld() {
    engine::RegisterEngineTypes();
    RegisterShellTypes();
    RegisterServicesTypes();
    RegisterPiecesTypes();
    RegisterModesTypes();
    RegisterMascotTypes();
    RegisterMuseumTypes();
    engine::Tweens::Reset();
    engine::Tweens::Init();
  }
  ~RoomWorld() { engine::Tweens::Reset(); }

  // A thing of type T standing with its foot at the canvas point, with a picture to be touched.
  template <typename T>
  T& Thing(const char* name, glm::vec2 foot, glm::vec2 size = {160, 160},
           engine::Object* parent = nullptr) {
    engine::Object& object = Element(name, foot, size, parent);
    RectOf(object).SetPivot({0.5f, 0.0f});
    object.AddComponent<engine::Image>();
    return object.AddComponent<T>();
  }
  template <typename T>
  T& Item(const char* name, glm::vec2 foot, glm::vec2 size = {160, 160},
          engine::Object* parent = nullptr) {
    T& item = Thing<T>(name, foot, size, parent);
    item.Init();
    items.emplace_back(&item);
    return item;
  }

  // A surface: a collider whose top edge runs from x0 to x1 at height y.
  engine::Object& Surface(const char* name, float x0, float x1, float y) {
    engine::Object& object = Element(name, {(x0 + x1) * 0.5f, y - 10}, {x1 - x0, 20});
    object.AddComponent<engine::BoxCollider2D>().SetSize({x1 - x0, 20});
    return object;
  }

  // One frame of the room.
  void Tick(float delta = kFrame) {
    Frame(delta);
    for (const auto& item : items)
      if (InteractiveItem* live = item.Get(); live && !live->IsLocked()) live->OnUpdate(touches);
    for (const auto& trigger : triggers)
      if (trigger) trigger->OnUpdate();
    for (const auto& toggle : toggles)
      if (toggle) toggle->OnUpdate();
    engine::Tweens::Update(delta, delta);
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }

  // A finger on the canvas point, moved to another over some frames and lifted; then a second
  // for the landing.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 20, int finger = 0) {
    fingers.Press(finger, Screen(from));
    Tick();
    for (int i = 1; i <= frames; ++i) {
      fingers.MoveTo(finger, Screen(glm::mix(from, to, static_cast<float>(i) / frames)));
      Tick();
    }
    fingers.Lift(finger);
    Tick();
    Tick();  // the tracker reports the lift
  }
  void Tap(glm::vec2 at, int finger = 0) {
    fingers.Press(finger, Screen(at));
    Tick();
    fingers.Lift(finger);
    Tick();
    Tick();
  }
  static glm::vec2 Middle(const InteractiveItem& item) {
    glm::vec3 centre = item.Rect()->TransformPoint(glm::vec3(item.Rect()->GetRect().Center(), 0));
    return {centre.x, centre.y};
  }
  static glm::vec3 Local(const engine::Object& object) {
    return object.GetTransform().LocalPosition();
  }

  std::vector<engine::Ref<InteractiveItem>> items;
  std::vector<engine::Ref<InteractiveItemTrigger>> triggers;
  std::vector<engine::Ref<InteractiveToggle>> toggles;
};

}  // namespace museum_test
