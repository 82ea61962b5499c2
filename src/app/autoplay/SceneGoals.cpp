/*
 * Finds the next touch an automated player should make and sums up where the game stands. Next
 * lists the enabled components of the active objects, walks that list backwards and takes the
 * first touch goal whose point the event system's ray cast reaches. The list, the ray cast hits
 * and the refusal text are members that later calls overwrite. The state queries read the flow,
 * the cover and the UI manager afresh on each call, and Fingerprint folds several of them into one
 * number.
 */
#include "app/autoplay/SceneGoals.h"

#include <functional>

#include "app/GameFlow.h"
#include "app/MainGameStateMachine.h"
#include "app/autoplay/GoalStroke.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "modes/CulturalRelic.h"
#include "modes/CulturalRelicCenter.h"
#include "modes/GameMode.h"
#include "modes/GamePlayScene.h"
#include "modes/GameScene.h"
#include "modes/TransitionScene.h"
#include "persistence/User.h"
#include "shell/GamePlayStatics.h"
#include "shell/UIManager.h"

namespace {

// Parents go in before their children and earlier siblings before later ones, so reading the list
// backwards meets the deepest, last-placed objects first. An inactive object cuts off its whole
// subtree; a disabled component is left out, but the children of its object are still visited.
void Collect(const engine::Object& object, std::vector<engine::Component*>& out) {
  if (!object.ActiveSelf()) return;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    engine::Component& component = object.ComponentAt(i);
    if (component.Enabled()) out.push_back(&component);
  }
  for (const auto& child : object.Children()) Collect(*child, out);
}

const TransitionScene* Cover() {
  const UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  return ui ? ui->Controller<TransitionScene>("TransitionScene") : nullptr;
}

// Each value is folded into the running hash, so the result depends on the order of the calls as
// well as on the values.
void Mix(unsigned long long& hash, unsigned long long value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

int ActiveObjectsUnder(const engine::Object& object) {
  if (!object.ActiveSelf()) return 0;
  int count = 1;
  for (const auto& child : object.Children()) count += ActiveObjectsUnder(*child);
  return count;
}

}  // namespace

void SceneGoals::CollectShownComponents() {
  _shown.clear();
  for (const auto& root : _scene.Roots()) Collect(*root, _shown);
}

// When this returns false, found may still hold a candidate that was turned down: goal and owner
// are written before the ray cast decides.
bool SceneGoals::Next(Found* found, float jitter, std::mt19937_64& random,
                      const std::function<bool(const engine::Component&)>& leaving) {
  _refusal.clear();
  if (TransitionBusy()) {
    _refusal = "the cover is running";
    return false;
  }
  CollectShownComponents();
  for (auto it = _shown.rbegin(); it != _shown.rend(); ++it) {
    const auto* goals = dynamic_cast<const ITouchGoals*>(*it);
    if (!goals) continue;
    // A stage that is not playable ends the search instead of being skipped, so nothing beneath a
    // frozen stage gets touched.
    if (const auto* stage = dynamic_cast<const GamePlayScene*>(*it); stage && !stage->IsPlayable()) {
      _refusal = (*it)->GetObject().Name() + " is not playable yet";
      return false;
    }
    TouchGoal goal;
    // A component to be left is asked for its leaving touch first; if it has none, its ordinary
    // goal is used. A goal without points is passed over, since points[0] is read below.
    const bool leaves = leaving && leaving(**it) && goals->LeaveTouchGoal(goal);
    if ((!leaves && !goals->NextTouchGoal(goal)) || goal.pointCount == 0) continue;
    found->goal = goal;
    found->owner = *it;
    const glm::vec2 exact = goal.points[0];
    const glm::vec2 shifted = GoalStroke::Jitter(exact, jitter, random);
    // A goal that names no expected object is taken at the jittered point without a ray cast.
    if (!goal.expected || RayHits(shifted, *goal.expected)) {
      found->firstPoint = shifted;
      return true;
    }
    // Near the edge of a small target the jitter can push the point off it, so the exact point
    // gets a second try.
    if (RayHits(exact, *goal.expected)) {
      found->firstPoint = exact;
      return true;
    }
    // Not reachable now (covered, or scrolled off the screen): what lies below may offer a
    // touch that is; the first refusal names the stuck place if none does.
    const engine::Object* top = TopHit(exact);
    if (_refusal.empty())
      _refusal = (*it)->GetObject().Name() + " asks for " + goal.expected->Name() + ", but " +
                 (top ? top->Name() + " covers it" : std::string("nothing is hit there"));
  }
  if (_refusal.empty()) _refusal = "nothing shown has a touch to offer";
  return false;
}

