#pragma once

#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;
struct SDL_Renderer;

namespace engine {

// The game's window on a desktop: resizable, with the game's icon; F11 toggles full screen. Closing
// it, or the platform asking the program to quit, is reported by PumpEvents. Its drawn size is the
// device's screen size.
class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False (with the reason in *error) when no window can be opened, such as without a display.
  bool Open(const std::string& title, int width, int height, std::string* error);
  // The picture the desktop shows for the window (a PNG or SVG file); a picture that cannot be
  // read is logged and the window keeps the system's icon.
  void SetIcon(const std::string& path);
  // Every event PumpEvents takes from the queue is shown to the listener (the input source).
  void SetEventListener(std::function<void(const SDL_Event&)> listener) {
    _listener = std::move(listener);
  }
  // Handles pending window events; false once the window should close.
  bool PumpEvents();
  // Seconds since the previous call (the first call answers 0).
  float TakeFrameTime();
  // Sleeps away what is left of a 1/60 s frame since the previous call, so a renderer without
  // vsync (the software fallback) does not spin a whole core.
  void WaitForFrameCap();
  // True once after the window was shown, uncovered, resized or switched to full screen: what
  // it shows must be drawn again even when the frame did not change.
  bool TakeRedrawRequest();

  SDL_Window* Window() const { return _window; }
  SDL_Renderer* Renderer() const { return _renderer; }

  // Full screen on and off (what F11 does). The window is also moved and sized to the whole
  // display and back itself: where no window manager runs, a request for full screen alone
  // changes only the size SDL believes the window has, and the picture, drawn for that size,
  // would be cropped.
  void ToggleFullScreen();

 private:
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  void ReportScreenSize();

  // Where the window was before it went full screen.
  int _windowedX = 0, _windowedY = 0, _windowedWidth = 0, _windowedHeight = 0;

  unsigned long long _lastCounter = 0;
  unsigned long long _capCounter = 0;
  bool _redrawRequested = true;
  std::function<void(const SDL_Event&)> _listener;
};

}  // namespace engine
