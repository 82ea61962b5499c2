#pragma once
// Counts heap allocations, so a benchmark can show that a frame's work makes none. Replaces the
// global allocation functions: include it in exactly one file of a benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long long> gAllocations{0};

// GCC sees malloc inside the replaced new and free inside the replaced delete and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
