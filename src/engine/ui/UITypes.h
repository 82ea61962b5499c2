#pragma once

namespace engine {

// Registers the UI component types by name, so content files can name them before any code
// has added one.
void RegisterUITypes();

}  // namespace engine
