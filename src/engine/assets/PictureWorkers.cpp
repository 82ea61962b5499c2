#include "engine/assets/PictureWorkers.h"

#include <chrono>

namespace engine {

bool PictureWorkers::Job::RunIfQueued() {
  int expected = kQueued;
  if (!_state.compare_exchange_strong(expected, kRunning, std::memory_order_acq_rel)) return false;
  _work();
  _work = nullptr;  // what it captured goes with it, on the thread that ran it
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _state.store(kDone, std::memory_order_release);
  }
  _finished.notify_all();
  return true;
}

void PictureWorkers::Job::RunOrWait() {
  if (RunIfQueued()) return;
  std::unique_lock<std::mutex> lock(_mutex);
  _finished.wait(lock, [this] { return _state.load(std::memory_order_acquire) == kDone; });
}

PictureWorkers::PictureWorkers(int threads) {
  for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

PictureWorkers::~PictureWorkers() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  for (std::thread& thread : _threads) thread.join();
  // Jobs nobody started are left undone; whoever still holds one runs it with RunOrWait.
}

void PictureWorkers::Submit(std::shared_ptr<Job> job) {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _queue.push_back(std::move(job));
  }
  _wake.notify_one();
}

std::shared_ptr<PictureWorkers::Job> PictureWorkers::Next(bool wait) {
  std::unique_lock<std::mutex> lock(_mutex);
  if (wait) _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
  if (_stopping || _queue.empty()) return nullptr;
  std::shared_ptr<Job> job = std::move(_queue.front());
  _queue.pop_front();
  return job;
}

void PictureWorkers::Work() {
  // A job the main thread has claimed meanwhile is simply skipped.
  while (std::shared_ptr<Job> job = Next(true)) job->RunIfQueued();
}

void PictureWorkers::RunFor(double seconds) {
  const auto started = std::chrono::steady_clock::now();
  while (std::shared_ptr<Job> job = Next(false)) {
    job->RunIfQueued();
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >= seconds)
      break;
  }
}

}  // namespace engine
