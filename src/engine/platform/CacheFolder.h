#pragma once

#include <string>

namespace engine {

// The folder where this user's copies of things the program can make again (rasterised
// pictures) are kept: on the desktop $XDG_CACHE_HOME/<product> when that is an absolute path,
// else ~/.cache/<product>; on Android the application's cache directory. Empty when there is
// none, and then nothing is kept. Never the program's own folder, which an installed program
// cannot write.
std::string UserCacheFolder(const std::string& product);

// The desktop rule alone, from the environment's values (null or empty when unset).
std::string DesktopCacheFolder(const char* xdgCacheHome, const char* home,
                               const std::string& product);

}  // namespace engine
