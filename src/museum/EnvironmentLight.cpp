/*
 * Dims an image by a light ratio, starting from its authored opacity: with 0.8 stored, a ratio of
 * 0.25 gives an alpha of 0.6.
 */
#include "museum/EnvironmentLight.h"

#include <algorithm>

void EnvironmentLight::Fetch() {
  // A second reading would take an already dimmed alpha for the full one.
  if (_fetched) return;
  _image = GetComponent<engine::Image>();
  if (!_image) return;
  _intensity = _image->GetColor().a;
  _fetched = true;
}

void EnvironmentLight::LightChanged(float intensityRatio) {
  Fetch();
  engine::Image* image = _image.Get();
  if (!image) return;
  _tempColor = image->GetColor();
  _tempColor.a = (1.0f - std::clamp(intensityRatio, 0.0f, 1.0f)) * _intensity;
  image->SetColor(_tempColor);
}
