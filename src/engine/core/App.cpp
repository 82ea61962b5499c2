/*
 * Drives one frame by running the hooks registered for each phase in between the scene's updates,
 * the routines and the deferred destroys.
 */
#include "engine/core/App.h"

#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

void App::AddHook(FramePhase phase, Hook hook) {
  _hooks[static_cast<int>(phase)].push_back(std::move(hook));
}

void App::RunHooks(FramePhase phase) {
  const std::deque<Hook>& hooks = _hooks[static_cast<int>(phase)];
  // Fixed before the loop: if the first of 2 hooks adds a third, i still stops at 2.
  const size_t count = hooks.size();
  for (size_t i = 0; i < count; ++i) hooks[i]();
}

void App::Step(float realDelta) {
  int fixedSteps = Time::BeginFrame(realDelta);
  RunHooks(FramePhase::Input);
  // Ahead of both update loops, because Start must precede a component's first Update.
  _scene.RunPendingStarts();
  for (int i = 0; i < fixedSteps; ++i) {
    _scene.FixedUpdate();
    RunHooks(FramePhase::FixedStep);
  }
  _scene.Update();
  Routines::StepFrame();
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::Skeletons);
  RunHooks(FramePhase::Render);
  Routines::StepEndOfFrame();
  FlushDestroyQueue();
}

void App::StepHeadless() { Step(Time::kHeadlessDeltaTime); }

}  // namespace engine
