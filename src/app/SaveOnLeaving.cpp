/*
 * Registers a save action that looks up the data manager each time it runs, and saves nothing when
 * there is none.
 */
#include "app/SaveOnLeaving.h"

#include "engine/platform/AppLifecycle.h"
#include "framework/MonoSingleton.h"
#include "persistence/GameDataManager.h"

void InstallSaveOnLeaving() {
  engine::AppLifecycle::SetSaveAction([] {
    if (auto* data = Tessel::MonoSingleton<Tessel::GameDataManager>::IfExists()) data->Save();
  });
}
