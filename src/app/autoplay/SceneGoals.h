#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/RaycastResult.h"
#include "shell/ITouchGoals.h"

namespace engine {
class Component;
class Object;
class Scene;
}  // namespace engine

// What a code-driven player reads off the running scene: the touch goal of the topmost shown
// screen or stage that has one, checked against the event system's ray cast, and where the game
// stands (for progress and for saying where a run got stuck).
class SceneGoals {
 public:
  struct Found {
    TouchGoal goal;
    glm::vec2 firstPoint{0, 0};  // where the finger goes down: jittered, and hitting the target
    const engine::Component* owner = nullptr;
  };

  explicit SceneGoals(engine::Scene& scene) : _scene(scene) {}

  // The goal to play now, asking the shown components from the top of the drawing order down;
  // false while the cover runs, the stage that answers is frozen, or nothing answers with a goal
  // that the ray cast at its point reaches (a covered or off-screen goal gives way to the next
  // component down). Jitter of up to jitter pixels is tried at
  // the first point, then the point itself.
  // leaving, when given, names the components the player is done with: those are asked for the
  // touch that leaves them first (ITouchGoals::LeaveTouchGoal).
  bool Next(Found* found, float jitter, std::mt19937_64& random,
            const std::function<bool(const engine::Component&)>& leaving = {});

  // Why the last Next found nothing, for the report of a stuck run.
  const std::string& LastRefusal() const { return _refusal; }

  // "flow <state>, mode <state>, transition <stage>": the states the game is in.
  std::string States() const;
  // The shown screens in activation order ("LevelScreen, StartScreen").
  std::string Screens() const;
  // The stage being played ("DigScene/dig-jungle(Clone), playable"), or "none".
  std::string Stage() const;
  // Relics restored in the current player's progress, and in the catalogue.
  int RelicsRestored() const;
  int RelicCount() const;
  // The flow's state ("levelscreen"), or "" without a root.
  std::string FlowState() const;
  bool TransitionBusy() const;

  // Whether the ray cast at the point reaches the object (or one of its children) first.
  bool RayHits(glm::vec2 screenPoint, const engine::Object& expected);
  // The first object under the point, or null.
  engine::Object* TopHit(glm::vec2 screenPoint);

  // A number that changes whenever the game has moved on in a way a player can tell: the flow's,
  // mode's and cover's states, the screens shown, the relics restored and the goal offered.
  unsigned long long Fingerprint(const Found* found) const;

 private:
  void CollectShownComponents();

  engine::Scene& _scene;
  std::vector<engine::Component*> _shown;  // kept between frames for its storage
  std::vector<engine::RaycastResult> _hits;
  std::string _refusal;
};
