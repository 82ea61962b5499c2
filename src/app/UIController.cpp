/*
 * Registers a controller with the UI manager under its name and shows or hides its object.
 */
#include "app/UIController.h"

#include "app/UIManager.h"
#include "engine/core/Object.h"

void UIController::Init() {
  if (UIManager* manager = Tessel::MonoSingleton<UIManager>::Instance())
    manager->Regist(Name(), this);
}

void UIController::OnActive() { GetObject().SetActive(true); }

void UIController::OnDeactive() { GetObject().SetActive(false); }
