#pragma once

// Registers every component type of the application shell that content files name (the root,
// the UI manager and screens, the relic catalogue, the save-data components) and the sound,
// particle and render-layer services, under the names content files give them.
void RegisterAppTypes();
