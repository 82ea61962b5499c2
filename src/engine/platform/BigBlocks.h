#pragma once

namespace engine {

// Pictures are let go and made again as screens come and go. With a fixed threshold for
// mapping big blocks, each stays mapped on its own and its memory returns to the system when
// freed (glibc would raise the threshold after the first such free and keep the later ones in
// its heap); worker threads share two heaps rather than keeping one each. Every program that
// plays the game calls it first, so the benchmarks measure the memory the game itself would
// hold. Nothing where the C library is not glibc.
void ReturnBigBlocksToTheSystem();

}  // namespace engine
