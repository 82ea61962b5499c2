#pragma once

namespace engine {

// Registers every engine component type by name, so content files can name them before any
// code has added one.
void RegisterEngineTypes();

}  // namespace engine
