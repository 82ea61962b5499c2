/*
 * Keeps one process-wide frame of input that sources replace and readers see by reference. A
 * reference to a single touch should not be kept past the next SetFrame, SwapFrame or Clear.
 */
#include "engine/input/Input.h"

#include <utility>

namespace engine {
namespace {

struct FrameInput {
  std::vector<Touch> touches;
  bool backKeyReleased = false;
};

// Built on the first call, so it is ready whichever caller comes first.
FrameInput& Current() {
  static FrameInput input;
  return input;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return Current().touches; }

bool Input::BackKeyReleased() { return Current().backKeyReleased; }

void Input::SetFrame(std::vector<Touch> touches, bool backKeyReleased) {
  Current().touches = std::move(touches);
  Current().backKeyReleased = backKeyReleased;
}

void Input::SwapFrame(std::vector<Touch>& touches, bool backKeyReleased) {
  Current().touches.swap(touches);
  Current().backKeyReleased = backKeyReleased;
}

void Input::Clear() { Current() = FrameInput{}; }

}  // namespace engine
