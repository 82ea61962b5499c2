#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's window on a desktop: resizable, F11 toggles full screen. Closing it, or the
// platform asking the program to quit, is reported by PumpEvents.
class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False (with the reason in *error) when no window can be opened, such as without a display.
  bool Open(const std::string& title, int width, int height, std::string* error);
  // Handles pending window events; false once the window should close.
  bool PumpEvents();
  void Present(unsigned char red, unsigned char green, unsigned char blue);
  // Seconds since the previous call (the first call answers 0).
  float TakeFrameTime();

 private:
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  unsigned long long _lastCounter = 0;
};

}  // namespace engine
