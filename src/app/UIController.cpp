#include "app/UIController.h"

#include "app/screens/ScreenRegistry.h"
#include "engine/core/Object.h"

void UIController::Init() { ScreenRegistry::Register(*this); }

void UIController::OnActive() { GetObject().SetActive(true); }

void UIController::OnDeactive() { GetObject().SetActive(false); }
