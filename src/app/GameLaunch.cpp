/*
 * Prepares the settings, types, asset folders and window options, then starts the runtime, loads
 * the root scene and enters the frame loop. A failed step ends the launch with exit code 1.
 */
#include "app/GameLaunch.h"

#include <memory>

#include "app/AppTypes.h"
#include "app/SaveOnLeaving.h"
#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/CacheFolder.h"
#include "engine/platform/ProgramFolder.h"
#include "engine/platform/RasterCache.h"
#include "engine/render/FontLibrary.h"

int LaunchGame(engine::RuntimeOptions options, std::string* error) {
  const std::string content = engine::ProgramFolder() + "content";
  auto settings = engine::BuildSettings::LoadFromFile(engine::BuildSettings::DefaultPath(), error);
  if (!settings) return 1;
  engine::BuildSettings::Install(*settings);
  RegisterAllTypes();
  engine::AssetCache::Shared().SetRoot(content);
  // The picture store is optional: with an empty folder name the launch simply goes on without
  // one.
  if (std::string folder = engine::UserCacheFolder(settings->productName); !folder.empty()) {
    engine::AssetCache::Shared().SetPictureStore(std::make_shared<engine::RasterCache>(folder));
  }
  engine::FontLibrary::Shared().UseFolder(content + "/fonts");
  // The options are completed before the runtime is constructed from them.
  options.windowTitle = settings->productName;
  options.windowIcon = content + "/art/app/icon.svg";
  engine::Runtime runtime(options);
  if (!runtime.Start(error)) return 1;
  engine::ContentLoader loader(content);
  if (!loader.LoadScene("scenes/main.scene.json", runtime.GetScene())) {
    // The caller may pass no error string. Of several loading problems only the first is reported.
    if (error) {
      *error = loader.Problems().empty() ? "the root scene cannot be loaded"
                                         : loader.Problems().front().ToString();
    }
    return 1;
  }
  // Comes after the scene is loaded and before Run, which returns only when the loop ends.
  InstallSaveOnLeaving();
  return runtime.Run();
}
