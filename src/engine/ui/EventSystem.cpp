#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>
#include <set>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatches.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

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

}  // namespace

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
  CancelAll();
  std::erase_if(EnabledSystems(),
                [this](const Ref<EventSystem>& system) { return !system || system == this; });
}

void EventSystem::RaycastAll(const Scene& scene, const glm::vec2& screenPoint,
                             std::vector<RaycastResult>& out) {
  out.clear();
  std::vector<CanvasBatch> batches = CollectCanvasBatches(scene);
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    for (auto item = batch->items.rbegin(); item != batch->items.rend(); ++item) {
      Graphic& graphic = *item->graphic;
      if (!graphic.RaycastTarget() || !graphic.IsActiveAndEnabled()) continue;
      if (!item->clip.Contains(screenPoint)) continue;
      if (!graphic.HitTest(screenPoint, batch->camera)) continue;
      RaycastResult& hit = out.emplace_back();
      hit.object = &graphic.GetObject();
      hit.graphic = &graphic;
      hit.canvas = batch->canvas;
      hit.screenPosition = screenPoint;
      hit.depth = static_cast<int>(out.size()) - 1;
      hit.camera = batch->camera;
    }
  }
}

void EventSystem::RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const {
  out.clear();
  if (Scene* scene = GetObject().GetScene()) RaycastAll(*scene, screenPoint, out);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) const {
  std::vector<RaycastResult> hits;
  RaycastAll(screenPoint, hits);
  return hits;
}

RaycastResult EventSystem::TopmostAt(const glm::vec2& screenPoint) const {
  std::vector<RaycastResult> hits = RaycastAll(screenPoint);
  if (hits.empty()) {
    RaycastResult none;
    none.screenPosition = screenPoint;
    return none;
  }
  return hits.front();
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
  auto found = _pointers.find(fingerId);
  return found == _pointers.end() ? nullptr : found->second.get();
}

void EventSystem::UpdateHover(PointerEventData& pointer, Object* target) {
  Object* previous = pointer.pointerEnter.Get();
  if (!target || !previous) {
    // Leave everything the finger was in (the innermost first).
    std::vector<Ref<Object>> left = std::move(pointer.hovered);
    pointer.hovered.clear();
    for (const Ref<Object>& object : left) {
      ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), pointer,
                                                  &IPointerExitHandler::OnPointerExit);
    }
    pointer.pointerEnter = nullptr;
    if (!target) return;
    previous = nullptr;
  }
  if (previous == target) return;
  // The nearest object that holds both: the finger stays inside it and everything above it.
  Object* common = nullptr;
  for (Object* walk = previous; walk; walk = walk->Parent()) {
    if (IsSelfOrAncestorOf(*walk, *target)) {
      common = walk;
      break;
    }
  }
  for (Object* walk = previous; walk && walk != common; walk = walk->Parent()) {
    Ref<Object> leaving(walk);
    std::erase_if(pointer.hovered, [&](const Ref<Object>& object) { return object == leaving; });
    ExecuteEvents::Execute<IPointerExitHandler>(walk, pointer, &IPointerExitHandler::OnPointerExit);
  }
  pointer.pointerEnter = target;
  std::vector<Ref<Object>> entered;
  for (Object* walk = target; walk && walk != common; walk = walk->Parent())
    entered.emplace_back(walk);
  pointer.hovered.insert(pointer.hovered.begin(), entered.begin(), entered.end());
  for (const Ref<Object>& object : entered) {
    ExecuteEvents::Execute<IPointerEnterHandler>(object.Get(), pointer,
                                                 &IPointerEnterHandler::OnPointerEnter);
  }
}

