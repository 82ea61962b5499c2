#pragma once
// Counts heap allocations, so a benchmark can show that a frame's work makes none: every form of
// operator new and, outside AddressSanitizer builds, malloc, calloc, realloc and the aligned C
// allocators too (SDL and other C libraries allocate through those). Replaces the global
// allocation functions: include it in exactly one file of a benchmark program.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

inline std::atomic<long long> gAllocations{0};

// The benchmark counter of allocations per iteration since the count was `before`.
inline void ReportAllocations(benchmark::State& state, long long before,
                              const char* name = "allocations_per_frame") {
  state.counters[name] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                            benchmark::Counter::kAvgIterations);
}

// Reports the allocations made while it lived, per iteration: declare it just before the
// benchmark's loop.
class AllocationsPerIteration {
 public:
  explicit AllocationsPerIteration(benchmark::State& state)
      : _state(state), _before(gAllocations.load()) {}
  ~AllocationsPerIteration() { ReportAllocations(_state, _before); }
  AllocationsPerIteration(const AllocationsPerIteration&) = delete;
  AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

 private:
  benchmark::State& _state;
  long long _before;
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RELICYARD_COUNTER_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RELICYARD_COUNTER_UNDER_ASAN 1
#endif

// Called on every counted allocation while set (AllocationStacks.h records where they come from).
inline std::atomic<void (*)()> gAllocationWatcher{nullptr};

namespace allocation_counter {
inline void Count() {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (auto* watcher = gAllocationWatcher.load(std::memory_order_relaxed)) watcher();
}
}  // namespace allocation_counter

#ifdef RELICYARD_COUNTER_UNDER_ASAN
// AddressSanitizer owns malloc; only the C++ forms are counted, through its allocator.
namespace allocation_counter {
inline void* Allocate(std::size_t size) { return std::malloc(size); }
inline void* AllocateAligned(std::size_t alignment, std::size_t size) {
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
inline void Free(void* memory) { std::free(memory); }
}  // namespace allocation_counter
#else
// glibc's own entry points, under the C functions this file replaces.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}
namespace allocation_counter {
inline void* Allocate(std::size_t size) { return __libc_malloc(size); }
inline void* AllocateAligned(std::size_t alignment, std::size_t size) {
  return __libc_memalign(alignment, size);
}
inline void Free(void* memory) { __libc_free(memory); }
}  // namespace allocation_counter

extern "C" {
void* malloc(std::size_t size) noexcept {
  allocation_counter::Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  allocation_counter::Count();
  return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) noexcept {
  if (size != 0) allocation_counter::Count();
  return __libc_realloc(memory, size);
}
void free(void* memory) noexcept { __libc_free(memory); }
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  allocation_counter::Count();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  allocation_counter::Count();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  allocation_counter::Count();
  void* memory = __libc_memalign(alignment, size);
  if (!memory) return 12;  // ENOMEM
  *out = memory;
  return 0;
}
}
#endif

// GCC sees malloc inside the replaced new and free inside the replaced delete and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace allocation_counter {
inline void* New(std::size_t size) {
  Count();
  if (void* memory = Allocate(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
inline void* NewAligned(std::size_t size, std::align_val_t alignment) {
  Count();
  if (void* memory = AllocateAligned(static_cast<std::size_t>(alignment), size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
}  // namespace allocation_counter

void* operator new(std::size_t size) { return allocation_counter::New(size); }
void* operator new[](std::size_t size) { return allocation_counter::New(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocation_counter::New(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocation_counter::NewAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocation_counter::NewAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return allocation_counter::NewAligned(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t& tag) noexcept {
  return operator new(size, alignment, tag);
}

void operator delete(void* memory) noexcept { allocation_counter::Free(memory); }
void operator delete[](void* memory) noexcept { allocation_counter::Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { allocation_counter::Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { allocation_counter::Free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  allocation_counter::Free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  allocation_counter::Free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept { allocation_counter::Free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept {
  allocation_counter::Free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  allocation_counter::Free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  allocation_counter::Free(memory);
}
#pragma GCC diagnostic pop
