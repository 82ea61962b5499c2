#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace Tessel {

// A manager component of which the scene holds one. It is found on first use (the first
// active one in the scene) and forgotten when destroyed, so the next use searches again.
template <typename T>
class MonoSingleton : public engine::Component {
 public:
  using engine::Component::Component;

  // The scene's T; logs an error and answers null when the scene has none.
  static T* Instance() {
    T* instance = Lookup();
    if (!instance) {
      engine::Log::Error("An instance of " + engine::TypeName<T>() +
                         " is needed in the scene, but there is none.");
    }
    return instance;
  }

  // Whether the scene has a T; says nothing either way (for optional managers).
  static bool Exist() { return Lookup() != nullptr; }
  // The scene's T, or null without a word: for optional managers (sound, particles).
  static T* IfExists() { return Lookup(); }

  template <typename U>
  static U* TypedInstance() {
    T* instance = Instance();
    if (!instance) return nullptr;
    U* typed = dynamic_cast<U*>(instance);
    if (!typed) {
      engine::Log::Error("The instance of " + engine::TypeName<T>() + " is not a " +
                         engine::TypeName<U>() + ".");
    }
    return typed;
  }

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> instance;
    return instance;
  }

  static T* Lookup() {
    engine::Ref<T>& slot = Slot();
    if (!slot) {
      engine::Scene* scene = engine::Scene::Active();
      slot = scene ? scene->FindObjectOfType<T>() : nullptr;
    }
    return slot.Get();
  }
};

}  // namespace Tessel
