#include "engine/platform/CacheFolder.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::string DesktopCacheFolder(const char* xdgCacheHome, const char* home,
                               const std::string& product) {
  if (product.empty() || product.find('/') != std::string::npos) return "";
  // A relative value is ignored, as the base directory rules ask.
  if (xdgCacheHome && xdgCacheHome[0] == '/') return std::string(xdgCacheHome) + "/" + product;
  if (home && home[0] == '/') return std::string(home) + "/.cache/" + product;
  return "";
}

std::string UserCacheFolder(const std::string& product) {
#if defined(__ANDROID__)
  // The internal storage path is the app's files/ directory; cache/ sits beside it and the
  // system empties it when space runs short.
  const char* files = SDL_AndroidGetInternalStoragePath();
  if (!files) return "";
  std::string folder = files;
  size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return "";
  return folder.substr(0, slash) + "/cache/pictures";
#elif defined(__EMSCRIPTEN__)
  // The browser build keeps nothing yet; a persistent file system mounted here would.
  (void)product;
  return "";
#else
  return DesktopCacheFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"), product);
#endif
}

}  // namespace engine
