#pragma once

#include <deque>
#include <functional>

namespace engine {

class Scene;

// The places in a frame where subsystems plug in their work.
enum class FramePhase { Input, FixedStep, Tweens, Skeletons, Render, Count };

// The frame loop. One Step is one frame, in this order:
// input → fixed steps → Update → routines → tweens → skeletons → render
// → end-of-frame routines → deferred destroys.
class App {
 public:
  using Hook = std::function<void()>;

  explicit App(Scene& scene) : _scene(scene) {}

  Scene& GetScene() const { return _scene; }
  // A hook added while its phase runs (from inside a hook) first runs in the next frame.
  void AddHook(FramePhase phase, Hook hook);

  // One frame that lasted realDelta seconds.
  void Step(float realDelta);
  // One frame of a headless run: exactly 1/60 s.
  void StepHeadless();

 private:
  void RunHooks(FramePhase phase);

  Scene& _scene;
  // A deque keeps the running hook in place while a hook adds another.
  std::deque<Hook> _hooks[static_cast<int>(FramePhase::Count)];
};

}  // namespace engine
