/*
 * Converts between screen points and points on a UI rectangle's plane. The overloads without a
 * camera get one from CameraFor and then do the same work as with a given one. A failed conversion
 * returns false and leaves the output untouched; WorldToScreenPoint has no such signal and falls
 * back to a plain value.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

// The result holds its own copy of the camera as it is now, so ask again once the canvas may have
// changed.
std::optional<UICamera> RectTransformUtility::CameraFor(const Transform& inCanvas) {
  Canvas* canvas = inCanvas.GetObject().GetComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  return canvas->Camera();
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const glm::vec2& screenPoint,
                                                              const UICamera& camera,
                                                              glm::vec2* local) {
  std::optional<glm::vec2> point = camera.ScreenPointToLocalOnPlane(rect, screenPoint);
  if (!point) return false;
  // A null output is allowed, for callers that only ask whether the point exists.
  if (local) *local = *point;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const glm::vec2& screenPoint,
                                                              glm::vec2* local) {
  std::optional<UICamera> camera = CameraFor(rect);
  // The camera is only read once it is known to exist.
  return camera && ScreenPointToLocalPointInRectangle(rect, screenPoint, *camera, local);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const glm::vec2& screenPoint,
                                                              glm::vec3* world) {
  std::optional<UICamera> camera = CameraFor(rect);
  if (!camera) return false;
  std::optional<glm::vec3> point = camera->ScreenPointToWorldOnPlane(rect, screenPoint);
  if (!point) return false;
  if (world) *world = *point;
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        const glm::vec2& screenPoint) {
  glm::vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, &local)) return false;
  // The bounds are relative to the pivot, as is the local point: 100 wide with a pivot of 0.5 runs
  // from -50 to 50, edges included.
  Rect bounds = rect.GetRect();
  return local.x >= bounds.x && local.x <= bounds.x + bounds.width && local.y >= bounds.y &&
         local.y <= bounds.y + bounds.height;
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Transform& inCanvas,
                                                   const glm::vec3& world) {
  std::optional<UICamera> camera = CameraFor(inCanvas);
  // Outside a canvas the world x and y are returned as they are and z is dropped.
  return camera ? camera->WorldToScreenPoint(world) : glm::vec2(world);
}

}  // namespace engine
