/*
 * Registers a controller with the UI manager, if there is one, and switches its object on or off.
 */
#include "shell/UIController.h"

#include "shell/UIManager.h"
#include "engine/core/Object.h"

void UIController::Init() {
  if (UIManager* manager = Tessel::MonoSingleton<UIManager>::Instance())
    manager->Regist(Name(), this);
}

void UIController::OnActive() { GetObject().SetActive(true); }

void UIController::OnDeactive() { GetObject().SetActive(false); }
