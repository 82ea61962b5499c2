#include "engine/platform/InternetReachability.h"

#if defined(__ANDROID__) && __ANDROID_API__ < 24
// Bionic has getifaddrs from API level 24 (Android 7.0), the recipe's minSdk (docs/android.md).
#error "Build for Android API level 24 or later (ANDROID_PLATFORM=android-24)"
#endif

#if defined(__unix__) || defined(__APPLE__)
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace engine {

bool AnyNetworkInterfaceUp() {
#if defined(__unix__) || defined(__APPLE__)
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // An interface may be listed without an address, and reading its family would then dereference
    // null.
    if (!entry->ifa_addr) continue;
    int family = entry->ifa_addr->sa_family;
    unsigned flags = entry->ifa_flags;
    found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
            (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
#else
  return true;  // no local check here: the build setting decides
#endif
}

}  // namespace engine
