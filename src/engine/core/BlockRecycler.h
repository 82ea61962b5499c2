#pragma once

#include <cstddef>

namespace engine {

// Keeps the blocks of objects that were deleted, by size, and hands them to the next object of
// that size, so a kind of object made and deleted all the time (tweens, animation track entries)
// stops asking the heap once as many as ever lived at once have been made. A class routes its
// operator new and delete here. Each thread has its own blocks; they go back to the heap when
// the thread ends. Under AddressSanitizer a kept block is poisoned, so a use after delete is
// still reported.
class BlockRecycler {
 public:
  // Blocks up to this size are kept; larger ones come from and go to the heap directly.
  static constexpr std::size_t kLargestKept = 2048;

  static void* Take(std::size_t size);
  static void Give(void* block, std::size_t size) noexcept;
  // Blocks kept on this thread for reuse (tests).
  static std::size_t KeptBlocks();
};

}  // namespace engine
