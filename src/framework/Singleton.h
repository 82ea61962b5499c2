#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Tessel {

// A plain object of which the program has exactly one, made the first time it is asked for.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }

  // The instance viewed as U; asking for a U that the instance is not is an error.
  template <typename U>
  static U* TypedInstance() {
    U* typed = dynamic_cast<U*>(&Instance());
    if (!typed) {
      engine::Log::Error("The instance of " + engine::TypeName<T>() + " is not a " +
                         engine::TypeName<U>() + ".");
    }
    return typed;
  }

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;
};

}  // namespace Tessel
