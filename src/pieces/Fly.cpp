/*
 * Runs a flight as a small state machine that takes at most one step per Update. MoveTo arms it,
 * the first Update prepares the target without moving, the following ones move the object until
 * FlyTarget reports an arrival, and one more Update calls the callback. Unknown is the resting
 * state, the only one in which MoveTo starts anything.
 */
#include "pieces/Fly.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "pieces/SmoothDamp.h"

// Does nothing while a target exists, so it can be called from both Start and MoveTo. A target
// made here sits beside the flying object, or directly in the scene when there is no parent, and
// _targetAlreadyHave turns false to mark it as this component's to destroy.
void Fly::EnsureTarget() {
  if (_target) return;
  engine::Object* parent = GetObject().Parent();
  auto made = engine::Object::Create("FlyTarget", engine::TransformKind::Rect);
  engine::Object& object =
      parent ? parent->AddChild(std::move(made)) : GetObject().GetScene()->Add(std::move(made));
  object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  _target = &object.AddComponent<FlyTarget>();
  _targetAlreadyHave = false;
}

// A call during a flight is dropped together with its point; it is not queued. A given point moves
// the target itself, an authored one included.
void Fly::MoveTo(std::optional<glm::vec2> point) {
  if (_state != EState::Unknown) return;
  EnsureTarget();
  if (point) _target->GetTransform().SetPosition({point->x, point->y, 0.0f});
  _state = EState::BeforeFly;
}

void Fly::SetArriveCallback(Tessel::Function<> callback) {
  if (callback) _onArriveCallback = std::move(callback);
}

void Fly::Update() {
  switch (_state) {
    case EState::BeforeFly:
      if (FlyTarget* target = _target.Get())
        if (engine::Object* parent = GetObject().Parent())
          target->GetObject().SetParent(parent, true);
      _state = EState::Fly;
      break;
    case EState::Fly: {
      FlyTarget* target = _target.Get();
      const engine::RectTransform* own = engine::RectTransform::Of(GetTransform());
      // A target that went away mid-flight counts as reached, so whoever waits is told.
      if (!target || !own) {
        _state = EState::AfterFly;
        break;
      }
      glm::vec3 position = GetTransform().Position();
      glm::vec3 goal = target->GetTransform().Position();
      glm::vec2 next = SmoothDamp(glm::vec2(position), glm::vec2(goal), _currentSpeed, _flyDuration,
                                  _maxSpeed, engine::Time::DeltaTime());
      GetTransform().SetPosition({next.x, next.y, 0.0f});
      // Tested after the move and on the rectangles, so the flight ends once they meet and does
      // not wait for the two positions to coincide.
      if (target->IsArrived(*own)) _state = EState::AfterFly;
      break;
    }
    case EState::AfterFly:
      // Back to rest before the callback runs, so that the callback may start the next flight with
      // MoveTo. It runs from a copy because it may also replace _onArriveCallback.
      _state = EState::Unknown;
      if (_onArriveCallback) {
        Tessel::Function<> callback = _onArriveCallback;
        callback();
      }
      break;
    default:
      break;
  }
}

void Fly::OnDestroy() {
  _onArriveCallback = nullptr;
  _state = EState::Unknown;
  // A target of its own would be left behind under whatever the object flew in.
  if (!_targetAlreadyHave)
    if (FlyTarget* target = _target.Get()) engine::Destroy(&target->GetObject());
}
