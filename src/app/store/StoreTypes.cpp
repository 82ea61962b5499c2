/*
 * Enters the store manager and its kits in the shared type registry; content can name them only
 * after this.
 */
#include "app/store/StoreTypes.h"

#include "app/store/HMSSDK.h"
#include "app/store/NoneSDK.h"
#include "app/store/SDKManager.h"
#include "app/store/UCGAMESDK.h"
#include "engine/core/TypeRegistry.h"

void RegisterStoreTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<SDKManager>();
  registry.Of<HMSSDK>();
  registry.Of<UCGAMESDK>();
  registry.Of<NoneSDK>();
}
