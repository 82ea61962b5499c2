#include "engine/platform/Messages.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Listener {
  Ref<Component> receiver;
  std::string name;
  Messages::Handler handler;
};

struct Posted {
  Ref<Object> target;
  std::string name;
  std::string text;
};

struct State {
  std::vector<Listener> listeners;
  std::mutex postedLock;
  std::vector<Posted> posted;
};

State& TheState() {
  static State state;
  return state;
}

void ForgetDestroyed() {
  std::erase_if(TheState().listeners, [](const Listener& listener) { return !listener.receiver; });
}

}  // namespace

void Messages::Listen(Component& receiver, const std::string& name, Handler handler) {
  ForgetDestroyed();
  for (Listener& listener : TheState().listeners) {
    if (listener.receiver.Get() == &receiver && listener.name == name) {
      listener.handler = std::move(handler);
      return;
    }
  }
  TheState().listeners.push_back({Ref<Component>(&receiver), name, std::move(handler)});
}

void Messages::StopListening(const Component& receiver, const std::string& name) {
  std::erase_if(TheState().listeners, [&](const Listener& listener) {
    return listener.receiver.Get() == &receiver && listener.name == name;
  });
}

bool Messages::Send(Object& target, const std::string& name, const std::string& text) {
  ForgetDestroyed();
  // A handler may add or remove listeners, so the ones to call are chosen first.
  std::vector<Listener> chosen;
  for (const Listener& listener : TheState().listeners) {
    if (listener.name == name && &listener.receiver->GetObject() == &target) {
      chosen.push_back(listener);
    }
  }
  if (chosen.empty()) {
    Log::Warning("MESSAGES: \"" + name + "\" sent to " + target.Name() + " has no receiver",
                 &target);
    return false;
  }
  Ref<Object> alive(&target);
  for (const Listener& listener : chosen) {
    if (!alive) break;  // a handler destroyed the object at once
    if (listener.receiver) listener.handler(text);
  }
  return true;
}

void Messages::Post(Ref<Object> target, const std::string& name, const std::string& text) {
  std::lock_guard<std::mutex> lock(TheState().postedLock);
  TheState().posted.push_back({target, name, text});
}

int Messages::DeliverPosted() {
  State& state = TheState();
  // The posted list's storage is lent to this call and given back, so a frame that delivers
  // nothing (or as much as before) allocates nothing.
  std::vector<Posted> due;
  {
    std::lock_guard<std::mutex> lock(state.postedLock);
    if (state.posted.empty()) return 0;
    due.swap(state.posted);
  }
  int sent = 0;
  for (const Posted& message : due) {
    Object* target = message.target.Get();
    if (!target) {
      Log::Warning("MESSAGES: \"" + message.name + "\" was posted to an object that is gone");
      continue;
    }
    if (Send(*target, message.name, message.text)) ++sent;
  }
  due.clear();
  std::lock_guard<std::mutex> lock(state.postedLock);
  // Handlers may have posted again meanwhile; those stay queued in order.
  if (state.posted.empty()) state.posted.swap(due);
  return sent;
}

void Messages::Clear() {
  TheState().listeners.clear();
  std::lock_guard<std::mutex> lock(TheState().postedLock);
  TheState().posted.clear();
}

}  // namespace engine
