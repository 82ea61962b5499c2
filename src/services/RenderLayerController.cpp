/*
 * Orders one object's own canvas by how low the object stands. Init has to run first, because it
 * caches the item and the canvas that the other calls read; without a canvas those calls change
 * nothing. Each update then picks a layer, works out an order from the reference height and hands
 * the canvas to the item.
 */
#include "services/RenderLayerController.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SortingLayer.h"
#include "services/IRenderLayerItem.h"

void RenderLayerController::Init() {
  _interactiveItem = GetObject().GetComponent<IRenderLayerItem>();
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  if (!canvas) canvas = &GetObject().AddComponent<engine::Canvas>();
  _canvas = canvas;
  SetControlState(true);
}

bool RenderLayerController::ControlState() const {
  engine::Canvas* canvas = _canvas.Get();
  return canvas && canvas->OverrideSorting();
}

void RenderLayerController::SetControlState(bool controlled) {
  if (engine::Canvas* canvas = _canvas.Get()) canvas->SetOverrideSorting(controlled);
}

float RenderLayerController::ReferenceHeight() const {
  // The UI manager sits on the root canvas with its scaler; its reference resolution is the one.
  if (engine::Object* parent = GetObject().Parent()) {
    if (auto* rootCanvas = parent->GetComponentInParent<engine::Canvas>()) {
      engine::Canvas& root = rootCanvas->RootCanvas();
      if (auto* scaler = root.GetComponent<engine::CanvasScaler>()) {
        return scaler->ReferenceResolution().y;
      }
    }
  }
  // With no parent, no canvas above or no scaler on the root, a default-constructed scaler
  // supplies the height.
  return engine::CanvasScaler().ReferenceResolution().y;
}

void RenderLayerController::UpdateRenderLayer() {
  engine::Canvas* canvas = _canvas.Get();
  if (!canvas) return;
  IRenderLayerItem* item = _interactiveItem.Get();
  if (item && item->IsSelected()) {
    // This branch returns before the order is computed, so the last order stays unless the item
    // sets another.
    canvas->SetSortingLayerName(engine::SortingLayer::kUI);
    item->UpdateRenderLayer(*canvas);
    return;
  }
  canvas->SetSortingLayerName(engine::SortingLayer::kDefault);
  float y = item ? item->RestingLocalY() : GetTransform().LocalPosition().y;
  // With a reference height of 1080, y = 100 gives 440 and y = -200.7 gives 740.7, cut to 740, so
  // the lower object is drawn in front.
  canvas->SetSortingOrder(static_cast<int>(std::trunc(ReferenceHeight() * 0.5f - y)));
  // The item comes last so that it can still change the layer and order set above.
  if (item) item->UpdateRenderLayer(*canvas);
}
