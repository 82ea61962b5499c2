#pragma once

namespace engine {

// The frame clock that game code reads. The frame loop advances it once per frame;
// tests may advance it by hand with BeginFrame.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kHeadlessDeltaTime = 1.0f / 60.0f;
  // A stall longer than this (a breakpoint, a suspended app) is not replayed in fixed steps.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  static float DeltaTime();          // scaled seconds of this frame
  static float UnscaledDeltaTime();  // real seconds of this frame
  static double GameTime();          // scaled seconds since start
  static double RealtimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static long long FrameCount();     // frames begun so far
  static float FixedDeltaTime() { return kFixedDeltaTime; }

  // Starts a frame that lasted realDelta seconds and returns how many fixed steps are due.
  // The fixed steps come from an accumulator of scaled time, so their number per frame varies
  // but their sum follows game time.
  static int BeginFrame(float realDelta);

  // Back to the state at program start (tests).
  static void Reset();
};

}  // namespace engine
