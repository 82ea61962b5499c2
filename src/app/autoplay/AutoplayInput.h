#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <unordered_set>

#include "app/autoplay/GoalStroke.h"
#include "app/autoplay/SceneGoals.h"
#include "engine/input/InputSource.h"
#include "engine/input/TouchFrameBuilder.h"

namespace engine {
class Scene;
}

// The self-playing child: an input source that plays the whole game through the touches a
// finger makes. Every frame it reads the running scene for the next touch goal of what is shown
// on top, checks it against the ray cast and plays it with one finger (seeded jitter, so runs
// differ by seed and repeat for the same seed); the touches reach the touch tracker, the event
// system and a recorder like any others. It ends the run once every relic is restored and the
// child is back on the road map, or when nothing has moved on for kPatienceSeconds of game time.
class AutoplayInput : public engine::InputSource {
 public:
  static constexpr double kPatienceSeconds = 60.0;
  // On a screen where one may play without end (the museum room), the child makes this many
  // strokes (drags), then takes the way out the screen offers.
  static constexpr int kGoalDrags = 2;

  enum class Outcome { Playing, Finished, Stuck };

  AutoplayInput(engine::Scene& scene, std::uint64_t seed);

  Outcome GetOutcome() const { return _outcome; }
  // One line: what was achieved and where a stuck run stood.
  std::string Report() const;
  long long Frames() const { return _frames; }
  double GameSeconds() const;
  // Whether a run that has ended may quit the program: set false by tests stepping by hand.
  void SetQuitWhenDone(bool quit) { _quitWhenDone = quit; }
  // Ends the run as finished as soon as reached() holds instead (benchmarks play up to a screen).
  void StopWhen(std::function<bool()> reached) { _stopWhen = std::move(reached); }

 protected:
  void Produce(double now, engine::FrameInput& frame) override;

 private:
  void Decide();
  void End(Outcome outcome);
  bool AllRestoredAndOnMap() const;

  SceneGoals _goals;
  std::mt19937_64 _random;
  engine::TouchFrameBuilder _builder;
  GoalStroke _stroke;
  std::unordered_set<unsigned long long> _seen;
  int _restored = -1;
  double _lastProgress = 0;
  int _pauseFrames = 0;
  long long _frames = 0;
  Outcome _outcome = Outcome::Playing;
  std::string _stuckAt;
  std::string _lastGoal;  // who asked for the last touch played, and for what
  // The component the last touches were played on, and the strokes played there since it
  // became the one.
  const engine::Component* _playingOn = nullptr;
  int _strokesThere = 0;
  bool _quitWhenDone = true;
  std::function<bool()> _stopWhen;
};
