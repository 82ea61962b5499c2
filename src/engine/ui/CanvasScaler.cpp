/*
 * Fits a canvas of a fixed reference size to the screen, laying the canvas on the same object out
 * again when that size is set or the scaler wakes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(const glm::vec2& resolution) {
  _referenceResolution = resolution;
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->RefreshLayout();
}

float CanvasScaler::FitScale(const glm::vec2& referenceResolution, const glm::vec2& screenSize) {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // The smaller ratio keeps both sides inside the screen.
  return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

void CanvasScaler::Awake() {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->RefreshLayout();
}

}  // namespace engine
