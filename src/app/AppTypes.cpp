#include "app/AppTypes.h"

#include "app/CulturalRelic.h"
#include "app/CulturalRelicCenter.h"
#include "app/GameInfo.h"
#include "app/LevelScreen.h"
#include "app/MainGameStateMachine.h"
#include "app/MuseumGamePlayScene.h"
#include "app/RoadmapCar.h"
#include "app/screens/ScreenTypes.h"
#include "app/store/StoreTypes.h"
#include "app/UIManager.h"
#include "app/screens/ParentLock.h"
#include "app/screens/SettingScreen.h"
#include "app/screens/StartScreen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/EngineTypes.h"
#include "persistence/GameDataManager.h"
#include "persistence/UserData.h"
#include "services/ServicesTypes.h"

void RegisterAppTypes() {
  RegisterServicesTypes();
  RegisterScreenTypes();
  RegisterStoreTypes();
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<Tessel::GameDataManager>();
  registry.Of<UserData>();
  registry.Of<Wayfarer::MainGameStateMachine>();
  registry.Of<UIManager>();
  registry.Of<UIController>();
  registry.Of<GameInfo>();
  registry.Of<CulturalRelic>();
  registry.Of<CulturalRelicCenter>();
  registry.Of<StartScreen>();
  registry.Of<LevelScreen>();
  registry.Of<RoadmapCar>();
  registry.Of<SettingScreen>();
  registry.Of<ParentLock>();
  registry.Of<MuseumGamePlayScene>();
}

void RegisterAllTypes() {
  engine::RegisterEngineTypes();
  RegisterAppTypes();
}
