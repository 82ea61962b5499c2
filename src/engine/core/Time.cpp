/*
 * Keeps one clock for the whole program: BeginFrame advances it, and the getters return the values
 * of the frame it last began.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clock {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double gameTime = 0;
  double realTime = 0;
  float timeScale = 1;
  long long frameCount = 0;
  double fixedAccumulator = 0;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

}  // namespace

float Time::DeltaTime() { return TheClock().deltaTime; }
float Time::UnscaledDeltaTime() { return TheClock().unscaledDeltaTime; }
double Time::GameTime() { return TheClock().gameTime; }
double Time::RealtimeSinceStartup() { return TheClock().realTime; }
float Time::TimeScale() { return TheClock().timeScale; }
void Time::SetTimeScale(float scale) { TheClock().timeScale = std::max(0.0f, scale); }
long long Time::FrameCount() { return TheClock().frameCount; }

int Time::BeginFrame(float realDelta) {
  Clock& clock = TheClock();
  // Real time adds up the clamped value too: a stall of 2 s counts as 1/3 s, which at scale 1 with
  // an empty accumulator gives 16 fixed steps and leaves about 0.013 s over.
  realDelta = std::clamp(realDelta, 0.0f, kMaximumDeltaTime);
  clock.unscaledDeltaTime = realDelta;
  clock.deltaTime = realDelta * clock.timeScale;
  clock.realTime += realDelta;
  clock.gameTime += clock.deltaTime;
  clock.frameCount += 1;
  // At scale 0 nothing is added, so no fixed steps are due while real time still runs.
  clock.fixedAccumulator += clock.deltaTime;
  int steps = 0;
  // A small tolerance keeps 0.02 s worth of float frames from losing a step to rounding.
  while (clock.fixedAccumulator + 1e-7 >= kFixedDeltaTime) {
    clock.fixedAccumulator -= kFixedDeltaTime;
    ++steps;
  }
  return steps;
}

void Time::Reset() { TheClock() = Clock{}; }

}  // namespace engine
