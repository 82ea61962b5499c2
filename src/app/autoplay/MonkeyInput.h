#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/GoalStroke.h"
#include "app/autoplay/SceneGoals.h"
#include "engine/input/InputSource.h"
#include "engine/input/TouchFrameBuilder.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

// Random play for soak runs: taps, holds and drags with up to kFingers fingers at once, aimed
// mostly at what can be touched on the screen now (buttons and other ray-cast targets), now and
// then the touch a child would make next (so it walks into levels and the museum too) and now and
// then the back key. Seeded: the same seed plays the same way.
class MonkeyInput : public engine::InputSource {
 public:
  static constexpr int kFingers = 5;

  MonkeyInput(engine::Scene& scene, std::uint64_t seed);

  long long Frames() const { return _frames; }
  // One line: the frames played and the screens and stages they reached.
  std::string Report() const;

 protected:
  void Produce(double now, engine::FrameInput& frame) override;

 private:
  enum class Gesture { ChildsTouch, Tap, Hold, Drag, Fingers, Anywhere, Back };

  void StartGesture();
  bool Idle() const;
  // A point on something touchable now, or anywhere on the screen when nothing is.
  glm::vec2 TouchablePoint();
  glm::vec2 AnyPoint();
  TouchGoal MakeGoal(TouchGoal::Kind kind, glm::vec2 from);
  void Play(const TouchGoal& goal, int finger);
  bool BackWouldQuit() const;

  engine::Scene& _scene;
  SceneGoals _goals;
  std::mt19937_64 _random;
  engine::TouchFrameBuilder _builder;
  std::array<GoalStroke, kFingers> _fingers;
  std::vector<glm::vec2> _targets;  // kept between frames for its storage
  std::set<std::string> _visited;  // flow states and stage hosts seen
  int _pauseFrames = 0;
  long long _frames = 0;
};
