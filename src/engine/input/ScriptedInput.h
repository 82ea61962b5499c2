#pragma once

#include <cstddef>

#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

namespace engine {

// Plays an input script: each BeginFrame is the script's next frame, counting from 0, and the
// script's lines for that frame apply at its start.
class ScriptedInput : public InputSource {
 public:
  explicit ScriptedInput(InputScript script) : _script(std::move(script)) {}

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
};

}  // namespace engine
