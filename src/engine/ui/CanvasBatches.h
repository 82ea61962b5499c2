#pragma once

#include <vector>

#include "engine/ui/ClipRect.h"
#include "engine/ui/UICamera.h"

namespace engine {

class Canvas;
class Graphic;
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
// Drawing and hit testing both read this, which keeps them in agreement.
std::vector<CanvasBatch> CollectCanvasBatches(const Scene& scene);

}  // namespace engine
