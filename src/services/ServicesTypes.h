#pragma once

// Registers the sound, particle and render-layer components under the names content files give
// them.
void RegisterServicesTypes();
