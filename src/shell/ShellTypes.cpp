/*
 * Makes UIManager, UIController and GameInfo known to the engine's type registry by asking for
 * each one's entry.
 */
#include "shell/ShellTypes.h"

#include "engine/core/TypeRegistry.h"
#include "shell/GameInfo.h"
#include "shell/UIManager.h"

void RegisterShellTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<UIManager>();
  registry.Of<UIController>();
  registry.Of<GameInfo>();
}
