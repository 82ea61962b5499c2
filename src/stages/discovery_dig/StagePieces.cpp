#include "stages/discovery_dig/StagePieces.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

glm::vec2 ScreenCentreOf(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
  return engine::RectTransformUtility::WorldToScreenPoint(rect, middle);
}
