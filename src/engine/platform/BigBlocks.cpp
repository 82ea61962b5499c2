#include "engine/platform/BigBlocks.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnBigBlocksToTheSystem() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Pictures are made on worker threads: each would get a heap of its own, which keeps what its
  // pictures freed (a whole game peaked 26 MB higher with one per thread than with two in all).
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace engine
