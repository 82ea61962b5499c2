#pragma once

#include <string>

namespace engine {
class Object;
class Component;
}  // namespace engine

namespace Tessel {

// Checks that log instead of stopping the game. In a debug build with a debugger attached, a
// failed check also breaks into the debugger; a release game only logs.
class Assert {
 public:
  // When comparison is false: logs message as an error about context.
  static void Check(bool comparison, const std::string& message,
                    const engine::Object* context = nullptr);
  static void Check(bool comparison, const std::string& message, const engine::Component* context);
  // Logs message as a warning.
  static void Trace(const std::string& message);

  // Whether a debugger is attached to this process.
  static bool DebuggerAttached();
};

}  // namespace Tessel
