#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/MonoStateMachine.h"
#include "framework/StateMember.h"
#include "framework/Timer.h"
#include "shell/TouchControlData.h"

// The base of everything the child can tap or pick up with a finger. Its owner hands it the
// frame's touches; it tells a tap from a drag (a hold of more than half a second, or a move of
// four screen units), moves the object under the finger while it is dragged and tells its
// subclasses when it was tapped, picked up and let go. Only a touch in its first frame that
// lands on the object takes it; the touch keeps it until that finger is lifted or lost.
class Dragable : public Tessel::MonoStateMachine {
 public:
  static constexpr const char* kTypeName = "Dragable";
  static void Describe(engine::TypeBuilder<Dragable>& type) {
    type.Field("_isActive", &Dragable::_isActive);
  }

  // Screen units a held touch moves from where it began before the hold becomes a drag.
  static constexpr float DELTA_POSITION_CHECKED = 4.0f;
  // Seconds after which a held touch becomes a drag without moving.
  static constexpr float CLICK_TO_DRAG_DURATION = 0.5f;

  // Takes the object's rectangle, makes its current local position the resting place, finds
  // the play area ("GameScreen") and starts idle. Subclasses extend it and call it first.
  virtual void Init();
  // A touch ended as a tap; nothing by default.
  virtual void OnClick() {}
  // Picked up: shown at twice its size.
  virtual void OnSelect();
  // Declared for subclasses that want every drag frame; nothing calls it here.
  virtual void OnDrag() {}
  // Let go: back to its resting place at its own size.
  virtual void OnRelease();
  // One frame with the owner's touches (not kept beyond the owner's list).
  virtual void OnUpdate(const TouchList& touches);

  // Back to idle: a drag in progress is let go, a hold ends as a tap.
  void Reset();
  bool IsSelected() const { return IsState(ondrag.Get()); }
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool active) { _isActive = active; }
  // The object a touch must land on first, in place of this one (a container's touch area).
  engine::Object* HitTestObject() const { return _hitTestObject.Get(); }
  void SetHitTestObject(engine::Object* object) { _hitTestObject = object; }
  const glm::vec3& InitPosition() const { return _initPosition; }
  engine::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }
  // The finger that holds the object, -1 while idle.
  int TouchId() const { return IsState(idle.Get()) ? -1 : _touchID; }

  Tessel::StateMember idle;
  Tessel::StateMember ondrag;
  Tessel::StateMember onclick;

 protected:
  const Tessel::StateTable& GetStateTable() const override;

  // Whether a touch at the screen point lands on this object (or its hit-test object) first.
  bool Contains(const TouchControlData& touch) const;

  // While false a touch can only end as a tap.
  bool _isActive = true;
  glm::vec3 _initPosition{0.0f};
  // Added to the local position on every drag frame.
  glm::vec3 _clickOffset{0.0f};
  engine::Ref<engine::RectTransform> _rectTransform;
  const TouchList* _touchs = nullptr;

 private:
  TouchControlData* FindOwnTouch() const;

  void State_IdleBegin();
  void State_IdleUpdate();
  void State_OnClickBegin();
  void State_OnClickUpdate();
  void State_OnClickEnd();
  void State_OnDragBegin();
  void State_OnDragUpdate();
  void State_OnDragEnd();

  engine::Ref<engine::RectTransform> _gameScreenRectTransform;
  engine::Ref<engine::Object> _hitTestObject;
  Tessel::Timer _timer;
  int _touchID = -1;
};
