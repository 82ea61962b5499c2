/*
 * Gives an element its default look and touch area: one quad over its rectangle and a hit test
 * against that same rectangle, both yielding nothing for an object without one.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/UICamera.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
  return RectTransform::Of(GetObject().GetTransform());
}

void Graphic::BuildQuads(std::vector<UIQuad>& out) {
  if (RectTransform* rect = GetRectTransform()) out.push_back(UIQuad::Of(rect->GetRect()));
}

bool Graphic::HitTest(const glm::vec2& screenPoint, const UICamera& camera) const {
  RectTransform* rect = GetRectTransform();
  if (!rect) return false;
  std::optional<glm::vec2> local = camera.ScreenPointToLocalOnPlane(*rect, screenPoint);
  if (!local) return false;
  Rect bounds = rect->GetRect();
  // All four edges count as inside, so elements that share an edge both report a hit.
  return local->x >= bounds.x && local->x <= bounds.x + bounds.width && local->y >= bounds.y &&
         local->y <= bounds.y + bounds.height;
}

}  // namespace engine
