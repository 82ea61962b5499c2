/*
 * Plays the game by turning the scene's next touch goal into finger events, one frame at a time.
 * Produce lets Decide choose a goal when no stroke is running, then steps the stroke and builds
 * the frame from it. Decide also judges progress by the scene's fingerprints and ends the run as
 * finished or stuck.
 */
#include "app/autoplay/AutoplayInput.h"

#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

AutoplayInput::AutoplayInput(engine::Scene& scene, std::uint64_t seed)
    : _goals(scene), _random(seed ^ 0x6175746f706c6179ULL) {}

double AutoplayInput::GameSeconds() const { return engine::Time::GameTime(); }

bool AutoplayInput::AllRestoredAndOnMap() const {
  const int count = _goals.RelicCount();
  // The count must be above zero, or a scene with no relics yet would pass as 0 of 0 restored.
  return count > 0 && _goals.RelicsRestored() == count && _goals.FlowState() == "levelscreen" &&
         !_goals.TransitionBusy();
}

void AutoplayInput::Produce(double now, engine::FrameInput& frame) {
  ++_frames;
  // Decisions stop once the run has ended, but the frame is still built, so the lift pushed by End
  // reaches the input.
  if (_outcome == Outcome::Playing) Decide();
  _stroke.Step(_builder);
  _builder.BuildFrame(now, frame);
}

void AutoplayInput::Decide() {
  const double time = GameSeconds();
  if (_restored != _goals.RelicsRestored()) {
    // A relic restored is progress, and what was seen on the way to it may come again.
    _restored = _goals.RelicsRestored();
    // With the set emptied, the next fingerprint counts as new and renews _lastProgress.
    _seen.clear();
  }
  if (_stroke.Busy()) return;
  // A StopWhen condition replaces the usual ending; the two are not combined.
  if (_stopWhen ? _stopWhen() : AllRestoredAndOnMap()) {
    End(Outcome::Finished);
    return;
  }
  SceneGoals::Found found;
  // Reports a component as done after two strokes in a row there; taps and holds do not count, and
  // a touch on another component starts the count again.
  const auto done = [this](const engine::Component& owner) {
    return &owner == _playingOn && _strokesThere >= kGoalDrags;
  };
  const bool ready =
      _pauseFrames == 0 && _goals.Next(&found, GoalStroke::kTapJitter, _random, done);
  if (_pauseFrames > 0) --_pauseFrames;
  // Only a fingerprint not seen since the last restored relic counts as progress, so a loop of
  // familiar screens runs out of patience.
  if (_seen.insert(_goals.Fingerprint(ready ? &found : nullptr)).second) _lastProgress = time;
  if (ready) {
    _stroke.Start(found.goal, found.firstPoint, 0, _random);
    if (found.owner != _playingOn) {
      _playingOn = found.owner;
      _strokesThere = 0;
    }
    if (found.goal.kind == TouchGoal::Kind::Stroke) ++_strokesThere;
    // Indexed by the goal's kind, so the order must match TouchGoal::Kind.
    static constexpr const char* kKinds[] = {"tap", "hold", "stroke"};
    _lastGoal = found.owner->GetObject().Name() + " asked for a " +
                kKinds[static_cast<int>(found.goal.kind)] +
                (found.goal.expected ? " on " + found.goal.expected->Name() : std::string());
    // A short, varying pause after each touch, as a child's.
    _pauseFrames = 1 + static_cast<int>(_random() % 4);
  }
  // With the last progress at 100 s, the run is stuck at the first decision after 160 s; exactly
  // 60 s is still allowed.
  if (time - _lastProgress > kPatienceSeconds) {
    _stuckAt = "screen " + _goals.Screens() + "; stage " + _goals.Stage() + "; state " +
               _goals.States() + "; " +
               (_goals.LastRefusal().empty() ? std::string("the same touches keep coming")
                                             : _goals.LastRefusal()) +
               (_lastGoal.empty() ? std::string("; nothing was touched")
                                  : "; last touch: " + _lastGoal);
    End(Outcome::Stuck);
  }
}

void AutoplayInput::End(Outcome outcome) {
  _outcome = outcome;
  // Lifts a finger that is still down, so the run does not end in the middle of a touch.
  _stroke.Cancel(_builder);
  if (_quitWhenDone) engine::Device::Quit();
}

std::string AutoplayInput::Report() const {
  char figures[160];
  std::snprintf(figures, sizeof figures, "%d of %d relics restored, %lld frames, %.1f s of game time",
                _goals.RelicsRestored(), _goals.RelicCount(), _frames, GameSeconds());
  switch (_outcome) {
    case Outcome::Finished:
      return std::string("autoplay: ") + figures;
    case Outcome::Stuck:
      return "autoplay: no progress for " + std::to_string(static_cast<int>(kPatienceSeconds)) +
             " s of game time (" + figures + "); stuck on " + _stuckAt;
    case Outcome::Playing:
      break;
  }
  return std::string("autoplay: stopped before the end (") + figures + "); on screen " +
         _goals.Screens() + "; stage " + _goals.Stage() + "; state " + _goals.States();
}
