#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The tints a control lays over its picture in each state.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  static void Describe(TypeBuilder<ColorBlock>& type) {
    type.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor);
  }
};

// A control the finger can press. While not interactable it ignores the finger (it still
// covers what lies below it). With the colour-tint transition its target picture shows
// whether it is pressed or disabled.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  static constexpr const char* kTypeName = "Selectable";
  static void Describe(TypeBuilder<Selectable>& type) {
    type.Field("_interactable", &Selectable::_interactable)
        .Field("_transition", &Selectable::_transition)
        .Field("_colors", &Selectable::_colors)
        .Field("_targetGraphic", &Selectable::_targetGraphic);
  }

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Interactable, enabled and active.
  bool IsInteractable() const { return _interactable && IsActiveAndEnabled(); }

  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition transition);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  // The picture the tint goes on; its own object's picture when none is set.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  State CurrentState() const;

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ApplyState();

 private:
  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  ColorBlock _colors;
  Ref<Graphic> _targetGraphic;

  bool _pressed = false;
  bool _inside = false;
};

}  // namespace engine
