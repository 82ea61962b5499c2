/*
 * Turns a frame's touches into handler calls, keeping one record per finger. Process casts a ray
 * for each touch before any event goes out, then Dispatch passes the touch to Press, Move or
 * Release, and each of them brings enter and exit up to date through UpdateHover. Handlers can
 * call back in, so _sending makes a nested Process return at once and turns CancelAll into a
 * request in _cancelRequested. The senders check that request between steps, and Process carries
 * it out through ReleaseAll once its own sending span is closed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

// Kept in enabling order, so the last live entry is the current system.
std::vector<Ref<EventSystem>>& EnabledSystems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

bool IsSelfOrAncestorOf(const Object& candidate, const Object& object) {
  for (const Object* walk = &object; walk; walk = walk->Parent()) {
    if (walk == &candidate) return true;
  }
  return false;
}

bool HasFinger(const std::vector<Touch>& touches, int fingerId) {
  return std::any_of(touches.begin(), touches.end(),
                     [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
}

// A fresh record for a new finger; the list of hovered objects keeps its buffer.
void Restart(PointerEventData& pointer, int fingerId, const glm::vec2& position) {
  std::vector<Ref<Object>> hovered = std::move(pointer.hovered);
  hovered.clear();
  pointer = PointerEventData{};
  pointer.hovered = std::move(hovered);
  pointer.pointerId = fingerId;
  pointer.position = position;
}

}  // namespace

// Marks the span in which events are being sent; a cancel asked for inside it waits for its end.
class EventSystem::Sending {
 public:
  // The destructor sets the flag to false rather than to its earlier value, so two spans on one
  // system must not nest.
  explicit Sending(EventSystem& system) : _system(system) { _system._sending = true; }
  ~Sending() { _system._sending = false; }
  Sending(const Sending&) = delete;
  Sending& operator=(const Sending&) = delete;

 private:
  EventSystem& _system;
};

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
  auto& systems = EnabledSystems();
  std::erase_if(systems, [](const Ref<EventSystem>& system) { return !system; });
  return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::OnEnable() {
  std::erase_if(EnabledSystems(),
                [this](const Ref<EventSystem>& system) { return system == this; });
  EnabledSystems().emplace_back(this);
}

void EventSystem::OnDisable() {
  // During Process's sending this only records the request; Process does the releases afterwards,
  // even though the system is already off.
  CancelAll();
  std::erase_if(EnabledSystems(),
                [this](const Ref<EventSystem>& system) { return !system || system == this; });
}

void EventSystem::RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const {
  out.clear();
  Scene* scene = GetObject().GetScene();
  if (!scene) return;
  // Collecting again replaces the frame's batches, but the frame's hits already lie in
  // _frameRaycasts and stay as they were.
  _batches.Collect(*scene);
  _batches.Raycast(screenPoint, out);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) const {
  std::vector<RaycastResult> hits;
  RaycastAll(screenPoint, hits);
  return hits;
}

const TouchRaycast* EventSystem::FrameRaycast(int fingerId) const {
  for (const TouchRaycast& cast : FrameRaycasts()) {
    if (cast.fingerId == fingerId) return &cast;
  }
  return nullptr;
}

// A released record keeps its pointerId until it is reused, so the id counts only together with
// down.
EventSystem::PointerRecord* EventSystem::FindDown(int fingerId) const {
  for (const auto& record : _records) {
    if (record->down && record->data.pointerId == fingerId) return record.get();
  }
  return nullptr;
}

// The record stays marked free until Press sets down, so it must be pressed before another is
// asked for. Growing the list moves the owning pointers, not the records, so references to them
// hold.
EventSystem::PointerRecord& EventSystem::FreeRecord() {
  for (const auto& record : _records) {
    if (!record->down) return *record;
  }
  return *_records.emplace_back(std::make_unique<PointerRecord>());
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
  PointerRecord* record = FindDown(fingerId);
  return record ? &record->data : nullptr;
}

// Compares the finger's old target with the new one and tells only the objects that are left or
// entered, innermost first both times. Moving from an icon in a button in a panel to a label in
// the same panel, the common object is the panel: icon and button get exit, the label gets enter,
// and hovered goes from icon, button, panel to label, panel.
void EventSystem::UpdateHover(PointerEventData& pointer, Object* newTarget) {
  // Everything a handler might destroy is held by Ref, and both chains are worked out before
  // the first handler runs.
  Ref<Object> target(newTarget);
  Object* previous = pointer.pointerEnter.Get();
  // These lists are members that are looped over while handlers run; that works because no handler
  // can reach this method again while _sending is set.
  _exiting.clear();
  _entering.clear();
  Object* common = nullptr;
  if (!target || !previous) {
    // Leave everything the finger was in (the innermost first).
    _exiting.swap(pointer.hovered);
    pointer.hovered.clear();
  } else if (previous != newTarget) {
    // The nearest object that holds both: the finger stays inside it and everything above it.
    for (Object* walk = previous; walk; walk = walk->Parent()) {
      if (IsSelfOrAncestorOf(*walk, *newTarget)) {
        common = walk;
        break;
      }
    }
    for (Object* walk = previous; walk && walk != common; walk = walk->Parent()) {
      _exiting.emplace_back(walk);
    }
    std::erase_if(pointer.hovered, [&](const Ref<Object>& object) {
      return std::find(_exiting.begin(), _exiting.end(), object) != _exiting.end();
    });
  } else {
    return;
  }
  if (newTarget) {
    for (Object* walk = newTarget; walk && walk != common; walk = walk->Parent()) {
      _entering.emplace_back(walk);
    }
  }

  pointer.pointerEnter = nullptr;
  for (const Ref<Object>& object : _exiting) {
    ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), pointer,
                                                &IPointerExitHandler::OnPointerExit);
  }
  // An exit handler may have destroyed the target. Shared ancestors then remain in hovered with no
  // pointerEnter, and the next update sends them exit through the first branch above.
  if (!target) return;
  pointer.pointerEnter = target;
  pointer.hovered.insert(pointer.hovered.begin(), _entering.begin(), _entering.end());
  for (const Ref<Object>& object : _entering) {
    ExecuteEvents::Execute<IPointerEnterHandler>(object.Get(), pointer,
                                                 &IPointerEnterHandler::OnPointerEnter);
  }
}

void EventSystem::Press(PointerRecord& record, const Touch& touch, const TouchRaycast& cast) {
  PointerEventData& pointer = record.data;
  // Resetting the record also clears pointerEnter, so UpdateHover below sends enter to the target
  // and all its ancestors.
  Restart(pointer, touch.fingerId, touch.position);
  record.down = true;
  if (const RaycastResult* top = cast.Topmost()) pointer.pointerCurrentRaycast = *top;
  pointer.pointerCurrentRaycast.screenPosition = touch.position;
  Ref<Object> target(pointer.pointerCurrentRaycast.object);
  UpdateHover(pointer, target.Get());
  pointer.pressPosition = pointer.position;
  pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
  pointer.eligibleForClick = true;
  pointer.dragging = false;

  Ref<Object> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      target.Get(), pointer, &IPointerDownHandler::OnPointerDown);
  // Something that only clicks still takes the press, so its click can be matched.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target.Get());
  pointer.pointerPress = pressed;
  pointer.rawPointerPress = target;
  // Looked up apart from the press, so a button in a scroll area can take the press while the area
  // takes the drag.
  pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target.Get());
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      pointer.pointerDrag.Get(), pointer,
      &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerEventData& pointer, const Touch& touch, const TouchRaycast& cast) {
  pointer.delta = touch.position - pointer.position;
  pointer.position = touch.position;
  const RaycastResult* top = cast.Topmost();
  pointer.pointerCurrentRaycast = top ? *top : RaycastResult{};
  pointer.pointerCurrentRaycast.screenPosition = touch.position;
  UpdateHover(pointer, pointer.pointerCurrentRaycast.object);
  if (!pointer.pointerDrag || _cancelRequested) return;
  // The distance runs from the press, not from the last frame, so slow movement adds up. With a
  // threshold of 10, a press at (100, 100) becomes a drag at (106, 108), as the length of (6, 8)
  // is 10.
  if (!pointer.dragging &&
      glm::length(pointer.position - pointer.pressPosition) >= _dragThreshold) {
    ExecuteEvents::Execute<IBeginDragHandler>(pointer.pointerDrag.Get(), pointer,
                                              &IBeginDragHandler::OnBeginDrag);
    // Set even when OnBeginDrag asked for a cancel, so that the release that follows still sends
    // the matching OnEndDrag.
    pointer.dragging = true;
    // A press that became a drag is no longer a click; a different object that took the
    // press lets go of it now.
    pointer.eligibleForClick = false;
    Object* pressed = pointer.pointerPress.Get();
    if (pressed && pressed != pointer.pointerDrag.Get()) {
      ExecuteEvents::Execute<IPointerUpHandler>(pressed, pointer, &IPointerUpHandler::OnPointerUp);
      pointer.pointerPress = nullptr;
      pointer.rawPointerPress = nullptr;
    }
  }
  if (_cancelRequested) return;
  if (pointer.dragging && pointer.pointerDrag && pointer.delta != glm::vec2(0.0f)) {
    ExecuteEvents::Execute<IDragHandler>(pointer.pointerDrag.Get(), pointer, &IDragHandler::OnDrag);
  }
}

// Ends a press in a fixed order: up, click, drop, end drag, then exit for everything hovered. A
// cancelled release, or a cancel requested by the up handler, leaves out click and drop but still
// sends the rest, so handlers can undo what down and begin started.
void EventSystem::Release(PointerRecord& record, bool cancelled) {
  PointerEventData& pointer = record.data;
  // No longer down from here on: a cancel asked for by one of these handlers leaves it alone.
  record.down = false;
  // The object under the finger as a handle: a handler may destroy it.
  Ref<Object> target = pointer.pointerEnter;
  ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress.Get(), pointer,
                                            &IPointerUpHandler::OnPointerUp);
  Object* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target.Get());
  Object* pressed = pointer.pointerPress.Get();
  // Press and release may land on different children of a button, since the click handler is
  // looked up from the release target through its ancestors. Testing pressed keeps two nulls from
  // matching.
  if (!cancelled && !_cancelRequested && pointer.eligibleForClick && pressed &&
      pressed == clickHandler) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, pointer,
                                                 &IPointerClickHandler::OnPointerClick);
  }
  if (pointer.dragging) {
    if (!cancelled && !_cancelRequested) {
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(target.Get(), pointer, &IDropHandler::OnDrop);
    }
    ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.Get(), pointer,
                                            &IEndDragHandler::OnEndDrag);
  }
  pointer.eligibleForClick = false;
  pointer.dragging = false;
  pointer.pointerPress = nullptr;
  pointer.rawPointerPress = nullptr;
  pointer.pointerDrag = nullptr;
  pointer.pointerCurrentRaycast = {};
  pointer.pointerPressRaycast = {};
  UpdateHover(pointer, nullptr);
}

void EventSystem::CastFrameRays(const std::vector<Touch>& touches) {
  _frameRaycastCount = 0;
  Scene* scene = GetObject().GetScene();
  if (!scene) return;
  _batches.Collect(*scene);
  if (_frameRaycasts.size() < touches.size()) _frameRaycasts.resize(touches.size());
  for (const Touch& touch : touches) {
    TouchRaycast& cast = _frameRaycasts[_frameRaycastCount++];
    cast.fingerId = touch.fingerId;
    cast.phase = touch.phase;
    cast.position = touch.position;
    _batches.Raycast(touch.position, cast.hits);
  }
}

void EventSystem::Dispatch(const Touch& touch, const TouchRaycast& cast) {
  bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  bool cancelled = touch.phase == TouchPhase::Canceled;
  PointerRecord* record = FindDown(touch.fingerId);
  if (record && touch.phase == TouchPhase::Began) {
    // The id came back as a new touch before we saw the old one end.
    Release(*record, true);
    record = nullptr;
    if (_cancelRequested) return;
  }
  if (!record) {
    // Only a touch that begins presses: a finger already down when its press was cancelled
    // (or before the system was on) stays out until it is lifted and comes down again.
    if (touch.phase != TouchPhase::Began) return;
    record = &FreeRecord();
    Press(*record, touch, cast);
  } else {
    // A lifting touch moves first, so hover and drag state match its last position before Release
    // picks the click and drop targets.
    Move(record->data, touch, cast);
  }
  if (lifted && !_cancelRequested) Release(*record, cancelled);
}

void EventSystem::Process(const std::vector<Touch>& touches) {
  if (_sending) {
    Log::Error("UI: EventSystem::Process called from inside an event; ignored", &GetObject());
    return;
  }
  if (!IsActiveAndEnabled()) {
    _frameRaycastCount = 0;
    return;
  }
  // Casting for all touches up front means a handler that moves or hides something does not change
  // what later touches of this frame hit.
  CastFrameRays(touches);
  {
    Sending sending(*this);
    for (size_t i = 0; i < _frameRaycastCount && !_cancelRequested; ++i) {
      Dispatch(touches[i], _frameRaycasts[i]);
    }
    // The list cannot grow during this loop, as only Dispatch adds records and a nested Process
    // returns early.
    for (const auto& record : _records) {
      if (_cancelRequested) break;
      if (record->down && !HasFinger(touches, record->data.pointerId)) Release(*record, true);
    }
  }
  // This has to come after the block above, because ReleaseAll opens a Sending of its own.
  if (_cancelRequested) ReleaseAll();
}

void EventSystem::CancelAll() {
  if (_sending) {
    _cancelRequested = true;
    return;
  }
  ReleaseAll();
}

void EventSystem::ReleaseAll() {
  {
    Sending sending(*this);
    for (const auto& record : _records) {
      if (record->down) Release(*record, true);
    }
  }
  // Every finger is up now, whatever was asked for during the releases.
  _cancelRequested = false;
}

}  // namespace engine
