#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Routine.h"

namespace engine {

class Component;

struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

// Runs routines for their owning components. A routine's first step runs inside Start; later
// steps run once per frame when what it waits for has come. A routine ends when it returns,
// when it is stopped, or when its owner is destroyed or its object is deactivated.
class Routines {
 public:
  static RoutineId Start(Component& owner, Routine routine);
  static void Stop(RoutineId id);
  static void StopAll(const Component& owner);
  static bool IsRunning(RoutineId id);
  static size_t Count();

  // Frame steps, called by the frame loop.
  static void StepFrame();
  static void StepEndOfFrame();

  // Ends every routine (tests, shutdown).
  static void Clear();
};

}  // namespace engine
