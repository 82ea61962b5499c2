/*
 * Keeps the list of live coroutines and resumes each one when what it waits for has come. A
 * co_await records its wait in the coroutine's promise, and a later pass reads it back to decide
 * whether to resume. StepFrame serves the frame and time waits, StepEndOfFrame only the
 * end-of-frame ones. A running step can start or stop routines and so move or erase entries, which
 * is why entries are looked up by id again instead of being held across a resume.
 */
#include "engine/core/Routines.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  waitKind = WaitKind::NextFrame;
  suspendedInFrame = Time::FrameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
  waitKind = WaitKind::EndOfFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
  waitKind = WaitKind::GameTime;
  // The deadline is fixed when the wait begins: at game time 5.0 a wait of 0.5 is due once game
  // time reaches 5.5, and a time scale of 0 holds it back.
  waitUntil = Time::GameTime() + wait.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
  waitKind = WaitKind::RealTime;
  waitUntil = Time::RealtimeSinceStartup() + wait.seconds;
  return {};
}

namespace {

struct Entry {
  RoutineId id;
  Ref<Component> owner;
  // Owned by the entry once Start has released it from the Routine; Remove destroys it.
  Routine::Handle handle;
  bool resuming = false;  // its frame is on the stack (a routine may resume another)
  bool stopped = false;   // asked to stop while resuming: removed once its step returns
};

struct Scheduler {
  std::vector<Entry> entries;
  uint64_t nextId = 1;
  std::vector<RoutineId> scratch;
};

Scheduler& TheScheduler() {
  static Scheduler scheduler;
  return scheduler;
}

Entry* FindEntry(RoutineId id) {
  for (Entry& entry : TheScheduler().entries) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

void Remove(RoutineId id) {
  auto& entries = TheScheduler().entries;
  auto found = std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& entry) { return entry.id == id; });
  if (found == entries.end()) return;
  if (found->resuming) {
    // Destroying a frame that is executing would pull it from under its own step.
    found->stopped = true;
    return;
  }
  // The entry goes first, so destructors run by destroy() no longer find it in the list.
  Routine::Handle handle = found->handle;
  entries.erase(found);
  handle.destroy();
}

bool OwnerCanRun(const Entry& entry) {
  Component* owner = entry.owner.Get();
  return owner && owner->GetObject().ActiveInHierarchy();
}

// Resumes one routine and forgets it when it has finished.
void Resume(RoutineId id) {
  Entry* entry = FindEntry(id);
  if (!entry || entry->resuming) return;
  Routine::Handle handle = entry->handle;
  entry->resuming = true;
  handle.resume();
  // The step may have started routines, so the entry is looked up again.
  entry = FindEntry(id);
  // The entry is still there: while resuming is set, Remove only marks it stopped, so this lookup
  // cannot return null.
  entry->resuming = false;
  if (entry->stopped || handle.done()) Remove(id);
}

bool Due(const Routine::promise_type& promise, bool endOfFrame) {
  switch (promise.waitKind) {
    case WaitKind::EndOfFrame:
      return endOfFrame;
    case WaitKind::NextFrame:
      // A routine that suspends in frame 10 is not due before frame 11, even if another pass runs
      // in frame 10.
      return !endOfFrame && Time::FrameCount() > promise.suspendedInFrame;
    case WaitKind::GameTime:
      return !endOfFrame && Time::GameTime() >= promise.waitUntil;
    case WaitKind::RealTime:
      return !endOfFrame && Time::RealtimeSinceStartup() >= promise.waitUntil;
  }
  return false;
}

void Step(bool endOfFrame) {
  Scheduler& scheduler = TheScheduler();
  // Routines started during this pass wait for the next one.
  scheduler.scratch.clear();
  for (const Entry& entry : scheduler.entries) scheduler.scratch.push_back(entry.id);
  // The ids are held in a local so that a nested Step cannot change the list being walked; the
  // final swap hands the buffer back for reuse.
  std::vector<RoutineId> ids;
  ids.swap(scheduler.scratch);
  for (RoutineId id : ids) {
    Entry* entry = FindEntry(id);
    if (!entry) continue;
    if (!OwnerCanRun(*entry)) {
      // Removed, not paused: activating the object later does not bring the routine back.
      Remove(id);
      continue;
    }
    if (Due(entry->handle.promise(), endOfFrame)) Resume(id);
  }
  ids.swap(scheduler.scratch);
}

}  // namespace

RoutineId Routines::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  Scheduler& scheduler = TheScheduler();
  RoutineId id{scheduler.nextId++};
  scheduler.entries.push_back({id, Ref<Component>(&owner), handle});
  if (!owner.GetObject().ActiveInHierarchy()) {
    Remove(id);  // an inactive object runs no routines
    return {};
  }
  Resume(id);
  // A routine that finished or was stopped during its first step gets the empty id.
  return IsRunning(id) ? id : RoutineId{};
}

void Routines::Stop(RoutineId id) { Remove(id); }

void Routines::StopAll(const Component& owner) {
  std::vector<RoutineId> owned;
  for (const Entry& entry : TheScheduler().entries) {
    if (entry.owner.Get() == &owner) owned.push_back(entry.id);
  }
  for (RoutineId id : owned) Remove(id);
}

bool Routines::IsRunning(RoutineId id) {
  const Entry* entry = FindEntry(id);
  // A routine that stops itself counts as ended at once, although its frame lives on until the
  // step returns.
  return entry && !entry->stopped;
}

size_t Routines::Count() {
  const auto& entries = TheScheduler().entries;
  return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                           [](const Entry& entry) { return !entry.stopped; }));
}

void Routines::StepFrame() { Step(false); }

void Routines::StepEndOfFrame() { Step(true); }

void Routines::Clear() {
  std::vector<RoutineId> all;
  for (const Entry& entry : TheScheduler().entries) all.push_back(entry.id);
  for (RoutineId id : all) Remove(id);
}

}  // namespace engine
