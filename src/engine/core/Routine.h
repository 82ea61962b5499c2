#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// What a routine waits for between its steps.
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {  // game time
  float seconds;
};
struct WaitForSecondsRealtime {  // real time, unaffected by the time scale
  float seconds;
};

enum class WaitKind { NextFrame, EndOfFrame, GameTime, RealTime };

// A routine: a coroutine that runs one step per frame, started with Routines::Start.
//   Routine Blink(Image& image) { for (;;) { ...; co_await WaitForSecondsRealtime{0.5f}; } }
class Routine {
 public:
  struct promise_type {
    WaitKind waitKind = WaitKind::NextFrame;
    double waitUntil = 0;
    long long suspendedInFrame = 0;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(WaitForSeconds wait);
    std::suspend_always await_transform(WaitForSecondsRealtime wait);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  Handle Release() { return std::exchange(_handle, {}); }

 private:
  Handle _handle;
};

}  // namespace engine
