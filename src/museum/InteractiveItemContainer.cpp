/*
 * Lets a container take in dropped items and runs its open/close states. CheckOverlapped refuses
 * an item until the state machine is in `opened`, then makes it a child, starts a hop through
 * _sequence and records it in _childList. SwitchToOpen and SwitchToClose send the machine to
 * `transition`, and the next OnUpdate moves it on to the opposite state. Entering that state calls
 * OnOpened or OnClosed, which show or hide the recorded children. Init has to run first, since it
 * creates the machine; before that the switch calls do nothing and IsOpenState is false.
 */
#include "museum/InteractiveItemContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/RectUtility.h"
#include "framework/StateTable.h"
#include "museum/RoomServices.h"
#include "services/RenderLayerController.h"

void InteractiveItemContainer::Describe(engine::TypeBuilder<InteractiveItemContainer>& type) {
  type.Inherit<InteractiveItem>()
      .Field("_containerType", &InteractiveItemContainer::_containerType)
      .Field("_containerState", &InteractiveItemContainer::_containerState)
      .Field("_checkMethods", &InteractiveItemContainer::_checkMethods)
      .Field("_touchedImage", &InteractiveItemContainer::_touchedImage)
      .Field("_soundOnOpened", &InteractiveItemContainer::_soundOnOpened)
      .Field("_soundOnClosed", &InteractiveItemContainer::_soundOnClosed)
      .Field("_soundDuringOpened", &InteractiveItemContainer::_soundDuringOpened)
      .Field("_soundDuringClosed", &InteractiveItemContainer::_soundDuringClosed);
}

InteractiveItemContainer::~InteractiveItemContainer() = default;

void InteractiveItemContainer::Init() {
  InteractiveItem::Init();
  engine::Tweens::Init();
  if (engine::Image* touched = _touchedImage.Get()) {
    SetHitTestObject(&touched->GetObject());
    _touchedImageInitPosition = touched->GetTransform().LocalPosition();
  }
  _childList.clear();
  _sequence = {};
  _boxCollider = GetComponent<engine::BoxCollider2D>();
  // The machine is set up last because Setup may enter a state at once, and that calls OnOpened or
  // OnClosed, which walk _childList.
  _stateMachine = std::make_unique<LittleStateMachine>(*this);
  _stateMachine->Setup(_containerType, _containerState);
}

void InteractiveItemContainer::OnUpdate(const TouchList& touches) {
  InteractiveItem::OnUpdate(touches);
  if (_stateMachine) _stateMachine->UpdateState();
}

bool InteractiveItemContainer::IsOpenState() const {
  return _stateMachine && _stateMachine->IsState(_stateMachine->opened.Get());
}

// Anything that can't be measured counts as not fitting, so a missing rect or collider refuses the
// item. An equal size is refused too: an item 100 wide fails against a collider 100 wide, while
// one 99 wide passes. Width is measured against the collider, height against the container's own
// rect.
bool InteractiveItemContainer::IsCheckWidthAndHeightMethodFailed(const InteractiveItem& item) const {
  engine::RectTransform* itemRect = item.Rect();
  if (!itemRect) return true;
  auto widthFails = [&] {
    engine::BoxCollider2D* collider = _boxCollider.Get();
    return !collider || itemRect->GetRect().width >= collider->Size().x;
  };
  auto heightFails = [&] {
    return !_rectTransform || itemRect->GetRect().height >= _rectTransform->GetRect().height;
  };
  switch (_checkMethods) {
    case EOverlapCheckMethods::Width:
      return widthFails();
    case EOverlapCheckMethods::Height:
      return heightFails();
    case EOverlapCheckMethods::WidthAndHeight:
      return widthFails() || heightFails();
  }
  // Reached when _checkMethods holds none of the listed values; the item is then refused.
  return true;
}

