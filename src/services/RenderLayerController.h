#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "services/IRenderLayerItem.h"

// Gives a museum object depth: its own canvas is drawn in front of objects that stand higher on
// the screen, and above everything while the child drags it.
class RenderLayerController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RenderLayerController";

  // Takes the item and the canvas of the object (adding a canvas when there is none) and makes
  // the canvas keep its own drawing order.
  void Init();
  void OnUpdate() { UpdateRenderLayer(); }
  // Dragged: layer "UI". Otherwise layer "Default" and an order that grows as the object stands
  // lower: trunc(H / 2 - y), H the UI reference height, y the resting local y of an item or the
  // current local y of anything else.
  void UpdateRenderLayer();

  // Whether the canvas overrides its parent canvas's drawing order; while it does not, the
  // object is drawn in its parent's order whatever is set here.
  bool ControlState() const;
  void SetControlState(bool controlled);

  engine::Canvas* GetCanvas() const { return _canvas.Get(); }

  // The height of the UI's reference resolution above this object.
  float ReferenceHeight() const;

 private:
  engine::Ref<IRenderLayerItem> _interactiveItem;
  engine::Ref<engine::Canvas> _canvas;
};
