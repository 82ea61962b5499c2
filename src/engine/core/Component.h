#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"

namespace engine {

class Object;
class Transform;
class Scene;

// Which per-frame calls the engine makes on a component. Most game components are ticked by
// their owners instead, so the engine only ticks those that ask for it.
enum class Tick : unsigned { None = 0, Update = 1, FixedUpdate = 2, Both = 3 };

// A piece of behaviour or data attached to an Object. The object owns it.
//
// Lifecycle, once the object is part of a scene: Awake the first time the object is active in
// the hierarchy; OnEnable each time the component becomes enabled and active; Start before its
// first Update; Update / FixedUpdate while enabled and active (when asked for); OnDisable when it
// stops being enabled and active; OnDestroy when it is destroyed, if it was ever awake.
class Component : public Trackable {
 public:
  explicit Component(Tick ticks = Tick::None) : _ticks(ticks) {}
  ~Component() override;

  Object& GetObject() const { return *_object; }
  Transform& GetTransform() const;
  const std::string& Name() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy and part of a scene.
  bool IsActiveAndEnabled() const;
  bool TicksUpdate() const { return (static_cast<unsigned>(_ticks) & 1u) != 0; }
  bool TicksFixedUpdate() const { return (static_cast<unsigned>(_ticks) & 2u) != 0; }

  // A small number for the component's own (most derived) type, given when it joins an
  // object; 0 before that. Component lookups compare it instead of casting.
  unsigned TypeId() const { return _typeId; }

  // The component's other components, forwarded to its object.
  template <typename T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Scene;
  friend class Lifecycle;

  Object* _object = nullptr;
  unsigned _typeId = 0;
  Tick _ticks;
  bool _enabled = true;
  bool _awake = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable is owed
  bool _started = false;
  bool _startQueued = false;
  bool _destroyQueued = false;
  bool _destroying = false;  // OnDisable / OnDestroy are running; never re-enabled
  bool _destroyCalled = false;  // OnDestroy has run or is running: it is never called twice
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}
}  // namespace engine