// All the tests come before the first change, so a false return leaves the item as it was and the
// caller can offer it elsewhere.
bool InteractiveItemContainer::CheckOverlapped(InteractiveItem& item) {
  if (!IsOpenState()) return false;
  if (IsCheckWidthAndHeightMethodFailed(item)) return false;
  if (!_rectTransform || !item.Rect() ||
      !Tessel::RectUtility::Contains(*item.Rect(), *_rectTransform))
    return false;
  // The parent is set before the offset is worked out, because GenerateHorizonOffset reads the
  // item's local position and needs it relative to this container.
  item.GetObject().SetParent(&GetObject(), true);
  // There is one _sequence for the container, so an item dropped during another's hop first brings
  // that hop to its end.
  if (_sequence.IsActive()) _sequence.Complete(true);
  FinishHop();
  glm::vec3 offset = GenerateHorizonOffset(item);
  // The item's resting place is where it will sit, seen from its home parent.
  item.GenerateTargetPosition(GetTransform().TransformPoint(offset));
  engine::Transform& moved = item.GetTransform();
  engine::Ref<InteractiveItem> taken(&item);
  _sequence = engine::Tweens::NewSequence();
  _sequence.Append(engine::Tweens::LocalJump(moved, offset, kHopPower, 1, kHopDuration));
  engine::Tween scale = engine::Tweens::Scale(moved, item.LocalScale(), kHopDuration);
  // The item may be destroyed or moved to another parent during the hop, so the callback checks
  // the reference, and reorders the item only if it is still a child of this container.
  scale.OnComplete([this, taken] {
    if (InteractiveItem* inside = taken.Get()) {
      if (RenderLayerController* layer = inside->LayerController()) layer->SetControlState(false);
      if (inside->GetObject().Parent() == &GetObject()) inside->GetObject().SetSiblingIndex(1);
    }
  });
  // Inserted at time zero, the scaling runs alongside the jump instead of after it; both last
  // kHopDuration.
  _sequence.Insert(0.0f, scale);
  _sequence.OnComplete([this] { _sequence = {}; });
  _sequence.SetTarget(this);
  // Nothing removes the entry when the item is carried out; ShowChildren drops it at the next
  // opening or closing, so until then Children() can still list it.
  _childList.push_back(taken);
  return true;
}

void InteractiveItemContainer::FinishHop() { _sequence = {}; }

glm::vec3 InteractiveItemContainer::GenerateHorizonOffset(const InteractiveItem& item) const {
  glm::vec3 local = item.GetTransform().LocalPosition();
  float offsetY = _boxCollider ? _boxCollider->Offset().y : 0.0f;
  if (!_rectTransform || !item.Rect()) return {local.x, offsetY, 0.0f};
  const engine::Rect& box = _rectTransform->GetRect();
  const engine::Rect& rect = item.Rect()->GetRect();
  // With a box from -100 to 100 and an item from -30 to 30, lowest is -70 and highest is 70, so a
  // drop at x 90 rests at 70. An item from -150 to 150 gives 50 and -50; the limits have crossed,
  // which std::clamp does not allow, so the midpoint 0 is used.
  float lowest = -(std::abs(box.x) - std::abs(rect.x));
  float highest = std::abs(box.x + box.width) - std::abs(rect.x + rect.width);
  float x = lowest > highest ? (lowest + highest) * 0.5f : std::clamp(local.x, lowest, highest);
  return {x, offsetY, 0.0f};
}

void InteractiveItemContainer::ShowChildren(bool shown) {
  // Pruning comes first so that the loop below can dereference each child without a null check and
  // leaves alone items that now belong to another parent.
  std::erase_if(_childList, [this](const engine::Ref<InteractiveItem>& child) {
    return !child || child->GetObject().Parent() != &GetObject();
  });
  // An item being carried out is in the child's hand, not in the container.
  for (const auto& child : _childList)
    if (!child->IsSelected()) child->GetObject().SetActive(shown);
}

void InteractiveItemContainer::OnOpened() { ShowChildren(true); }

