#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/core/RectTransform.h"

namespace engine {

// A scroll area: its content is dragged with the finger inside a viewport and glides on with
// a decelerating speed after the finger lets go. At the content's ends it stops (clamped) or
// stretches and springs back (elastic). A disabled area neither drags nor glides.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  static constexpr const char* kTypeName = "ScrollRect";
  static void Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("_content", &ScrollRect::_content)
        .Field("_viewport", &ScrollRect::_viewport)
        .Field("_horizontal", &ScrollRect::_horizontal)
        .Field("_vertical", &ScrollRect::_vertical)
        .Field("_movementType", &ScrollRect::_movementType)
        .Field("_elasticity", &ScrollRect::_elasticity)
        .Field("_inertia", &ScrollRect::_inertia)
        .Field("_decelerationRate", &ScrollRect::_decelerationRate);
  }

  ScrollRect() : Component(Tick::Update) {}

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  // The viewport; the area's own rectangle when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool value) { _horizontal = value; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool value) { _vertical = value; }
  MovementType GetMovementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool value) { _inertia = value; }
  // The share of speed kept after one second of gliding.
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }

  const glm::vec2& Velocity() const { return _velocity; }
  void StopMovement() { _velocity = glm::vec2(0.0f); }
  bool Dragging() const { return _dragging; }

  // 0 with the content's left end at the viewport's left, 1 with its right end at the right.
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float position);

  // One step of gliding and springing back; the engine calls it every frame.
  void Advance(float deltaTime);

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Bounds {
    glm::vec2 min{0}, max{0};
    glm::vec2 Size() const { return max - min; }
  };
  // The content's and the viewport's rectangles in the viewport's space.
  void UpdateBounds();
  // How far the content must move (after moving by delta) to be back inside its limits.
  glm::vec2 CalculateOffset(const glm::vec2& delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = false;
  MovementType _movementType = MovementType::Clamped;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;

  glm::vec2 _velocity{0.0f};
  bool _dragging = false;
  glm::vec2 _pointerStartLocal{0.0f};
  glm::vec2 _contentStartPosition{0.0f};
  glm::vec2 _previousPosition{0.0f};
  bool _hasPreviousPosition = false;
  Bounds _viewBounds;
  Bounds _contentBounds;
};

}  // namespace engine
