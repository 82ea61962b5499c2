#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/PixelRect.h"

namespace engine {
class Texture;
}

// The undo of a painting, a stroke at a time. It keeps the painting as it was when the last
// stroke ended and, for each stroke, only the pixels of the rectangle it changed as they were
// before: a stroke costs its own rectangle, never a copy of the whole painting. The oldest
// steps are forgotten once the kept pixels pass a budget.
class PaintingHistory {
 public:
  static constexpr size_t kBudgetPixels = 16 * 1024 * 1024;  // 64 MB of RGBA

  // Starts over on this painting (a new picture): nothing to undo.
  void Reset(const engine::Texture& painting);
  // A stroke wrote this rectangle of the painting.
  void Stroke(const engine::PixelRect& written) { _stroke = _stroke.Union(written); }
  // The finger was lifted: what the stroke changed becomes one step to undo.
  void EndStroke(const engine::Texture& painting);
  // Wipes the painting back to the page it was copied from; the wipe is a step of its own,
  // undone like a stroke.
  void Wipe(engine::Texture& painting, const engine::Texture& page);
  // Puts back the painting as it was before the last step (a stroke under way ends first);
  // false when there is nothing to undo.
  bool Undo(engine::Texture& painting);

  bool CanUndo() const { return !_steps.empty() || !_stroke.Empty(); }
  size_t Steps() const { return _steps.size(); }

 private:
  struct Step {
    engine::PixelRect rect;
    std::vector<engine::Color32> before;
  };

  void Push(const engine::PixelRect& rect);
  void Commit(const engine::Texture& painting, const engine::PixelRect& rect);

  int _width = 0, _height = 0;
  std::vector<engine::Color32> _committed;  // the painting as it was when the last step ended
  std::deque<Step> _steps;
  size_t _keptPixels = 0;
  engine::PixelRect _stroke;
};
