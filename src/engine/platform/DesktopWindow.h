#pragma once

#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;
struct SDL_Renderer;

namespace engine {

// The game's window on a desktop: resizable, F11 toggles full screen. Closing it, or the
// platform asking the program to quit, is reported by PumpEvents. Its drawn size is the
// device's screen size.
class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False (with the reason in *error) when no window can be opened, such as without a display.
  bool Open(const std::string& title, int width, int height, std::string* error);
  // Every event PumpEvents takes from the queue is shown to the listener (the input source).
  void SetEventListener(std::function<void(const SDL_Event&)> listener) {
    _listener = std::move(listener);
  }
  // Handles pending window events; false once the window should close.
  bool PumpEvents();
  // Seconds since the previous call (the first call answers 0).
  float TakeFrameTime();

  SDL_Window* Window() const { return _window; }
  SDL_Renderer* Renderer() const { return _renderer; }

 private:
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  void ReportScreenSize();

  unsigned long long _lastCounter = 0;
  std::function<void(const SDL_Event&)> _listener;
};

}  // namespace engine
