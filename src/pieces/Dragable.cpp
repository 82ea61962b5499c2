/*
 * Lets one finger pick up an object, drag it and send it home again, through the states idle,
 * onclick and ondrag. A new touch on the object claims it by id. Lifting that finger early leads
 * back to idle as a click, while holding or moving it far enough starts the drag. Init must run
 * before the first update, since it records the home position and enters idle.
 */
#include "pieces/Dragable.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

const Tessel::StateTable& Dragable::GetStateTable() const {
  static const Tessel::StateTable table =
      Tessel::StateTable::For<Dragable>()
          .States({{"idle", &Dragable::idle},
                   {"ondrag", &Dragable::ondrag},
                   {"onclick", &Dragable::onclick}})
          .Methods({{"State_IdleBegin", &Dragable::State_IdleBegin},
                    {"State_IdleUpdate", &Dragable::State_IdleUpdate},
                    {"State_OnClickBegin", &Dragable::State_OnClickBegin},
                    {"State_OnClickUpdate", &Dragable::State_OnClickUpdate},
                    {"State_OnClickEnd", &Dragable::State_OnClickEnd},
                    {"State_OnDragBegin", &Dragable::State_OnDragBegin},
                    {"State_OnDragUpdate", &Dragable::State_OnDragUpdate},
                    {"State_OnDragEnd", &Dragable::State_OnDragEnd}});
  return table;
}

void Dragable::Init() {
  _rectTransform = engine::RectTransform::Of(GetTransform());
  // OnRelease returns the object to this place after each drag.
  _initPosition = GetTransform().LocalPosition();
  engine::Scene* scene = engine::Scene::Active();
  engine::Object* screen = scene ? scene->Find("GameScreen") : nullptr;
  _gameScreenRectTransform = screen ? engine::RectTransform::Of(screen->GetTransform()) : nullptr;
  InitStates();
  SwitchState(idle);
}

void Dragable::OnSelect() { GetTransform().SetLocalScale({2, 2, 0}); }

void Dragable::OnRelease() {
  GetTransform().SetLocalPosition(_initPosition);
  GetTransform().SetLocalScale({1, 1, 0});
}

void Dragable::OnUpdate(const TouchList& touches) {
  // The list is borrowed for this one call. Clearing the pointer afterwards keeps a state change
  // made outside an update, such as Reset, from reading a list that may be gone.
  _touchs = &touches;
  UpdateState();
  _touchs = nullptr;
}

void Dragable::Reset() {
  // There is no current state before Init, and then nothing needs resetting.
  if (CurrentState()) SwitchState(idle);
}

// Only another object on top refuses the touch: without an event system, or when the ray hits
// nothing, the answer is yes.
bool Dragable::Contains(const TouchControlData& touch) const {
  const engine::Object& wanted = _hitTestObject ? *_hitTestObject : GetObject();
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return true;
  // The event system cast one ray per finger when it took the frame's touches; a touch it did
  // not see (a list made by hand) gets a ray of its own.
  const engine::RaycastResult* top = nullptr;
  // Declared outside the branch because top may point into it until the end of the method.
  std::vector<engine::RaycastResult> own;
  if (const engine::TouchRaycast* cast = events->FrameRaycast(touch._id)) {
    top = cast->Topmost();
  } else {
    events->RaycastAll({touch._position.x, touch._position.y}, own);
    top = own.empty() ? nullptr : &own.front();
  }
  if (!top) return true;
  // A picture drawn as a child of the object is part of it.
  for (const engine::Object* hit = top->object; hit; hit = hit->Parent()) {
    if (hit == &wanted) return true;
  }
  return false;
}

TouchControlData* Dragable::FindOwnTouch() const {
  if (!_touchs) return nullptr;
  for (const auto& touch : *_touchs) {
    if (touch && touch->_id == _touchID) return touch.get();
  }
  return nullptr;
}

void Dragable::State_IdleBegin() {
  // Arriving from onclick means no drag began, so it counts as a click; arriving from ondrag does
  // not.
  if (PreviousState() == onclick.Get()) OnClick();
}

void Dragable::State_IdleUpdate() {
  if (!_touchs) return;
  for (const auto& touch : *_touchs) {
    // Only a touch that starts this frame can claim the object, so a finger sliding onto it does
    // not pick it up. The first match wins, and later touches are ignored until idle returns.
    if (!touch || touch->_id < 0 || touch->_status != TouchStatus::Start) continue;
    if (!Contains(*touch)) continue;
    _touchID = touch->_id;
    SwitchState(onclick);
    return;
  }
}

void Dragable::State_OnClickBegin() {
  _timer.Reset();
  _timer.SetTime(CLICK_TO_DRAG_DURATION);
}

void Dragable::State_OnClickUpdate() {
  TouchControlData* touch = FindOwnTouch();
  if (!touch || touch->_status == TouchStatus::Up) {
    SwitchState(idle);
    return;
  }
  // An inactive object stays in onclick, so it can still be clicked but is never dragged.
  if (!_isActive) return;
  _timer.Update(engine::Time::DeltaTime());
  // Either limit is enough: time picks the object up under a still finger, distance under a quick
  // one.
  if (_timer.OutOfTime() ||
      glm::length(touch->_position - touch->_startPosition) >= DELTA_POSITION_CHECKED)
    SwitchState(ondrag);
}

void Dragable::State_OnClickEnd() { _timer.Reset(); }

void Dragable::State_OnDragBegin() { OnSelect(); }

void Dragable::State_OnDragUpdate() {
  TouchControlData* touch = FindOwnTouch();
  // A vanished touch ends the drag like a lift does, and State_OnDragEnd sends the object home.
  if (!touch) {
    SwitchState(idle);
    return;
  }
  // The play area's plane; without one the plane of the rectangle the object lies in (its own
  // plane is flattened by the pick-up's zero depth scale).
  engine::RectTransform* plane = _gameScreenRectTransform.Get();
  if (!plane && GetObject().Parent())
    plane = engine::RectTransform::Of(GetObject().Parent()->GetTransform());
  if (!plane) plane = _rectTransform.Get();
  glm::vec3 world{0.0f};
  if (plane) {
    engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
        *plane, {touch->_position.x, touch->_position.y}, &world);
  }
  // Whoever reads this record later in the frame sees where the finger is in the world.
  touch->_position = world;
  // Tested after the conversion, so the record of the lifting touch holds a world position too.
  if (touch->_status == TouchStatus::Up) {
    SwitchState(idle);
    return;
  }
  GetTransform().SetPosition(world);
  // The offset is added in the parent's local units, so it has to follow the world placement,
  // which would otherwise overwrite it.
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() + _clickOffset);
}

void Dragable::State_OnDragEnd() { OnRelease(); }
