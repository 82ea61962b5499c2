/*
 * Opens an SDL window with a renderer and keeps the rest of the program informed about it. Open
 * must succeed before the icon, the events or the screen size are dealt with. After that
 * PumpEvents drains the queue, passes size changes on to Device, notes that a redraw is due and
 * shows each event to the listener. The two timing methods keep separate counters, so measuring a
 * frame and capping it do not disturb each other.
 */
#include "engine/platform/DesktopWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace engine {

DesktopWindow::~DesktopWindow() {
  // The renderer goes before the window it draws to. A window that exists also means the video
  // subsystem started by Open still needs its matching quit.
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  if (_window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::Open(const std::string& title, int width, int height, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) {
    if (error) *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // Vsync is tried first; the software renderer is the fallback and leaves the pacing to
  // WaitForFrameCap. If both fail, the window stays in _window and the destructor closes it.
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  if (!_renderer) {
    if (error) *error = SDL_GetError();
    return false;
  }
  ReportScreenSize();
  return true;
}

void DesktopWindow::SetIcon(const std::string& path) {
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) {
    Log::Warning("WINDOW: no icon from " + path + ": " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(_window, icon);
  SDL_FreeSurface(icon);
}

// Asks for pixels, not window units, since the two can differ on a high-DPI display.
void DesktopWindow::ReportScreenSize() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
    SDL_GetWindowSizeInPixels(_window, &width, &height);
  }
  Device::SetScreenSize(width, height);
}

bool DesktopWindow::PumpEvents() {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReportScreenSize();
      // Shown, exposed, resized, restored: whatever the window shows may be gone.
      _redrawRequested = true;
    }
    if (_listener) _listener(event);
    // Key repeats are skipped, so holding F11 down switches once.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
      ToggleFullScreen();
  }
  return open;
}

void DesktopWindow::ToggleFullScreen() {
  if (!_window) return;
  // SDL's desktop full screen value includes the plain full screen bit, so this test matches both
  // kinds.
  const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (full) {
    SDL_SetWindowFullscreen(_window, 0);
    if (_windowedWidth > 0 && _windowedHeight > 0) {
      SDL_SetWindowSize(_window, _windowedWidth, _windowedHeight);
      SDL_SetWindowPosition(_window, _windowedX, _windowedY);
    }
  } else {
    // The place and size must be read before the window is moved below, or leaving full screen
    // would restore the display's bounds.
    SDL_GetWindowPosition(_window, &_windowedX, &_windowedY);
    SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window), &display) == 0) {
      SDL_SetWindowPosition(_window, display.x, display.y);
      SDL_SetWindowSize(_window, display.w, display.h);
    }
    SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  // The size changes arrive as events; the next frame is drawn for the new size either way.
  ReportScreenSize();
  _redrawRequested = true;
}

void DesktopWindow::WaitForFrameCap() {
  const unsigned long long frequency = SDL_GetPerformanceFrequency();
  const unsigned long long frame = frequency / 60;
  unsigned long long now = SDL_GetPerformanceCounter();
  if (_capCounter != 0 && now - _capCounter < frame) {
    // With 1,000,000,000 ticks a second a frame is 16,666,666 ticks; 10 ms after the last call
    // 6,666,666 are left, which rounds down to a 6 ms sleep.
    SDL_Delay(static_cast<Uint32>((frame - (now - _capCounter)) * 1000 / frequency));
    now = SDL_GetPerformanceCounter();
  }
  _capCounter = now;
}

bool DesktopWindow::TakeRedrawRequest() {
  const bool requested = _redrawRequested;
  _redrawRequested = false;
  return requested;
}

float DesktopWindow::TakeFrameTime() {
  unsigned long long now = SDL_GetPerformanceCounter();
  // The counters are subtracted as integers first: a float is too coarse to hold a large counter
  // value exactly.
  float seconds = _lastCounter == 0 ? 0.0f
                                    : static_cast<float>(now - _lastCounter) /
                                          static_cast<float>(SDL_GetPerformanceFrequency());
  _lastCounter = now;
  return seconds;
}

}  // namespace engine
