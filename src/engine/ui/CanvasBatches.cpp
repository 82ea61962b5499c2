/*
 * Flattens a scene's object tree into batches of graphics, one per root canvas or nested canvas
 * that overrides sorting, and answers point queries against them. Collect walks the tree through
 * Visit, which calls Open when a canvas starts a batch, then sorts indices rather than the
 * batches, so the batch numbers keep meaning tree order. Raycast walks that sorted result
 * backwards, so it needs a Collect made since the scene last changed.
 */
#include "engine/ui/CanvasBatches.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

ClipRect ScreenBounds(const RectTransform& rect, const UICamera& camera) {
  // The bounds start inside out, so the first corner sets both. The result is upright whatever the
  // mask's rotation: screen corners (5, 0), (10, 5), (5, 10) and (0, 5) give a clip from (0, 0) to
  // (10, 10).
  glm::vec2 low(1e30f), high(-1e30f);
  for (const glm::vec3& corner : rect.GetWorldCorners()) {
    glm::vec2 screen = camera.WorldToScreenPoint(corner);
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return ClipRect::Of(low, high);
}

}  // namespace

void CanvasBatches::Collect(const Scene& scene) {
  // Emptying only the item lists keeps their storage for reuse; the batches themselves are never
  // removed.
  for (size_t i = 0; i < _used; ++i) _batches[i].items.clear();
  _used = 0;
  for (const auto& root : scene.Roots()) Visit(*root, -1, {});
  _order.resize(_used);
  for (uint32_t i = 0; i < _order.size(); ++i) _order[i] = i;
  // Ties broken by tree order: a sort that needs no buffer and still keeps it stable.
  std::sort(_order.begin(), _order.end(), [this](uint32_t a, uint32_t b) {
    const CanvasBatch& first = _batches[a];
    const CanvasBatch& second = _batches[b];
    if (first.layer != second.layer) return first.layer < second.layer;
    if (first.order != second.order) return first.order < second.order;
    return a < b;
  });
}

void CanvasBatches::Visit(Object& object, int batch, const ClipRect& clip) {
  if (!object.ActiveSelf()) return;
  // One look at each component (the transform, always first, is none of these): a cast is
  // most of what collecting costs.
  Canvas* canvas = nullptr;
  RectMask* mask = nullptr;
  bool hasGraphic = false;
  for (size_t i = 1; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (dynamic_cast<Graphic*>(&component)) {
      hasGraphic = true;
    } else if (auto* found = dynamic_cast<Canvas*>(&component)) {
      if (!canvas) canvas = found;
    } else if (!mask) {
      mask = dynamic_cast<RectMask*>(&component);
    }
  }
  if (canvas) {
    // A disabled canvas hides its whole subtree, nested canvases included.
    if (!canvas->Enabled()) return;
    if (batch < 0 || canvas->OverrideSorting()) batch = Open(*canvas, batch);
  }
  if (batch < 0) {
    // Not under a canvas yet: nothing here is drawn, but a canvas may lie deeper.
    for (const auto& child : object.Children()) Visit(*child, batch, clip);
    return;
  }
  // Only a root canvas's own object arrives without an active clip; it takes the view rectangle
  // that Open has just stored.
  ClipRect here = clip.active ? clip : _rootClip;
  for (size_t i = 1; hasGraphic && i < object.ComponentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
    if (graphic && graphic->Enabled()) _batches[batch].items.push_back({graphic, here});
  }
  // The mask narrows the clip for the children only; graphics on its own object were stored with
  // the wider one.
  ClipRect inner = here;
  if (mask && mask->Enabled()) {
    if (auto* rect = RectTransform::Of(object.GetTransform())) {
      inner = here.Intersect(ScreenBounds(*rect, _batches[batch].camera));
    }
  }
  for (const auto& child : object.Children()) Visit(*child, batch, inner);
}

int CanvasBatches::Open(Canvas& canvas, int parent) {
  // Growing can move the batches, so it comes before the reference is taken, and callers pass
  // batches by number.
  if (_used == _batches.size()) _batches.emplace_back();
  CanvasBatch& batch = _batches[_used];
  batch.canvas = &canvas;
  batch.layer = canvas.SortingLayerValue();
  batch.order = canvas.SortingOrder();
  if (parent < 0) {
    batch.camera = canvas.Camera();
    const Rect& view = batch.camera.Viewport();
    _rootClip = ClipRect::Of(view.Min(), view.Max());
  } else {
    batch.camera = _batches[parent].camera;
  }
  return static_cast<int>(_used++);
}

void CanvasBatches::Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const {
  out.clear();
  // Collection only takes active objects and enabled graphics, so they need no second look.
  for (size_t index = Count(); index-- > 0;) {
    const CanvasBatch& batch = (*this)[index];
    for (auto item = batch.items.rbegin(); item != batch.items.rend(); ++item) {
      Graphic& graphic = *item->graphic;
      if (!graphic.RaycastTarget()) continue;
      if (!item->clip.Contains(screenPoint)) continue;
      if (!graphic.HitTest(screenPoint, batch.camera)) continue;
      RaycastResult& hit = out.emplace_back();
      hit.object = &graphic.GetObject();
      hit.graphic = &graphic;
      hit.canvas = batch.canvas;
      hit.screenPosition = screenPoint;
      // The hit is already in out, so the topmost gets depth 0 and the next one 1.
      hit.depth = static_cast<int>(out.size()) - 1;
      hit.camera = batch.camera;
    }
  }
}

}  // namespace engine
