#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A bar that shows a value from 0 to 1 as a fill: the fill rectangle is stretched over that
// share of its parent (or, when the fill's picture is a filled image, the picture is cut).
class Slider : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  static constexpr const char* kTypeName = "Slider";
  static void Describe(TypeBuilder<Slider>& type) {
    type.Field("_value", &Slider::_value)
        .Field("_direction", &Slider::_direction)
        .Field("_fillRect", &Slider::_fillRect);
  }

  float Value() const { return _value; }
  // Clamps to 0..1, shows it, and tells the listeners when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  UIEvent<float>& OnValueChanged() { return _onValueChanged; }

  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction);
  RectTransform* FillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* fill);

 protected:
  void OnEnable() override { ShowValue(); }

 private:
  void ShowValue();

  float _value = 0.0f;
  Direction _direction = Direction::LeftToRight;
  Ref<RectTransform> _fillRect;
  UIEvent<float> _onValueChanged;
};

}  // namespace engine