void EventSystem::Press(PointerEventData& pointer) {
  pointer.pointerCurrentRaycast = TopmostAt(pointer.position);
  Object* target = pointer.pointerCurrentRaycast.object;
  UpdateHover(pointer, target);
  pointer.pressPosition = pointer.position;
  pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
  pointer.eligibleForClick = true;
  pointer.dragging = false;

  Object* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      target, pointer, &IPointerDownHandler::OnPointerDown);
  // Something that only clicks still takes the press, so its click can be matched.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  pointer.pointerPress = pressed;
  pointer.rawPointerPress = target;
  pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      pointer.pointerDrag.Get(), pointer,
      &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerEventData& pointer) {
  pointer.pointerCurrentRaycast = TopmostAt(pointer.position);
  UpdateHover(pointer, pointer.pointerCurrentRaycast.object);
  Object* dragged = pointer.pointerDrag.Get();
  if (!dragged) return;
  if (!pointer.dragging &&
      glm::length(pointer.position - pointer.pressPosition) >= _dragThreshold) {
    ExecuteEvents::Execute<IBeginDragHandler>(dragged, pointer, &IBeginDragHandler::OnBeginDrag);
    pointer.dragging = true;
    // A press that became a drag is no longer a click; a different object that took the
    // press lets go of it now.
    pointer.eligibleForClick = false;
    Object* pressed = pointer.pointerPress.Get();
    if (pressed && pressed != dragged) {
      ExecuteEvents::Execute<IPointerUpHandler>(pressed, pointer, &IPointerUpHandler::OnPointerUp);
      pointer.pointerPress = nullptr;
      pointer.rawPointerPress = nullptr;
    }
  }
  dragged = pointer.pointerDrag.Get();
  if (pointer.dragging && dragged && pointer.delta != glm::vec2(0.0f)) {
    ExecuteEvents::Execute<IDragHandler>(dragged, pointer, &IDragHandler::OnDrag);
  }
}

void EventSystem::Release(PointerEventData& pointer, bool cancelled) {
  // The object under the finger as a handle: a release may come after it was destroyed.
  Object* target = pointer.pointerEnter.Get();
  Object* pressed = pointer.pointerPress.Get();
  ExecuteEvents::Execute<IPointerUpHandler>(pressed, pointer, &IPointerUpHandler::OnPointerUp);
  Object* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  pressed = pointer.pointerPress.Get();
  if (!cancelled && pointer.eligibleForClick && pressed && pressed == clickHandler) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, pointer,
                                                 &IPointerClickHandler::OnPointerClick);
  }
  if (pointer.dragging) {
    if (!cancelled) {
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, pointer, &IDropHandler::OnDrop);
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

void EventSystem::Process(const std::vector<Touch>& touches) {
  std::set<int> present;
  for (const Touch& touch : touches) {
    present.insert(touch.fingerId);
    bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    bool cancelled = touch.phase == TouchPhase::Canceled;
    auto found = _pointers.find(touch.fingerId);
    if (found != _pointers.end() && touch.phase == TouchPhase::Began) {
      // The id came back as a new touch before we saw the old one end.
      Release(*found->second, true);
      _pointers.erase(found);
      found = _pointers.end();
    }
    if (found == _pointers.end()) {
      auto pointer = std::make_unique<PointerEventData>();
      pointer->pointerId = touch.fingerId;
      pointer->position = touch.position;
      Press(*pointer);
      if (lifted) {
        Release(*pointer, cancelled);
      } else {
        _pointers.emplace(touch.fingerId, std::move(pointer));
      }
      continue;
    }
    PointerEventData& pointer = *found->second;
    pointer.delta = touch.position - pointer.position;
    pointer.position = touch.position;
    Move(pointer);
    if (lifted) {
      Release(pointer, cancelled);
      _pointers.erase(touch.fingerId);
    }
  }
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    if (present.count(it->first)) {
      ++it;
      continue;
    }
    std::unique_ptr<PointerEventData> pointer = std::move(it->second);
    it = _pointers.erase(it);
    Release(*pointer, true);
  }
}

void EventSystem::CancelAll() {
  std::map<int, std::unique_ptr<PointerEventData>> pointers = std::move(_pointers);
  _pointers.clear();
  for (auto& [id, pointer] : pointers) Release(*pointer, true);
}

}  // namespace engine
