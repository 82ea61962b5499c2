#pragma once

// Registers every component type of the application shell that content files name (the root,
// the UI manager and screens, the relic catalogue, the save-data components) and the sound,
// particle and render-layer services, under the names content files give them.
void RegisterAppTypes();

// Every type the game's content can name: the engine's, then each library's own registration.
// The program and the tests both call this, so a new library is registered in one place.
void RegisterAllTypes();
