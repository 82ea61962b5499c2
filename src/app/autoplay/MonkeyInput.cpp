/*
 * Makes random touch input, one frame per call of Produce. Once all fingers are idle and a random
 * pause has run out, StartGesture draws a weighted gesture and starts one or more strokes. Every
 * finger then steps into the shared builder, which builds the frame. All random choices draw from
 * _random, so adding, dropping or reordering a draw changes how a given seed plays. The places
 * seen on the way are kept for Report.
 */
#include "app/autoplay/MonkeyInput.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/TouchGoalPoints.h"

namespace {

// Buttons and other controls count twice as much as plain ray-cast targets.
void CollectTargets(const engine::Object& object, std::vector<glm::vec2>& out) {
  // An inactive object hides its whole subtree, so its children are not visited either.
  if (!object.ActiveSelf()) return;
  bool control = false, target = false;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    engine::Component& component = object.ComponentAt(i);
    if (auto* selectable = dynamic_cast<engine::Selectable*>(&component))
      control = control || selectable->IsInteractable();
    if (auto* graphic = dynamic_cast<engine::Graphic*>(&component))
      target = target || (graphic->Enabled() && graphic->RaycastTarget());
  }
  glm::vec2 centre{0, 0};
  if ((control || target) && TouchGoalPoints::ScreenCentre(object, &centre) &&
      TouchGoalPoints::OnScreen(centre, 0.0f)) {
    out.push_back(centre);
    // The second entry doubles the chance in TouchablePoint's even draw: with one button and two
    // plain targets the button holds two of four entries.
    if (control) out.push_back(centre);
  }
  for (const auto& child : object.Children()) CollectTargets(*child, out);
}

}  // namespace

MonkeyInput::MonkeyInput(engine::Scene& scene, std::uint64_t seed)
    : _scene(scene), _goals(scene), _random(seed ^ 0x6d6f6e6b6579ULL) {}

bool MonkeyInput::Idle() const {
  return std::none_of(_fingers.begin(), _fingers.end(),
                      [](const GoalStroke& finger) { return finger.Busy(); });
}

void MonkeyInput::Produce(double now, engine::FrameInput& frame) {
  // Counting first makes the samples below fall on frames 1, 16, 31 and so on, so even a very
  // short run records where it was.
  ++_frames;
  // A few times a second is enough to see where the run has been.
  if (_frames % 15 == 1) {
    _visited.insert(_goals.FlowState());
    const std::string stage = _goals.Stage();
    // Only the host's name is kept: "DigScene/dig-jungle(Clone), playable" is stored as
    // "DigScene".
    if (stage != "none") _visited.insert(stage.substr(0, stage.find('/')));
  }
  // Waiting for every finger keeps StartGesture from overwriting a stroke whose finger is still
  // down.
  if (Idle()) {
    if (_pauseFrames > 0) {
      --_pauseFrames;
    } else {
      StartGesture();
      // The pause, 0 to 15 frames, is drawn now but counts down only in idle frames, so it follows
      // the gesture.
      _pauseFrames = static_cast<int>(_random() % 16);
    }
  }
  // Stepping after StartGesture sends a new gesture's Down in this same frame.
  for (GoalStroke& finger : _fingers) finger.Step(_builder);
  _builder.BuildFrame(now, frame);
}

glm::vec2 MonkeyInput::AnyPoint() {
  const glm::vec2 screen = engine::Canvas::ScreenSize();
  std::uniform_real_distribution<float> x(0.0f, screen.x), y(0.0f, screen.y);
  // Values in braces are evaluated left to right, so x is drawn before y whatever the compiler; a
  // seed's replay depends on that.
  return {x(_random), y(_random)};
}

glm::vec2 MonkeyInput::TouchablePoint() {
  _targets.clear();
  for (const auto& root : _scene.Roots()) CollectTargets(*root, _targets);
  if (_targets.empty()) return AnyPoint();
  return GoalStroke::Jitter(_targets[_random() % _targets.size()], 40.0f, _random);
}

