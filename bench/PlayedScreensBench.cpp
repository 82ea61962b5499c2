// The whole game played by the self-playing child, headless and drawn on the software back end
// as a window draws it (letting pictures go and making them ahead on worker threads as a window does), once with an empty picture cache on disk and once more with the cache
// the first game left (the in-memory cache emptied between). For each screen:
//   - allocations per frame while the child plays it (its touches), the child's own decisions
//     not counted, frames under the transition cover not counted either;
//   - the worst frame of its first opening, from the cover going up to a second after it is down
//     (its work: frames are paced at 60 a second as a window's cap paces them, the wait left out),
//     and the time spent making its pictures meanwhile (what a slower processor must do behind
//     the cover);
//   - the peak resident memory of the process while it is shown.
// And the picture cache's size on disk after the game.
// RELICYARD_ALLOC_STACKS=1 plays one game only and prints after it the call stacks of the
// allocations counted on each screen (scripts/alloc-stacks names their functions); its picture
// cache is kept in RELICYARD_ALLOC_STACKS_PICTURES when that is set, so a second such run plays
// on a warm cache as the second game here does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "AllocationCounter.h"
#include "AllocationStacks.h"
#include "GameScreens.h"
#include "RootScene.h"
#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/SceneGoals.h"
#include "engine/assets/AssetCache.h"
#include "engine/platform/BigBlocks.h"
#include "engine/platform/RasterCache.h"
#include "engine/render/SdlRenderBackend.h"
#include "shell/UIManager.h"

namespace {

using bench::GameScreen;
// Big blocks go back to the system as in the program, so the resident memory is the game's.
const bool kBlocksAsInTheProgram = (engine::ReturnBigBlocksToTheSystem(), true);
constexpr int kScreens = static_cast<int>(GameScreen::Colouring) + 1;

// The child, with what its own decisions allocate kept apart from the game's.
class CountedChild : public AutoplayInput {
 public:
  using AutoplayInput::AutoplayInput;
  long long OwnAllocations() const { return _own; }

 protected:
  void Produce(double now, engine::FrameInput& frame) override {
    const long long before = gAllocations.load();
    allocation_stacks::Paused notTheGame;
    AutoplayInput::Produce(now, frame);
    _own += gAllocations.load() - before;
  }

