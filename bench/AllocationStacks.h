#pragma once
// Where a benchmark's allocations come from: while armed, every counted allocation's call stack
// is taken (into fixed tables, so taking it allocates nothing) and kept for the current frame;
// a frame that counts commits its stacks, another drops them. Printed at the end, most frequent
// first, as module and offset lines that scripts/alloc-stacks turns into function names.
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "AllocationCounter.h"

namespace allocation_stacks {

constexpr int kDepth = 28;
constexpr int kStacks = 32768;
constexpr int kFrameAllocations = 1 << 16;

struct Stack {
  std::uint64_t hash = 0;
  long long count = 0;
  long long firstFrame = -1;
  int group = -1;  // what the frames were counted under (a screen)
  int depth = 0;
  void* frames[kDepth] = {};
};

struct Tables {
  Stack stacks[kStacks];
  int pending[kFrameAllocations];  // the current frame's stacks, by index (unsorted to a group)
  int pendingCount = 0;
  long long lost = 0;  // the table was full, or a frame made more than it holds
  bool armed = false;
};

inline Tables& Shared() {
  static Tables* tables = new Tables();
  return *tables;
}
inline thread_local bool tInside = false;

inline void Record() {
  Tables& tables = Shared();
  if (!tables.armed || tInside) return;
  tInside = true;
  void* frames[kDepth + 2];
  const int depth = ::backtrace(frames, kDepth + 2);
  // The first two are this function and the counter.
  const int skip = std::min(depth, 2);
  std::uint64_t hash = 1469598103934665603ull;
  for (int i = skip; i < depth; ++i) {
    hash = (hash ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
  }
  int slot = static_cast<int>(hash % kStacks);
  for (int probe = 0; probe < kStacks; ++probe, slot = (slot + 1) % kStacks) {
    Stack& stack = tables.stacks[slot];
    if (stack.depth == 0) {
      stack.hash = hash;
      stack.depth = depth - skip;
      std::copy(frames + skip, frames + depth, stack.frames);
      break;
    }
    if (stack.hash == hash) break;
  }
  if (tables.stacks[slot].hash != hash || tables.pendingCount == kFrameAllocations) {
    tables.lost += 1;
  } else {
    tables.pending[tables.pendingCount++] = slot;
  }
  tInside = false;
}

// Starts watching: every allocation from now is taken until Disarm.
inline void Arm() {
  void* warm[4];
  ::backtrace(warm, 4);  // the first call loads the unwinder, which allocates
  Shared().armed = true;  // made before the watcher can ask for it
  gAllocationWatcher.store(&Record);
}
inline void Disarm() { Shared().armed = false; }
// Takes stacks only on frames that may count (loading frames would fill the table).
inline void Watch(bool watching) { Shared().armed = watching; }

// Stops taking stacks for a while (what the benchmark itself does, not the measured work).
class Paused {
 public:
  Paused() : _was(tInside) { tInside = true; }
  ~Paused() { tInside = _was; }
  Paused(const Paused&) = delete;
  Paused& operator=(const Paused&) = delete;

 private:
  bool _was;
};

// The current frame's stacks: kept under group (a frame that counts) or dropped (group < 0).
inline void EndFrame(int group, long long frame) {
  Tables& tables = Shared();
  for (int i = 0; group >= 0 && i < tables.pendingCount; ++i) {
    const Stack& taken = tables.stacks[tables.pending[i]];
    const std::uint64_t hash = taken.hash ^ (0x9e3779b97f4a7c15ull * (group + 1));
    int slot = static_cast<int>(hash % kStacks);
    for (int probe = 0; probe < kStacks; ++probe, slot = (slot + 1) % kStacks) {
      Stack& stack = tables.stacks[slot];
      if (stack.depth == 0) {
        stack = taken;
        stack.hash = hash;
        stack.group = group;
        stack.count = 0;
        break;
      }
      if (stack.hash == hash && stack.group == group) break;
    }
    Stack& kept = tables.stacks[slot];
    if (kept.group != group || kept.hash != hash) {
      tables.lost += 1;
    } else if (kept.count++ == 0) {
      kept.firstFrame = frame;
    }
  }
  tables.pendingCount = 0;
}

// Prints the kept stacks, most frequent first: "stack N count C first-frame F" then one
// "at MODULE OFFSET SYMBOL" line per frame.
// frames: how many frames each group counted.
inline void Print(std::FILE* out, const char* const* groupNames, const long long* frames) {
  Tables& tables = Shared();
  tables.armed = false;
  std::vector<const Stack*> kept;
  for (const Stack& stack : tables.stacks) {
    if (stack.count > 0 && stack.group >= 0) kept.push_back(&stack);
  }
  std::sort(kept.begin(), kept.end(), [](const Stack* a, const Stack* b) {
    return a->group != b->group ? a->group < b->group : a->count > b->count;
  });
  std::fprintf(out, "allocation stacks (%lld lost)\n", tables.lost);
  int number = 0;
  for (const Stack* stack : kept) {
    const long long counted = frames[stack->group];
    std::fprintf(out, "stack %d %s count %lld per-frame %.3f first-frame %lld\n", number++,
                 groupNames[stack->group], stack->count,
                 counted ? static_cast<double>(stack->count) / counted : 0.0, stack->firstFrame);
    for (int i = 0; i < stack->depth; ++i) {
      Dl_info info{};
      if (::dladdr(stack->frames[i], &info) && info.dli_fname) {
        // A return address points past its call: one byte back is inside it.
        const auto offset = reinterpret_cast<std::uintptr_t>(stack->frames[i]) -
                            reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
        std::fprintf(out, "at %s 0x%llx %s\n", info.dli_fname,
                     static_cast<unsigned long long>(offset),
                     info.dli_sname ? info.dli_sname : "?");
      } else {
        std::fprintf(out, "at ? %p ?\n", stack->frames[i]);
      }
    }
  }
}

}  // namespace allocation_stacks
