#include "engine/platform/PersistentStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void PersistentStorage::Flush() {
#ifdef __EMSCRIPTEN__
  // The page's storage script copies the data folder to IndexedDB (one copy at a time; a
  // write during a copy is followed by another). Without the page (a test under node) there
  // is nothing to hand it to.
  EM_ASM({
    if (Module['relicyardFlushStorage']) Module['relicyardFlushStorage']();
  });
#endif
}

}  // namespace engine
