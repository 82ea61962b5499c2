/*
 * Keeps a list of render-layer controllers and updates them in list order. Init fills the list
 * from the hierarchy and Register adds others later; because Init clears the list first, a
 * controller from elsewhere has to be registered after it.
 */
#include "services/RenderLayerManager.h"

#include "engine/core/Object.h"
#include "services/RenderLayerController.h"

RenderLayerManager::~RenderLayerManager() = default;

void RenderLayerManager::Init() {
  _list.clear();
  for (RenderLayerController* controller :
       GetObject().GetComponentsInChildren<RenderLayerController>()) {
    controller->Init();
    _list.emplace_back(controller);
  }
}

void RenderLayerManager::Register(RenderLayerController& controller) {
  for (const auto& entry : _list) {
    // A repeated registration stops here, so the controller is neither set up again nor ticked
    // twice a frame.
    if (entry.Get() == &controller) return;
  }
  controller.Init();
  _list.emplace_back(&controller);
}

void RenderLayerManager::OnUpdate() {
  for (const auto& entry : _list) {
    // An entry that no longer yields a controller is skipped but keeps its place in the list.
    if (RenderLayerController* controller = entry.Get()) controller->UpdateRenderLayer();
  }
}

std::vector<RenderLayerController*> RenderLayerManager::Controllers() const {
  std::vector<RenderLayerController*> result;
  for (const auto& entry : _list) {
    if (RenderLayerController* controller = entry.Get()) result.push_back(controller);
  }
  return result;
}
