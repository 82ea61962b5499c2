#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Sends one kind of pointer event to the components of an object that handle it.
class ExecuteEvents {
 public:
  template <typename Handler>
  using Method = void (Handler::*)(PointerEventData&);

  // Whether an active, enabled component of the object handles the event.
  template <typename Handler>
  static bool CanHandle(const Object& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      Component& component = object.ComponentAt(i);
      if (dynamic_cast<Handler*>(&component) && component.IsActiveAndEnabled()) return true;
    }
    return false;
  }

  // Calls every handling component of the object; false when none handles it. The handlers
  // are noted before the first runs, so one that adds, removes or destroys components (or its
  // object) changes nothing of this send but the ones it destroyed, which are skipped.
  template <typename Handler>
  static bool Execute(Object* object, PointerEventData& event, Method<Handler> method) {
    if (!object) return false;
    PendingScope pending;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
      Component& component = object->ComponentAt(i);
      if (dynamic_cast<Handler*>(&component)) pending.Add(component);
    }
    bool handled = false;
    for (size_t i = pending.First(); i < pending.End(); ++i) {
      Component* component = pending.At(i);
      if (!component || !component->IsActiveAndEnabled()) continue;
      (dynamic_cast<Handler*>(component)->*method)(event);
      handled = true;
    }
    return handled;
  }

  // The object itself or its nearest ancestor that handles the event.
  template <typename Handler>
  static Object* GetEventHandler(Object* start) {
    for (Object* object = start; object; object = object->Parent()) {
      if (CanHandle<Handler>(*object)) return object;
    }
    return nullptr;
  }

  // Sends the event to the nearest handler from start upwards and returns it (empty when there
  // was none, or when the handler destroyed it).
  template <typename Handler>
  static Ref<Object> ExecuteHierarchy(Object* start, PointerEventData& event,
                                      Method<Handler> method) {
    Ref<Object> handler = GetEventHandler<Handler>(start);
    if (handler) Execute<Handler>(handler.Get(), event, method);
    return handler;
  }

 private:
  // The handlers of the sends in progress, innermost last: a send made from inside a handler
  // adds its own above and takes them off when it ends. The list keeps its buffer, so sending
  // allocates nothing once it has grown.
  class PendingScope {
   public:
    PendingScope() : _first(List().size()) {}
    ~PendingScope() { List().resize(_first); }
    PendingScope(const PendingScope&) = delete;
    PendingScope& operator=(const PendingScope&) = delete;

    void Add(Component& component) {
      List().emplace_back(&component);
      _end = List().size();
    }
    size_t First() const { return _first; }
    size_t End() const { return std::max(_first, _end); }
    Component* At(size_t index) const { return List()[index].Get(); }

   private:
    static std::vector<Ref<Component>>& List() {
      static std::vector<Ref<Component>> pending;
      return pending;
    }
    size_t _first;
    size_t _end = 0;
  };
};

}  // namespace engine
