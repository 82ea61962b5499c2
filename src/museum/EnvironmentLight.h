#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

// A darkness overlay: it fades out in proportion to the share of its lights that are on.
class EnvironmentLight : public engine::Component {
 public:
  static constexpr const char* kTypeName = "EnvironmentLight";

  // Opacity (1 - ratio) x the overlay's full opacity, its colour kept.
  void LightChanged(float intensityRatio);

  float FullOpacity() const { return _intensity; }
  engine::Image* GetImage() const { return _image.Get(); }

 protected:
  void OnEnable() override { Fetch(); }

 private:
  // Takes the overlay image and its authored opacity the first time: when the overlay first
  // becomes active, or at the first change of light if that comes earlier.
  void Fetch();

  float _intensity = 1.0f;
  engine::Color _tempColor;
  engine::Ref<engine::Image> _image;
  bool _fetched = false;
};
