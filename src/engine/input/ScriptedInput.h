#pragma once

#include <cstddef>
#include <glm/vec2.hpp>

#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

namespace engine {

// Plays an input script: each BeginFrame is the script's next frame, counting from 0, and the
// script's lines for that frame apply at its start.
class ScriptedInput : public InputSource {
 public:
  explicit ScriptedInput(InputScript script) : _script(std::move(script)) {}

  // The pixels of the surface the canvas is drawn on. The script's points are pixels of the
  // 1920 × 1080 headless screen; in a window of another size each lands on the window pixel
  // that shows the same place of the canvas. Until set, the headless screen.
  void SetScreenPixels(glm::vec2 pixels) { _screenPixels = pixels; }

  // The frame the next BeginFrame starts.
  long long NextFrame() const { return _frame; }
  // Every line has been played and every finger has lifted.
  bool Finished() const { return _next == _script.lines.size() && !_builder.Busy(); }

 protected:
  void Produce(double now, FrameInput& frame) override;

 private:
  InputScript _script;
  size_t _next = 0;
  long long _frame = 0;
  TouchFrameBuilder _builder;
  glm::vec2 _screenPixels{1920, 1080};
};

}  // namespace engine
