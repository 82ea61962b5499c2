/*
 * Keeps a value within 0 to 1 and redraws the fill whenever the value, direction or fill rectangle
 * is set, or the component is enabled.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
  float previous = _value;
  SetValueWithoutNotify(value);
  // Compares after clamping, so SetValue(1.5) on a slider already at 1 stays silent.
  if (_value != previous) _onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = std::clamp(value, 0.0f, 1.0f);
  ShowValue();
}

void Slider::SetDirection(Direction direction) {
  _direction = direction;
  ShowValue();
}

void Slider::SetFillRect(RectTransform* fill) {
  _fillRect = fill;
  ShowValue();
}

void Slider::ShowValue() {
  RectTransform* fill = _fillRect.Get();
  if (!fill) return;
  Image* image = fill->GetObject().GetComponent<Image>();
  if (image && image->GetType() == Image::Type::Filled) {
    image->SetFillAmount(_value);
    return;
  }
  // Starts from the full parent and moves one edge. RightToLeft at 0.25 gives min.x 0.75 and max.x
  // 1, the right-hand quarter.
  glm::vec2 min(0.0f), max(1.0f);
  switch (_direction) {
    case Direction::LeftToRight:
      max.x = _value;
      break;
    case Direction::RightToLeft:
      min.x = 1.0f - _value;
      break;
    case Direction::BottomToTop:
      max.y = _value;
      break;
    case Direction::TopToBottom:
      min.y = 1.0f - _value;
      break;
  }
  fill->SetAnchorMin(min);
  fill->SetAnchorMax(max);
}

}  // namespace engine
