/*
 * Bobs a set of tools during the hold by reading each one's local height from a curve. Init fixes
 * the count and the phase step and shows the first tool's parent, OnUpdate moves the tools, and
 * OnEnd sets their height back to 0 and hides that parent again.
 */
#include "modes/TransitionSceneDigClean.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "modes/TransitionFade.h"

void TransitionSceneDigClean::Describe(engine::TypeBuilder<TransitionSceneDigClean>& type) {
  type.Field("_tools", &TransitionSceneDigClean::_tools)
      .Field("_animationCurve", &TransitionSceneDigClean::_animationCurve);
}

engine::Object* TransitionSceneDigClean::Container() const {
  if (_tools.empty() || !_tools.front()) return nullptr;
  return _tools.front()->Parent();
}

void TransitionSceneDigClean::PlaceTools(float time) {
  for (int i = 0; i < _count; ++i) {
    engine::Object* tool = _tools[static_cast<size_t>(i)].Get();
    if (!tool) continue;
    glm::vec3 position = tool->GetTransform().LocalPosition();
    // Tools are spread evenly over one unit of curve time: with four, _dx is 0.25 and they read
    // the curve at time plus 0, 0.25, 0.5 and 0.75.
    position.y = _animationCurve.Evaluate(time + static_cast<float>(i) * _dx);
    tool->GetTransform().SetLocalPosition(position);
  }
}

void TransitionSceneDigClean::Init(float) {
  _count = static_cast<int>(_tools.size());
  // No tools: nothing bobs (and there is no phase to divide).
  _dx = _count > 0 ? 1.0f / static_cast<float>(_count) : 0.0f;
  _timer = 0.0f;
  PlaceTools(0.0f);
  if (engine::Object* container = Container()) container->SetActive(true);
}

void TransitionSceneDigClean::OnUpdate(float time) {
  // Placed before the clock moves, so the first frame of the hold repeats the pose Init set at
  // time 0.
  PlaceTools(_timer);
  _timer += time;
}

void TransitionSceneDigClean::OnEnd() {
  for (const auto& tool : _tools) {
    if (!tool) continue;
    glm::vec3 position = tool->GetTransform().LocalPosition();
    position.y = 0.0f;
    tool->GetTransform().SetLocalPosition(position);
  }
  _timer = 0.0f;
  if (engine::Object* container = Container()) container->SetActive(false);
}

void TransitionSceneDigClean::Fade(float alpha) {
  for (const auto& tool : _tools) FadeFirstImage(tool.Get(), alpha);
}
