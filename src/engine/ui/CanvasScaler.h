#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Lays a root canvas out at a reference resolution and scales it to fit the screen with its
// aspect kept: the canvas is as large as it can be inside the screen, centred, and the rest of
// the screen is left as bars.
class CanvasScaler : public Component {
 public:
  static constexpr const char* kTypeName = "CanvasScaler";
  static void Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("_referenceResolution", &CanvasScaler::_referenceResolution);
  }

  const glm::vec2& ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(const glm::vec2& resolution);

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFactor(const glm::vec2& screenSize) const {
    return FitScale(_referenceResolution, screenSize);
  }
  // The same for a canvas of any reference size.
  static float FitScale(const glm::vec2& referenceResolution, const glm::vec2& screenSize);
  static constexpr glm::vec2 kDefaultReferenceResolution{1920.0f, 1080.0f};

 protected:
  void Awake() override;

 private:
  glm::vec2 _referenceResolution = kDefaultReferenceResolution;
};

}  // namespace engine
