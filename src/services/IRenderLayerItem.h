#pragma once

namespace engine {
class Canvas;
}

// What the render-layer controller asks of a museum item on its object (the interactive items
// implement it): whether the child is dragging it, where it rests, and its own layer work.
class IRenderLayerItem {
 public:
  virtual ~IRenderLayerItem() = default;
  // Being dragged by a finger.
  virtual bool IsSelected() const = 0;
  // The local y of the place the item rests at (not where a drag has taken it).
  virtual float RestingLocalY() const = 0;
  // The item's own work after the controller has set the canvas's layer and order.
  virtual void UpdateRenderLayer(engine::Canvas& canvas) = 0;
};
