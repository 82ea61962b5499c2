/*
 * Ties fixed strings to the component classes behind the start, settings and parental-gate
 * screens, in the one registry the engine shares.
 */
#include "app/screens/ScreenTypes.h"

#include "app/screens/HoldButton.h"
#include "app/screens/ParentLock.h"
#include "app/screens/ParentPageButton.h"
#include "app/screens/ParentPageScreen.h"
#include "app/screens/ParentsCorner.h"
#include "app/screens/SettingScreen.h"
#include "app/screens/StartScreen.h"
#include "engine/core/TypeRegistry.h"
#include "persistence/LocalizationBundle.h"
#include "persistence/TextTranslator.h"

// The strings are what content files refer to, so a class can be renamed in C++ alone, but a
// changed string no longer matches the content that uses it.
void RegisterScreenTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Register<StartScreen>("StartScreen");
  registry.Register<SettingScreen>("SettingScreen");
  registry.Register<ParentLock>("ParentLock");
  registry.Register<ParentPageScreen>("ParentPageScreen");
  registry.Register<ParentPageButton>("ParentPageButton");
  registry.Register<ParentsCorner>("ParentsCorner");
  registry.Register<HoldButton>("HoldButton");
  registry.Register<Tessel::LocalizationBundle>("LocalizationBundle");
  registry.Register<Tessel::TextTranslator>("TextTranslator");
}
