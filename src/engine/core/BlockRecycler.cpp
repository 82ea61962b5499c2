/*
 * Serves small blocks from per-thread linked lists, one per size class, and asks the heap when a
 * list is empty. Take pops the block that Give pushed last, so the size given back must fall in
 * the same class as the size taken. Sizes above kLargestKept, and calls made after the thread's
 * lists are destroyed, bypass the lists.
 */
#include "engine/core/BlockRecycler.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define RELICYARD_POISON_KEPT_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RELICYARD_POISON_KEPT_BLOCKS 1
#endif
#endif
#ifdef RELICYARD_POISON_KEPT_BLOCKS
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kClasses = BlockRecycler::kLargestKept / kStep;

// A kept block's first bytes link it to the next kept block of its size.
struct Kept {
  Kept* next;
};

// With a kStep of 16, sizes 1 to 16 give 0 and 17 gives (17 + 15) / 16 - 1 = 1, the 32-byte class.
// Size 0 would wrap around, so callers raise it to 1 first.
std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }
std::size_t ClassSize(std::size_t index) { return (index + 1) * kStep; }

void Poison(void* block, std::size_t size) {
#ifdef RELICYARD_POISON_KEPT_BLOCKS
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}
void Unpoison(void* block, std::size_t size) {
#ifdef RELICYARD_POISON_KEPT_BLOCKS
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

// Set once this thread's lists are gone (objects deleted during the thread's teardown).
thread_local bool tListsGone = false;

struct Lists {
  Kept* heads[kClasses] = {};
  std::size_t count = 0;
  ~Lists() {
    tListsGone = true;
    for (std::size_t i = 0; i < kClasses; ++i) {
      while (Kept* block = heads[i]) {
        // The link lies inside the poisoned block, so it is readable only after this.
        Unpoison(block, ClassSize(i));
        heads[i] = block->next;
        ::operator delete(block);
      }
    }
  }
};

Lists& ThisThread() {
  thread_local Lists lists;
  return lists;
}

}  // namespace

void* BlockRecycler::Take(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargestKept) return ::operator new(size);
  const std::size_t index = ClassOf(size);
  if (tListsGone) return ::operator new(ClassSize(index));
  Lists& lists = ThisThread();
  if (Kept* block = lists.heads[index]) {
    Unpoison(block, ClassSize(index));
    lists.heads[index] = block->next;
    --lists.count;
    return block;
  }
  // Allocates the full class size, because the block may later serve a larger request of its
  // class.
  return ::operator new(ClassSize(index));
}

void BlockRecycler::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kLargestKept || tListsGone) {
    ::operator delete(block);
    return;
  }
  const std::size_t index = ClassOf(size);
  Lists& lists = ThisThread();
  auto* kept = static_cast<Kept*>(block);
  kept->next = lists.heads[index];
  lists.heads[index] = kept;
  ++lists.count;
  // Comes last, since the link written above lies in the poisoned range.
  Poison(block, ClassSize(index));
}

std::size_t BlockRecycler::KeptBlocks() { return tListsGone ? 0 : ThisThread().count; }

}  // namespace engine
