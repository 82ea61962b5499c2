/*
 * Takes one slot from buried to collected. Taps wear down its health, and the tap that finds none
 * left and no clod on top starts a state machine that the fixed step then drives: reparent to the
 * target, fly, report, destroy. Init has to run before SetImage, because it clears the picture's
 * colour and caches the rectangle that the sizing, the cover test and the flight all read. The
 * owner hears of the piece only at the end of that path, not at the tap.
 */
#include "stages/discovery_dig/DiggableItemPiece.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/RectUtility.h"
#include "pieces/FlyTarget.h"
#include "pieces/SmoothDamp.h"
#include "services/SoundManager.h"
#include "stages/discovery_dig/DestroyableBarrier.h"

engine::Button* DiggableItemPiece::GetButton() const { return GetComponent<engine::Button>(); }

// May run again: _listening keeps the click listener to a single one, so a tap never costs two
// health. Health itself is not restored here.
void DiggableItemPiece::Init() {
  _isActive = false;
  _loose = false;
  _state = LittleStateMachine::Unknown;
  if (engine::Button* button = GetButton(); button && !_listening) {
    _listening = true;
    button->OnClick().AddListener([self = engine::Ref<DiggableItemPiece>(this)] {
      if (DiggableItemPiece* piece = self.Get()) piece->OnTap();
    });
  }
  if (engine::Image* image = GetComponent<engine::Image>()) image->SetColor(engine::Color::Clear());
  _transform = engine::RectTransform::Of(GetTransform());
}

// Only a picture strictly smaller both ways is resized: in a 200 × 200 slot a 120 × 150 picture
// takes its native size, while a 120 × 220 one leaves the rectangle as it is.
void DiggableItemPiece::SetImage(engine::SpritePtr picture) {
  engine::Image* image = GetComponent<engine::Image>();
  if (!image) return;
  image->SetSprite(picture);
  image->SetColor(engine::Color::White());
  _isActive = true;
  engine::RectTransform* rect = _transform.Get();
  if (!picture || !rect) return;
  const glm::vec2 own = picture->NativeSize();
  const engine::Rect& slot = rect->GetRect();
  if (own.x < slot.width && own.y < slot.height) image->SetNativeSize();
}

void DiggableItemPiece::SetOnSelectedCallback(Tessel::Function<DiggableItemPiece*> callback) {
  if (callback) _onSelectedCallback = std::move(callback);
}

// Clods are looked for under the slot's parent, so they must share that parent's subtree to count.
// A slot without a parent or a cached rectangle counts as uncovered.
bool DiggableItemPiece::IsCoveredByClod() const {
  const engine::Object* parent = GetObject().Parent();
  const engine::RectTransform* own = _transform.Get();
  if (!parent || !own) return false;
  return parent->AnyInChildren<DestroyableBarrier>(true, [own](const DestroyableBarrier& clod) {
    const engine::RectTransform* rect = clod.GetRect();
    return !clod.IsDestroyed() && rect && Tessel::RectUtility::Contains(*rect, *own);
  });
}

void DiggableItemPiece::OnTap() {
  if (_loose) return;
  // A tap under a clod still costs health. With one health left and a clod on top, this tap brings
  // it to 0 and stops below; the first tap after the clod is gone then loosens the piece at once.
  if (_health > 0) --_health;
  if (_health != 0 || IsCoveredByClod()) return;
  _loose = true;
  _state = LittleStateMachine::ReadyToScale;
  if (SoundManager* sounds = Tessel::MonoSingleton<SoundManager>::IfExists())
    sounds->Play(ESoundType::SFX_Dig_PickUp, &GetObject());
  if (engine::Button* button = GetButton()) button->SetInteractable(false);
}

// Handles one state per fixed step, so after the step that reparents the piece three more pass
// before the first movement on the fifth.
void DiggableItemPiece::FixedUpdate() {
  switch (_state) {
    case LittleStateMachine::ReadyToScale: {
      if (engine::Button* button = GetButton()) button->SetInteractable(false);
      // A piece in flight must not catch taps meant for what lies beneath it.
      if (engine::Image* image = GetComponent<engine::Image>()) image->SetRaycastTarget(false);
      if (engine::Object* cover = _cover.Get()) cover->SetActive(false);
      FlyTarget* target = _target.Get();
      // Without a tray to fly to the piece is collected where it lies.
      if (!target) {
        _state = LittleStateMachine::Stop;
        break;
      }
      GetObject().SetParent(&target->GetObject(), true);
      _state = LittleStateMachine::Expand;
      break;
    }
    case LittleStateMachine::Expand:
      _state = LittleStateMachine::AfterScale;
      break;
    case LittleStateMachine::AfterScale:
      _state = LittleStateMachine::ReadyToFly;
      break;
    case LittleStateMachine::ReadyToFly:
      _state = LittleStateMachine::Fly;
      break;
    case LittleStateMachine::Fly: {
      FlyTarget* target = _target.Get();
      engine::RectTransform* own = _transform.Get();
      // A target lost in mid-flight still leads to Stop, so the piece is reported and its owner
      // does not wait for it forever.
      if (!target || !own) {
        _state = LittleStateMachine::Stop;
        break;
      }
      const glm::vec3 at = GetTransform().Position();
      const glm::vec3 goal = target->GetTransform().Position();
      // _currentSpeed carries the speed from one step to the next, which the damping needs for a
      // smooth approach.
      const glm::vec2 next = SmoothDamp(glm::vec2(at), glm::vec2(goal), _currentSpeed, _flyDuration,
                                        _maxSpeed, engine::Time::FixedDeltaTime());
      GetTransform().SetPosition({next.x, next.y, 0.0f});
      if (target->IsArrived(*own)) _state = LittleStateMachine::Stop;
      break;
    }
    case LittleStateMachine::Stop: {
      // Left before the callback runs, so the piece reports itself once.
      _state = LittleStateMachine::Unknown;
      if (_onSelectedCallback) {
        // The call goes through a copy, so it stays valid even if the callback replaces the
        // piece's own one.
        Tessel::Function<DiggableItemPiece*> callback = _onSelectedCallback;
        callback(this);
      }
      // Destroyed only after the callback, which receives this piece. A slot that was never dealt
      // a picture stays.
      if (_isActive) engine::Destroy(&GetObject());
      break;
    }
    default:
      break;
  }
}