 private:
  long long _own = 0;
};

// Resident memory now, in MB, read without allocating.
double ResidentMegabytes() {
  static const long pageBytes = ::sysconf(_SC_PAGESIZE);
  int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (file < 0) return 0;
  char text[128];
  const ssize_t got = ::read(file, text, sizeof text - 1);
  ::close(file);
  if (got <= 0) return 0;
  text[got] = '\0';
  long total = 0, resident = 0;
  if (std::sscanf(text, "%ld %ld", &total, &resident) != 2) return 0;
  return static_cast<double>(resident) * pageBytes / (1024.0 * 1024.0);
}

bool Shown(const char* host) { return bench::HostPlayable(host); }

// The screen the child plays now, or -1 while the cover is up or nothing is playable.
int ScreenNow(SceneGoals& goals) {
  if (goals.TransitionBusy()) return -1;
  const UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  if (ui && ui->Find("ColorGamePlayScene") && ui->IsActive("ColorGamePlayScene"))
    return static_cast<int>(GameScreen::Colouring);
  if (Shown("DiscoveryScene")) return static_cast<int>(GameScreen::Discovery);
  if (Shown("DigScene")) return static_cast<int>(GameScreen::Dig);
  if (Shown("CleanScene")) return static_cast<int>(GameScreen::Clean);
  if (Shown("RepairScene")) return static_cast<int>(GameScreen::Repair);
  const std::string flow = goals.FlowState();
  if (flow == "museumscreen") return static_cast<int>(GameScreen::Museum);
  if (flow == "levelscreen") return static_cast<int>(GameScreen::Map);
  if (flow == "startscreen") return static_cast<int>(GameScreen::Start);
  return -1;
}

struct ScreenFigures {
  long long frames = 0;
  long long allocations = 0;
  double worstOpeningMs = 0;
  double openingPicturesMs = 0;  // making pictures from the cover going up to settled
  double peakMb = 0;
  bool opened = false;
};

bool StacksAsked() {
  const char* asked = std::getenv("RELICYARD_ALLOC_STACKS");
  return asked && std::string(asked) != "0";
}

// One whole game; the picture cache on disk in folder. traced: the allocations' stacks are taken.
std::array<ScreenFigures, kScreens> PlayOnce(const std::filesystem::path& folder, bool* finished,
                                             bool traced = false) {
  std::array<ScreenFigures, kScreens> figures{};
  engine::AssetCache::Shared().SetPictureStore(std::make_shared<engine::RasterCache>(folder.string()));
  {
    bench::RootScene root(true);
    // Pictures are let go as a window lets them go, so the memory is a window's.
    if (engine::SdlRenderBackend* renderer = root.Get().Renderer()) {
      renderer->SetPictureRelease(true, engine::SdlRenderBackend::kDefaultIdleFrames);
      renderer->SetTextureBudget(engine::SdlRenderBackend::kDefaultBudgetBytes);
    }
    // And made ahead on worker threads, as a window makes them.
    engine::AssetCache::Shared().SetPreparation(engine::AssetCache::Preparation::kWorkers);
    engine::Scene& scene = root.Get().GetScene();
    SceneGoals goals(scene);
    CountedChild* child = nullptr;
    {
      auto source = std::make_unique<CountedChild>(scene, 4);
      source->SetQuitWhenDone(false);
      child = source.get();
      root.Get().UseInput(std::move(source));
    }
    int shown = -1;
    int steadyFrames = 0;     // frames since the screen shown now came out from under the cover
    double openingWorst = 0;  // the worst frame since the last screen was left
    double picturesAtLeave = engine::AssetCache::Shared().MakingSeconds();  // when it was left
    if (traced) allocation_stacks::Arm();
    for (int frame = 0;
         frame < 60 * 60 * 30 && child->GetOutcome() == AutoplayInput::Outcome::Playing; ++frame) {
      if (traced) allocation_stacks::Watch(shown >= 0 && steadyFrames >= 60);
      const long long before = gAllocations.load();
      const long long childBefore = child->OwnAllocations();
      const auto started = std::chrono::steady_clock::now();
      root.Step(1);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
              .count();
      // A window's frame cap: the rest of the 1/60 s is waited out (the workers go on meanwhile),
      // and is not counted in the frame's work.
      std::this_thread::sleep_until(started + std::chrono::microseconds(16667));
      const long long made = gAllocations.load() - before - (child->OwnAllocations() - childBefore);
      allocation_stacks::Paused benchWork;  // what follows is the benchmark's, not the game's
      const int now = ScreenNow(goals);
      allocation_stacks::EndFrame(now >= 0 && now == shown && steadyFrames >= 60 ? now : -1, frame);
      if (now < 0) {
        openingWorst = std::max(openingWorst, ms);
        continue;
      }
      ScreenFigures& screen = figures[now];
      if (now != shown) {
        shown = now;
        steadyFrames = 0;
      }
      screen.peakMb = std::max(screen.peakMb, ResidentMegabytes());
      if (++steadyFrames <= 60) {
        openingWorst = std::max(openingWorst, ms);
        if (steadyFrames == 60) {
          const double pictures = engine::AssetCache::Shared().MakingSeconds();
          if (!screen.opened) {
            screen.worstOpeningMs = openingWorst;
            screen.openingPicturesMs = (pictures - picturesAtLeave) * 1000.0;
          }
          screen.opened = true;
          openingWorst = 0;
          picturesAtLeave = pictures;
        }
        continue;  // the first second settles: buffers grow to their size
      }
      screen.frames += 1;
      screen.allocations += made;
    }
    *finished = child->GetOutcome() == AutoplayInput::Outcome::Finished;
    if (traced) {
      const char* names[kScreens];
      long long frames[kScreens];
      for (int i = 0; i < kScreens; ++i) {
        names[i] = bench::ScreenName(static_cast<GameScreen>(i));
        frames[i] = figures[i].frames;
      }
      allocation_stacks::Disarm();
      allocation_stacks::Print(stderr, names, frames);
    }
  }
  engine::UnloadUnusedAssets();
  return figures;
}

void BM_PlayedGame(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("relicyard-bench-pictures-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  for (auto _ : state) {
    bool finished = false;
    if (StacksAsked()) {
      const char* kept = std::getenv("RELICYARD_ALLOC_STACKS_PICTURES");
      const auto traced = PlayOnce(kept ? std::filesystem::path(kept) : folder, &finished, true);
      for (int i = 0; i < kScreens; ++i) {
        state.counters[std::string("alloc_") + bench::ScreenName(static_cast<GameScreen>(i))] =
            traced[i].frames ? static_cast<double>(traced[i].allocations) / traced[i].frames : -1;
      }
      continue;
    }
    const auto empty = PlayOnce(folder, &finished);
    const double diskMb =
        static_cast<double>(engine::RasterCache(folder.string()).DiskBytes()) / (1024.0 * 1024.0);
    const auto warm = PlayOnce(folder, &finished);
    if (!finished) state.SkipWithError("the child did not finish the game");
    for (int i = 0; i < kScreens; ++i) {
      const std::string name = bench::ScreenName(static_cast<GameScreen>(i));
      const ScreenFigures& played = warm[i];
      state.counters["alloc_" + name] =
          played.frames ? static_cast<double>(played.allocations) / played.frames : -1;
      state.counters["frames_" + name] = static_cast<double>(played.frames);
      state.counters["open_empty_ms_" + name] = empty[i].worstOpeningMs;
      state.counters["open_warm_ms_" + name] = warm[i].worstOpeningMs;
      state.counters["open_pictures_empty_ms_" + name] = empty[i].openingPicturesMs;
      state.counters["peak_mb_" + name] = std::max(empty[i].peakMb, warm[i].peakMb);
    }
    state.counters["cache_disk_mb"] = diskMb;
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayedGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
