/*
 * Turns SDL events into raw events on the touch builder, which sorts them into a frame when
 * Produce runs. HandleEvent remembers each pressed finger and the mouse's finger, so a move or
 * lift carries the id given out at the press. Positions are converted with the latest window size
 * as each event arrives, so a size change does not alter events already pushed.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <set>

namespace engine {

void SdlInputSource::AttachWindow(SDL_Window* window) {
  // With no window the sizes stay as they were, 1920 × 1080 at first.
  if (!window) return;
  glm::ivec2 points, pixels;
  SDL_GetWindowSize(window, &points.x, &points.y);
  SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
  SetWindowSize(points, pixels);
}

// Each size is taken only when both its sides are positive. FromMouse divides by _points, so a
// zero side must not get in.
void SdlInputSource::SetWindowSize(glm::ivec2 points, glm::ivec2 pixels) {
  if (points.x > 0 && points.y > 0) _points = points;
  if (pixels.x > 0 && pixels.y > 0) _pixels = pixels;
}

// The mouse and the touch fingers share one set of ids, so both are gathered first. With 0 and 2
// in use the new id is 1.
int SdlInputSource::FreeFingerId() const {
  std::set<int> used;
  if (_mouseFinger) used.insert(*_mouseFinger);
  for (const auto& [key, finger] : _fingers) used.insert(finger.first);
  int id = 0;
  while (used.contains(id)) ++id;
  return id;
}

// Scales from points to pixels, then flips y. In a 960 × 540 point window with 1920 × 1080 pixels,
// a mouse at (100, 40) becomes (200, 1000).
glm::vec2 SdlInputSource::FromMouse(int x, int y) const {
  float scaleX = static_cast<float>(_pixels.x) / static_cast<float>(_points.x);
  float scaleY = static_cast<float>(_pixels.y) / static_cast<float>(_points.y);
  return {static_cast<float>(x) * scaleX,
          static_cast<float>(_pixels.y) - static_cast<float>(y) * scaleY};
}

glm::vec2 SdlInputSource::FromFinger(float x, float y) const {
  // SDL gives finger positions as fractions of the window, measured from its top-left corner.
  return {x * static_cast<float>(_pixels.x), (1.0f - y) * static_cast<float>(_pixels.y)};
}

// No event brings a position here, so each lift uses the last one remembered. Once forgotten, a
// finger still on the glass is ignored until its next down.
void SdlInputSource::ReleaseAll() {
  if (_mouseFinger) {
    _builder.Push({InputEvent::Kind::Up, *_mouseFinger, _mousePosition});
    _mouseFinger.reset();
  }
  for (const auto& [key, finger] : _fingers) {
    _builder.Push({InputEvent::Kind::Up, finger.first, finger.second});
  }
  _fingers.clear();
}

bool SdlInputSource::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& finger = event.tfinger;
      if (finger.touchId == SDL_MOUSE_TOUCHID) return false;  // made up from the mouse
      std::pair<long long, long long> key{finger.touchId, finger.fingerId};
      glm::vec2 position = FromFinger(finger.x, finger.y);
      auto known = _fingers.find(key);
      if (event.type == SDL_FINGERDOWN) {
        if (known != _fingers.end()) {
          // The finger keeps its id and the repeated down is passed on as a move.
          known->second.second = position;
          _builder.Push({InputEvent::Kind::Move, known->second.first, position});
        } else {
          // The id is chosen before the map entry exists, since a fresh entry holds id 0 and would
          // count as used.
          int id = FreeFingerId();
          _fingers[key] = {id, position};
          _builder.Push({InputEvent::Kind::Down, id, position});
        }
        return true;
      }
      if (known == _fingers.end()) return false;  // a finger that went down before we listened
      // Copied out because the erase below invalidates known.
      int id = known->second.first;
      if (event.type == SDL_FINGERMOTION) {
        known->second.second = position;
        _builder.Push({InputEvent::Kind::Move, id, position});
      } else {
        _fingers.erase(known);
        _builder.Push({InputEvent::Kind::Up, id, position});
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
      _mousePosition = FromMouse(button.x, button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (_mouseFinger) return false;
        _mouseFinger = FreeFingerId();
        _builder.Push({InputEvent::Kind::Down, *_mouseFinger, _mousePosition});
      } else {
        if (!_mouseFinger) return false;
        // Pushed before the reset, which discards the id.
        _builder.Push({InputEvent::Kind::Up, *_mouseFinger, _mousePosition});
        _mouseFinger.reset();
      }
      return true;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      if (motion.which == SDL_TOUCH_MOUSEID || !_mouseFinger) return false;
      _mousePosition = FromMouse(motion.x, motion.y);
      _builder.Push({InputEvent::Kind::Move, *_mouseFinger, _mousePosition});
      return true;
    }
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        _builder.Push({InputEvent::Kind::Back, 0, {0, 0}});
        return true;
      }
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        glm::ivec2 points{event.window.data1, event.window.data2};
        // Without a window to ask, pixels equal points, a scale of 1.
        glm::ivec2 pixels = points;
        if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
          SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
        }
        SetWindowSize(points, pixels);
        return true;
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        ReleaseAll();  // the lift would be reported to another window
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace engine
