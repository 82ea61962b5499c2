#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/ClipRect.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UICamera.h"

namespace engine {

class Canvas;
class Graphic;
class Object;
class Scene;

// One element to draw, with the clip its masks give it.
struct CanvasItem {
  Graphic* graphic = nullptr;
  ClipRect clip;
};

// The elements drawn by one sorting canvas (a root canvas, or a nested one that overrides
// sorting), in tree order: parents before children, earlier siblings before later ones.
struct CanvasBatch {
  Canvas* canvas = nullptr;
  int layer = 0;
  int order = 0;
  UICamera camera;
  std::vector<CanvasItem> items;
};

// The active canvases of a scene cut into batches and put in drawing order: by layer, then by
// order; batches that tie keep tree order, so a nested canvas comes after the one it is in.
// Drawing and hit testing both read this, which keeps them in agreement. The buffers are kept
// from one collection to the next, so once they have grown to the scene's size collecting and
// casting rays allocate nothing. What it holds is valid until the scene changes.
class CanvasBatches {
 public:
  void Collect(const Scene& scene);

  size_t Count() const { return _order.size(); }
  // The index-th batch in drawing order (0 is drawn first, at the bottom).
  const CanvasBatch& operator[](size_t index) const { return _batches[_order[index]]; }

  // Every raycast target under the screen point, topmost first, into out (cleared first).
  void Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const;

 private:
  void Visit(Object& object, int batch, const ClipRect& clip);
  int Open(Canvas& canvas, int parent);

  std::vector<CanvasBatch> _batches;  // the first _used are this collection's, in tree order
  size_t _used = 0;
  std::vector<uint32_t> _order;  // indices into _batches in drawing order
  ClipRect _rootClip;
};

}  // namespace engine
