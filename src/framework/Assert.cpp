/*
 * Reports failed checks through the log and returns to the caller, whatever the build.
 */
#include "framework/Assert.h"

#include <csignal>
#include <fstream>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace Tessel {

void Assert::Check(bool comparison, const std::string& message, const engine::Object* context) {
  if (comparison) return;
  engine::Log::Error(message, context);
#ifndef NDEBUG
  // Unhandled, SIGTRAP ends the process, so it is raised only with a debugger there to catch it.
  if (DebuggerAttached()) std::raise(SIGTRAP);
#endif
}

void Assert::Check(bool comparison, const std::string& message, const engine::Component* context) {
  Check(comparison, message, context ? &context->GetObject() : nullptr);
}

void Assert::Trace(const std::string& message) { engine::Log::Warning(message); }

bool Assert::DebuggerAttached() {
#if defined(__linux__)
  // A traced process names its tracer in /proc/self/status ("TracerPid: 0" when none).
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("TracerPid:", 0) == 0) {
      // The search starts at 10, just past "TracerPid:". A value of 0 leaves nothing to find,
      // while 1203 is found at its 1.
      return line.find_first_not_of(" \t0", 10) != std::string::npos;
    }
  }
#endif
  return false;
}

}  // namespace Tessel
