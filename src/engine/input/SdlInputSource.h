#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <utility>

#include "engine/input/InputSource.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

// Touches and the back key from SDL events. Fingers on a touch screen and the left mouse button
// (as one more finger) become touches in window pixels with the origin at the bottom-left.
// SDL's mouse events made up from touches and touch events made up from the mouse are ignored,
// so a press is never seen twice. Escape and the Android back key are the back key, counted when
// released. Touch ids are small numbers, the lowest free one for each new finger.
class SdlInputSource : public InputSource {
 public:
  // Reads the window's size now; later size changes arrive as events.
  void AttachWindow(SDL_Window* window);
  // The window's size in the units of mouse events and in drawn pixels (more on dense screens).
  void SetWindowSize(glm::ivec2 points, glm::ivec2 pixels);
  glm::ivec2 WindowPixels() const { return _pixels; }

  // Takes one event from the queue; true when it was input (or a size change) it used.
  bool HandleEvent(const SDL_Event& event);

  // Lifts every finger and the mouse, as when the window loses the input focus.
  void ReleaseAll();

  // The raw events so far are applied frame by frame through this.
  TouchFrameBuilder& Builder() { return _builder; }

 protected:
  void Produce(double now, FrameInput& frame) override { _builder.BuildFrame(now, frame); }

 private:
  int FreeFingerId() const;
  glm::vec2 FromMouse(int x, int y) const;
  glm::vec2 FromFinger(float x, float y) const;

  glm::ivec2 _points{1920, 1080};
  glm::ivec2 _pixels{1920, 1080};
  // SDL (touch device, finger) → our finger id, while the finger is down.
  std::map<std::pair<long long, long long>, std::pair<int, glm::vec2>> _fingers;
  std::optional<int> _mouseFinger;
  glm::vec2 _mousePosition{0, 0};
  TouchFrameBuilder _builder;
};

}  // namespace engine
