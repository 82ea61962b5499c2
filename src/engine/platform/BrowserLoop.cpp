#include "engine/platform/BrowserLoop.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/Runtime.h"

extern "C" const char* relicyard_frame_report();

// What the page hears from the program (index.html sets these hooks; without them, nothing).
EM_JS(void, TellPageEnded, (int code, const char* report), {
  if (Module['relicyardEnded']) Module['relicyardEnded'](code, UTF8ToString(report));
});
EM_JS(void, TellPageFirstFrame, (), {
  if (Module['relicyardFirstFrame']) Module['relicyardFirstFrame']();
});
EM_JS(int, SpeedFromPage, (), { return Module['relicyardSpeed'] | 0; });

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// After a pause (a hidden tab is not repainted) the game goes on where it was instead of
// racing through the time it missed.
constexpr int kMostFramesPerRepaint = 4;

struct Playing {
  std::unique_ptr<Runtime> runtime;
  std::function<int(int)> finish;
  int speed = 0;  // game frames per repaint; 0: as many as the time since the last repaint holds
  double lastRepaint = 0;  // milliseconds, 0: none yet
  double owedSeconds = 0;
  long long frames = 0;
  std::vector<float> repaintMilliseconds;  // the work of each repaint that played a frame
};

Playing* playing = nullptr;

int FramesForThisRepaint(double now) {
  if (playing->speed > 0) return playing->speed;
  const double elapsed =
      playing->lastRepaint == 0 ? kFrameSeconds : (now - playing->lastRepaint) / 1000.0;
  playing->owedSeconds += elapsed;
  // A repaint a little early still plays its frame: display rates wobble around 60 Hz.
  int frames = static_cast<int>(std::floor(playing->owedSeconds / kFrameSeconds + 0.25));
  frames = std::clamp(frames, 0, kMostFramesPerRepaint);
  playing->owedSeconds = std::clamp(playing->owedSeconds - frames * kFrameSeconds,
                                    -0.25 * kFrameSeconds, kFrameSeconds);
  return frames;
}

void End(int runCode) {
  emscripten_cancel_main_loop();
  const int code = playing->finish(runCode);
  // The runtime stays: the canvas keeps the last frame. The page hears the exit code and the
  // frame report of the whole run.
  TellPageEnded(code, relicyard_frame_report());
}

void OnRepaint() {
  const double now = emscripten_get_now();
  const int frames = FramesForThisRepaint(now);
  playing->lastRepaint = now;
  for (int i = 0; i < frames; ++i) {
    if (!playing->runtime->StepFrame(i == frames - 1)) {
      End(playing->runtime->EndRun());
      return;
    }
    ++playing->frames;
  }
  if (frames == 0) return;
  playing->repaintMilliseconds.push_back(static_cast<float>(emscripten_get_now() - now));
  if (playing->repaintMilliseconds.size() == 1) {
    TellPageFirstFrame();
  }
}

double Percentile(std::vector<float> sorted, double fraction) {
  if (sorted.empty()) return 0;
  std::sort(sorted.begin(), sorted.end());
  const size_t index = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[index];
}

}  // namespace

void BrowserLoop::Start(std::unique_ptr<Runtime> runtime, std::function<int(int)> finish) {
  playing = new Playing;
  playing->runtime = std::move(runtime);
  playing->finish = std::move(finish);
  playing->speed = std::max(0, SpeedFromPage());
  playing->runtime->BeginRun();
  // 0: at the browser's repaint rate; true: main's stack is unwound here.
  emscripten_set_main_loop(OnRepaint, 0, true);
}

}  // namespace engine

extern "C" {

// The browser's history back: the back key, pressed and released.
EMSCRIPTEN_KEEPALIVE void relicyard_back() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  event.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

EMSCRIPTEN_KEEPALIVE const char* relicyard_frame_report() {
  static std::string report;
  if (!engine::playing) return "{}";
  const auto& times = engine::playing->repaintMilliseconds;
  double total = 0;
  float longest = 0;
  for (float time : times) {
    total += time;
    longest = std::max(longest, time);
  }
  const struct mallinfo heap = mallinfo();
  char line[320];
  std::snprintf(line, sizeof line,
                "{\"frames\":%lld,\"repaints\":%zu,\"meanMs\":%.3f,\"medianMs\":%.3f,"
                "\"p95Ms\":%.3f,\"maxMs\":%.3f,\"wasmMemoryBytes\":%zu,\"heapInUseBytes\":%zu}",
                engine::playing->frames, times.size(), times.empty() ? 0.0 : total / times.size(),
                engine::Percentile(times, 0.5), engine::Percentile(times, 0.95), longest,
                static_cast<size_t>(__builtin_wasm_memory_size(0)) * 65536,
                static_cast<size_t>(heap.uordblks));
  report = line;
  return report.c_str();
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