TouchGoal MonkeyInput::MakeGoal(TouchGoal::Kind kind, glm::vec2 from) {
  TouchGoal goal;
  goal.kind = kind;
  goal.Add(from);
  std::uniform_real_distribution<float> seconds(0.05f, 0.6f);
  // A hold lasts 0.15 to 1.8 s. For a stroke, holdSeconds is the time of each leg instead, 0.05 to
  // 0.6 s.
  if (kind == TouchGoal::Kind::Hold) goal.holdSeconds = seconds(_random) * 3.0f;
  if (kind == TouchGoal::Kind::Stroke) {
    const int more = 1 + static_cast<int>(_random() % 4);
    for (int i = 0; i < more; ++i) goal.Add(_random() % 2 ? TouchablePoint() : AnyPoint());
    goal.holdSeconds = seconds(_random);
  }
  return goal;
}

void MonkeyInput::Play(const TouchGoal& goal, int finger) {
  // The goal's own first point is passed on, so it gets no second shift; Start shifts only the
  // later ones.
  _fingers[finger].Start(goal, goal.points[0], finger, _random);
}

bool MonkeyInput::BackWouldQuit() const {
  // On the title screen the back key leaves the game, which would end the run, not test it.
  const std::string flow = _goals.FlowState();
  return flow.empty() || flow == "startscreen" || flow == "checkscreen";
}

void MonkeyInput::StartGesture() {
  // Weights of ChildsTouch, Tap, Hold, Drag, Fingers, Anywhere, Back.
  static constexpr int kWeights[] = {30, 25, 10, 15, 12, 5, 3};
  int total = 0;
  for (int weight : kWeights) total += weight;
  // The weights add up to 100. A pick of 60 loses 30, then 25, and the 5 left is below 10, which
  // gives Hold. The table must keep the order of Gesture, because its index is cast to that type.
  int pick = static_cast<int>(_random() % total);
  int gesture = 0;
  while (pick >= kWeights[gesture]) pick -= kWeights[gesture++];
  switch (static_cast<Gesture>(gesture)) {
    case Gesture::ChildsTouch: {
      SceneGoals::Found found;
      // When the scene has no touch to offer, as while the cover runs, a random tap takes the
      // turn.
      if (_goals.Next(&found, GoalStroke::kTapJitter, _random)) {
        _fingers[0].Start(found.goal, found.firstPoint, 0, _random);
      } else {
        Play(MakeGoal(TouchGoal::Kind::Tap, TouchablePoint()), 0);
      }
      break;
    }
    case Gesture::Tap:
      Play(MakeGoal(TouchGoal::Kind::Tap, TouchablePoint()), 0);
      break;
    case Gesture::Hold:
      Play(MakeGoal(TouchGoal::Kind::Hold, TouchablePoint()), 0);
      break;
    case Gesture::Drag:
      Play(MakeGoal(TouchGoal::Kind::Stroke, TouchablePoint()), 0);
      break;
    case Gesture::Fingers: {
      const int count = 2 + static_cast<int>(_random() % (kFingers - 1));
      for (int finger = 0; finger < count; ++finger) {
        // Each finger draws its own kind, so they may lift at different times; the next gesture
        // waits for the last. The cast needs the kinds to be numbered 0 to 2.
        const auto kind = static_cast<TouchGoal::Kind>(_random() % 3);
        Play(MakeGoal(kind, _random() % 2 ? TouchablePoint() : AnyPoint()), finger);
      }
      break;
    }
    case Gesture::Anywhere:
      Play(MakeGoal(TouchGoal::Kind::Tap, AnyPoint()), 0);
      break;
    case Gesture::Back:
      // No finger becomes busy here, so the pause starts counting in the next frame.
      if (!BackWouldQuit()) _builder.Push({engine::InputEvent::Kind::Back, 0, {0, 0}});
      break;
  }
}

std::string MonkeyInput::Report() const {
  std::string visited;
  for (const std::string& place : _visited) {
    // Produce stores the flow state even when it is empty, so the blank entry is skipped here. The
    // set is sorted: places come out in alphabetical order, not in the order visited.
    if (place.empty()) continue;
    visited += (visited.empty() ? "" : ", ") + place;
  }
  return "monkey: " + std::to_string(_frames) + " frames; visited " +
         (visited.empty() ? std::string("nothing") : visited);
}