// Without an event system nothing is hit, so every goal that names an expected object is refused.
engine::Object* SceneGoals::TopHit(glm::vec2 screenPoint) {
  const engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return nullptr;
  events->RaycastAll(screenPoint, _hits);
  return _hits.empty() ? nullptr : _hits.front().object;
}

// Walks up from the object hit, so a hit on a label inside a button counts as reaching the button.
bool SceneGoals::RayHits(glm::vec2 screenPoint, const engine::Object& expected) {
  for (const engine::Object* hit = TopHit(screenPoint); hit; hit = hit->Parent()) {
    if (hit == &expected) return true;
  }
  return false;
}

std::string SceneGoals::FlowState() const {
  auto* root = _scene.FindObjectOfType<Wayfarer::MainGameStateMachine>();
  return root ? root->Flow().GetCurStateName() : "";
}

bool SceneGoals::TransitionBusy() const {
  const TransitionScene* cover = Cover();
  return cover && cover->IsBusy();
}

std::string SceneGoals::States() const {
  std::string text = "flow " + (FlowState().empty() ? std::string("none") : FlowState());
  auto* root = _scene.FindObjectOfType<Wayfarer::MainGameStateMachine>();
  if (GameMode* mode = root ? root->Flow().CurrentGameMode() : nullptr)
    text += ", mode " + mode->GetCurStateName();
  if (const TransitionScene* cover = Cover(); cover && cover->IsBusy())
    text += ", transition stage " + std::to_string(static_cast<int>(cover->Stage()));
  return text;
}

std::string SceneGoals::Screens() const {
  const UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  if (!ui) return "none";
  std::string text;
  for (const UIController* controller : ui->ActiveControllers()) {
    if (!text.empty()) text += ", ";
    text += controller->GetObject().Name();
  }
  return text.empty() ? "none" : text;
}

std::string SceneGoals::Stage() const {
  const UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  if (!ui) return "none";
  std::string text;
  for (const UIController* controller : ui->ActiveControllers()) {
    const auto* host = dynamic_cast<const GameScene*>(controller);
    const GamePlayScene* stage = host ? host->Scene() : nullptr;
    if (!stage) continue;
    if (!text.empty()) text += "; ";
    text += host->GetObject().Name() + "/" + stage->GetObject().Name() +
            (stage->IsPlayable() ? ", playable" : ", frozen");
  }
  return text.empty() ? "none" : text;
}

int SceneGoals::RelicsRestored() const {
  const User* user = GamePlayStatics::CurrentUser();
  const int count = RelicCount();
  int restored = 0;
  // Ids run from 0 to count - 1. Without a user the loop never starts, and without a catalogue the
  // count is 0; both give 0.
  for (int id = 0; user && id < count; ++id) restored += user->IsCulturalRelicUnlocked(id) ? 1 : 0;
  return restored;
}

int SceneGoals::RelicCount() const {
  const auto* catalogue = Tessel::MonoSingleton<CulturalRelicCenter>::IfExists();
  return catalogue ? catalogue->GetCulturalRelicsCount() : 0;
}

// Object addresses go into the hash, so values can be compared only within one run. A found that
// is passed must come from a Next that returned true, as its owner and first point are read.
unsigned long long SceneGoals::Fingerprint(const Found* found) const {
  unsigned long long hash = 0;
  const std::hash<std::string> text;
  Mix(hash, text(States()));
  Mix(hash, text(Screens()));
  Mix(hash, static_cast<unsigned long long>(RelicsRestored()));
  if (!found) return hash;
  Mix(hash, reinterpret_cast<std::uintptr_t>(found->owner));
  // Counting the active objects under the owner makes a piece that appears or vanishes there
  // change the number, even when the goal stays put.
  Mix(hash, static_cast<unsigned long long>(ActiveObjectsUnder(found->owner->GetObject())));
  Mix(hash, static_cast<unsigned long long>(found->goal.kind));
  Mix(hash, reinterpret_cast<std::uintptr_t>(found->goal.expected));
  // Where the goal lies, coarsely: the same target a few pixels away is the same goal.
  Mix(hash, static_cast<unsigned long long>(static_cast<long long>(found->goal.points[0].x / 40)));
  // The cast drops the fraction: y from 80 to just under 120 gives 2, and 120 gives 3.
  Mix(hash, static_cast<unsigned long long>(static_cast<long long>(found->goal.points[0].y / 40)));
  return hash;
}