void InteractiveItemContainer::OnClosed() { ShowChildren(false); }

// The direction is not decided here: State_TransitionUpdate picks the target from the state that
// was left, which is why SwitchToClose has the same body.
void InteractiveItemContainer::SwitchToOpen() {
  if (_stateMachine) _stateMachine->SwitchState(_stateMachine->transition);
}

void InteractiveItemContainer::SwitchToClose() {
  if (_stateMachine) _stateMachine->SwitchState(_stateMachine->transition);
}

void InteractiveItemContainer::OnDestroy() {
  // The sequence's callbacks capture this container, so it is killed before the base class tears
  // down.
  if (_sequence.IsActive()) _sequence.Kill();
  _sequence = {};
  InteractiveItem::OnDestroy();
}

// --- the open/close machine ---

const Tessel::StateTable& InteractiveItemContainer::LittleStateMachine::GetStateTable() const {
  using M = LittleStateMachine;
  static const Tessel::StateTable table =
      Tessel::StateTable::For<M>()
          .States({{"closed", &M::closed}, {"opened", &M::opened}, {"transition", &M::transition}})
          .Methods({{"State_ClosedBegin", &M::State_ClosedBegin},
                    {"State_ClosedEnd", &M::State_ClosedEnd},
                    {"State_OpenedBegin", &M::State_OpenedBegin},
                    {"State_OpenedEnd", &M::State_OpenedEnd},
                    {"State_TransitionBegin", &M::State_TransitionBegin},
                    {"State_TransitionUpdate", &M::State_TransitionUpdate}});
  return table;
}

void InteractiveItemContainer::LittleStateMachine::Setup(EItemContainerType type,
                                                         EItemContainerState state) {
  // The states must be initialised before the first switch. A type and state pair matched by
  // neither branch, such as Opening with Closed, enters no state here, so the container takes no
  // items until it is switched.
  InitStates();
  if (type == EItemContainerType::CloseAndOpen) {
    SwitchState(state == EItemContainerState::Closed ? closed.Get() : opened.Get());
  } else if (type == EItemContainerType::Opening && state == EItemContainerState::Opened) {
    SwitchState(opened);
  }
}

void InteractiveItemContainer::LittleStateMachine::State_ClosedBegin() {
  // The state is recorded before the hook runs, so an override of OnClosed that asks
  // CurrentState() gets the new value.
  _container._currentState = EItemContainerState::Closed;
  _container.OnClosed();
  // There is no previous state on the first entry from Setup, which keeps set-up silent.
  if (!PreviousState()) return;
  room::PlaySound(_container._soundOnClosed);
  room::PlaySound(_container._soundDuringClosed);
}

// Runs on leaving `closed`, thus at the start of the flip, and ends the sound that
// State_ClosedBegin started.
void InteractiveItemContainer::LittleStateMachine::State_ClosedEnd() {
  room::StopSound(_container._soundDuringClosed);
  _container.ReadyToOpen();
}

void InteractiveItemContainer::LittleStateMachine::State_OpenedBegin() {
  _container._currentState = EItemContainerState::Opened;
  _container.OnOpened();
  if (!PreviousState()) return;
  room::PlaySound(_container._soundOnOpened);
  room::PlaySound(_container._soundDuringOpened);
}

void InteractiveItemContainer::LittleStateMachine::State_OpenedEnd() {
  room::StopSound(_container._soundDuringOpened);
  _container.ReadyToClose();
}

void InteractiveItemContainer::LittleStateMachine::State_TransitionBegin() {
  _container._currentState = EItemContainerState::Unknown;
}

void InteractiveItemContainer::LittleStateMachine::State_TransitionUpdate() {
  // From `opened` the flip goes to `closed`; from `closed`, or with no earlier state, it goes to
  // `opened`.
  SwitchState(PreviousState() == opened.Get() ? closed.Get() : opened.Get());
}
