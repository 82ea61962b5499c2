#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads that make pictures' pixels off the main thread. A job runs once: on a worker,
// or on the main thread when it needs the result before any worker has started it (Claim). With
// no threads (the browser build has none) jobs wait until RunFor runs them on the calling thread.
class PictureWorkers {
 public:
  class Job {
   public:
    explicit Job(std::function<void()> work) : _work(std::move(work)) {}
    // Runs the work here unless someone else has started it; then waits for it to finish.
    void RunOrWait();
    bool Done() const { return _state.load(std::memory_order_acquire) == kDone; }

   private:
    friend class PictureWorkers;
    static constexpr int kQueued = 0, kRunning = 1, kDone = 2;
    // Runs the work when nobody has started it yet; false otherwise.
    bool RunIfQueued();

    std::function<void()> _work;
    std::atomic<int> _state{kQueued};
    std::mutex _mutex;
    std::condition_variable _finished;
  };

  explicit PictureWorkers(int threads);
  ~PictureWorkers();
  PictureWorkers(const PictureWorkers&) = delete;
  PictureWorkers& operator=(const PictureWorkers&) = delete;

  int Threads() const { return static_cast<int>(_threads.size()); }
  // Queued jobs are started in the order they came.
  void Submit(std::shared_ptr<Job> job);
  // Runs queued jobs on this thread until seconds have been spent (at least one job when any is
  // queued); for a build without threads.
  void RunFor(double seconds);

 private:
  void Work();
  std::shared_ptr<Job> Next(bool wait);

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<Job>> _queue;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace engine
