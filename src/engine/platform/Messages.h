#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class Object;

// Named messages with one text argument, sent to a scene object and handled by the components
// on it that listen for that name. This is how answers from outside the game (such as a store's
// "ExitState") reach a component: the platform posts them from wherever they arrive and the
// frame loop hands them over on the main thread at the start of the next frame.
class Messages {
 public:
  using Handler = std::function<void(const std::string& text)>;

  // The component handles messages named name sent to its object. A listener lasts until it is
  // removed or its component is destroyed; a second Listen for the same name replaces the first.
  static void Listen(Component& receiver, const std::string& name, Handler handler);
  static void StopListening(const Component& receiver, const std::string& name);

  // Calls the handlers on target's components at once; false (with a warning) when none listens.
  static bool Send(Object& target, const std::string& name, const std::string& text);
  // Queues the message; DeliverPosted hands it over. Safe to call from any thread.
  static void Post(Ref<Object> target, const std::string& name, const std::string& text);
  // The frame loop's part, on the main thread: sends what was posted before this call, in
  // order. A message whose object is gone is dropped with a warning. Returns how many were sent.
  static int DeliverPosted();

  // Forgets every listener and posted message (tests).
  static void Clear();
};

}  // namespace engine
