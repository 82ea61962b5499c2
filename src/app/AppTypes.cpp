/*
 * Fills the engine's type registry so that content files can name the game's components.
 * RegisterAllTypes runs the engine's registration first and then RegisterAppTypes, which calls the
 * registration function of each library and afterwards enters a few types of its own one by one.
 */
#include "app/AppTypes.h"

#include "app/MainGameStateMachine.h"
#include "app/screens/ScreenTypes.h"
#include "app/store/StoreTypes.h"
#include "app/screens/ParentLock.h"
#include "app/screens/SettingScreen.h"
#include "app/screens/StartScreen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/EngineTypes.h"
#include "levelmap/LevelMapTypes.h"
#include "mascot/MascotTypes.h"
#include "modes/ModesTypes.h"
#include "museum/MuseumTypes.h"
#include "pieces/PiecesTypes.h"
#include "shell/ShellTypes.h"
#include "stages/clean_repair/CleanRepairTypes.h"
#include "stages/colouring/ColouringTypes.h"
#include "stages/discovery_dig/DiscoveryDigTypes.h"
#include "persistence/GameDataManager.h"
#include "persistence/UserData.h"
#include "services/ServicesTypes.h"

void RegisterAppTypes() {
  RegisterServicesTypes();
  RegisterShellTypes();
  RegisterPiecesTypes();
  RegisterModesTypes();
  RegisterLevelMapTypes();
  RegisterMascotTypes();
  RegisterDiscoveryDigTypes();
  RegisterCleanRepairTypes();
  RegisterColouringTypes();
  RegisterMuseumTypes();
  RegisterScreenTypes();
  RegisterStoreTypes();
  // The results of the Of calls below are dropped: they are made for their effect on the registry.
  // A new component needs a line here or in its library's function.
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<Tessel::GameDataManager>();
  registry.Of<UserData>();
  registry.Of<Wayfarer::MainGameStateMachine>();
  registry.Of<StartScreen>();
  registry.Of<SettingScreen>();
  registry.Of<ParentLock>();
}

void RegisterAllTypes() {
  engine::RegisterEngineTypes();
  RegisterAppTypes();
}
