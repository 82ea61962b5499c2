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
  glm::vec2 low(1e30f), high(-1e30f);
  for (const glm::vec3& corner : rect.GetWorldCorners()) {
    glm::vec2 screen = camera.WorldToScreenPoint(corner);
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return ClipRect::Of(low, high);
}

class Collector {
 public:
  std::vector<CanvasBatch> batches;

  void Visit(Object& object, int batch, const ClipRect& clip) {
    if (!object.ActiveSelf()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
      if (!canvas->Enabled()) return;
      if (batch < 0 || canvas->OverrideSorting()) batch = Open(*canvas, batch);
    }
    if (batch < 0) {
      // Not under a canvas yet: nothing here is drawn, but a canvas may lie deeper.
      for (const auto& child : object.Children()) Visit(*child, batch, clip);
      return;
    }
    const ClipRect& root = _rootClip;
    ClipRect here = clip.active ? clip : root;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (graphic->Enabled()) batches[batch].items.push_back({graphic, here});
    }
    ClipRect inner = here;
    if (RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
      if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) {
        inner = here.Intersect(ScreenBounds(*rect, batches[batch].camera));
      }
    }
    for (const auto& child : object.Children()) Visit(*child, batch, inner);
  }

 private:
  int Open(Canvas& canvas, int parent) {
    CanvasBatch batch;
    batch.canvas = &canvas;
    batch.layer = canvas.SortingLayerValue();
    batch.order = canvas.SortingOrder();
    if (parent < 0) {
      batch.camera = canvas.Camera();
      const Rect& view = batch.camera.Viewport();
      _rootClip = ClipRect::Of(view.Min(), view.Max());
    } else {
      batch.camera = batches[parent].camera;
    }
    batches.push_back(std::move(batch));
    return static_cast<int>(batches.size()) - 1;
  }

  ClipRect _rootClip;
};

}  // namespace

std::vector<CanvasBatch> CollectCanvasBatches(const Scene& scene) {
  Collector collector;
  for (const auto& root : scene.Roots()) collector.Visit(*root, -1, {});
  std::stable_sort(collector.batches.begin(), collector.batches.end(),
                   [](const CanvasBatch& a, const CanvasBatch& b) {
                     if (a.layer != b.layer) return a.layer < b.layer;
                     return a.order < b.order;
                   });
  return std::move(collector.batches);
}

}  // namespace engine
