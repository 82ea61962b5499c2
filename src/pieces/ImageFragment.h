#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Function.h"
#include "pieces/Dragable.h"
#include "pieces/DragableTarget.h"

// A picture the child carries with a finger: a relic fragment of the repair stage, which
// belongs on exactly one target (a decoy has none), or the relic picture the mascot carries to
// its place in the museum. Picked up, it keeps its held size; let go over its target, it tells
// its owner, who places it; let go anywhere else, it goes back to where it rested.
class ImageFragment : public Dragable, public engine::IDragHandler {
 public:
  static constexpr const char* kTypeName = "ImageFragment";
  static void Describe(engine::TypeBuilder<ImageFragment>& type) {
    type.Inherit<Dragable>()
        .Field("_target", &ImageFragment::_target)
        .Field("_localScale", &ImageFragment::_localScale);
  }

  // Picked up: where it is now becomes its resting place, and it takes its held size.
  void OnSelect() override;
  // Let go: over its target the owner is told (and places it); otherwise back to rest.
  void OnRelease() override;
  // Declared a drag receiver so that a drag begun on it is not handed on to a scroll view.
  void OnDrag(engine::PointerEventData&) override {}
  using Dragable::OnDrag;

  // Back to the resting place at its own size.
  void ResetPosition();
  // The size while held.
  void SetLocalScale(const glm::vec2& scale) { _localScale = scale; }
  // Called with the fragment when it is let go over its target; an empty one is ignored.
  void SetOnSelectedToPositionCallback(Tessel::Function<ImageFragment*> callback);

  // The place it belongs to; none for a decoy.
  DragableTarget* Target() const { return _target.Get(); }
  void SetTarget(DragableTarget* target) { _target = target; }

 private:
  engine::Ref<DragableTarget> _target;
  glm::vec2 _localScale{1.0f, 1.0f};
  Tessel::Function<ImageFragment*> _onSelectedToPositionCallback;
};
