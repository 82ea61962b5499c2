/*
 * Keeps a second copy of the painting, _committed, which lags behind while a stroke is drawn. When
 * the stroke ends, Push saves the old pixels of its rectangle from that copy and Commit then
 * brings the copy up to date. Undo writes a saved rectangle into both. Reset comes first, since
 * the other calls check the painting against the size it records.
 */
#include "stages/colouring/PaintingHistory.h"

#include <algorithm>

#include "engine/render/Texture.h"

void PaintingHistory::Reset(const engine::Texture& painting) {
  _width = painting.Width();
  _height = painting.Height();
  auto pixels = painting.Pixels();
  _committed.assign(pixels.begin(), pixels.end());
  _steps.clear();
  _keptPixels = 0;
  _stroke = {};
}

// Must run before Commit, while _committed still holds the old pixels; the rectangle must lie
// inside the painting.
void PaintingHistory::Push(const engine::PixelRect& rect) {
  Step step{rect, {}};
  step.before.reserve(static_cast<size_t>(rect.Area()));
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    auto row = _committed.begin() + static_cast<std::ptrdiff_t>(y) * _width + rect.x;
    step.before.insert(step.before.end(), row, row + rect.width);
  }
  _keptPixels += step.before.size();
  _steps.push_back(std::move(step));
  // The newest step stays even if it alone passes the budget. A 4096 x 4096 wipe fills it exactly,
  // so an older step of 100 pixels is dropped.
  while (_keptPixels > kBudgetPixels && _steps.size() > 1) {
    _keptPixels -= _steps.front().before.size();
    _steps.pop_front();
  }
}

void PaintingHistory::Commit(const engine::Texture& painting, const engine::PixelRect& rect) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const engine::Color32* row = painting.Row(y) + rect.x;
    std::copy(row, row + rect.width, _committed.begin() + static_cast<std::ptrdiff_t>(y) * _width + rect.x);
  }
}

void PaintingHistory::EndStroke(const engine::Texture& painting) {
  engine::PixelRect rect = _stroke.Intersect({0, 0, _width, _height});
  _stroke = {};
  if (rect.Empty() || painting.Width() != _width || painting.Height() != _height) return;
  Push(rect);
  Commit(painting, rect);
}

void PaintingHistory::Wipe(engine::Texture& painting, const engine::Texture& page) {
  if (page.Width() != painting.Width() || page.Height() != painting.Height()) return;
  // Strokes not yet ended become their own step, so undoing the wipe brings them back.
  EndStroke(painting);
  const bool tracked = painting.Width() == _width && painting.Height() == _height;
  if (tracked) Push({0, 0, _width, _height});
  auto from = page.Pixels();
  std::copy(from.begin(), from.end(), painting.MutablePixels().begin());
  painting.MarkAllChanged();
  if (tracked) Commit(painting, {0, 0, _width, _height});
}

bool PaintingHistory::Undo(engine::Texture& painting) {
  if (painting.Width() != _width || painting.Height() != _height) return false;
  EndStroke(painting);
  if (_steps.empty()) return false;
  Step step = std::move(_steps.back());
  _steps.pop_back();
  _keptPixels -= step.before.size();
  const engine::PixelRect& rect = step.rect;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    // The saved rows are packed without gaps: in a rectangle 5 wide, its third row starts at
    // element 10.
    auto from = step.before.begin() + static_cast<std::ptrdiff_t>(y - rect.y) * rect.width;
    std::copy(from, from + rect.width, painting.Row(y) + rect.x);
    // The copy goes back too, or the next stroke over this place would save the undone pixels as
    // its old ones.
    std::copy(from, from + rect.width, _committed.begin() + static_cast<std::ptrdiff_t>(y) * _width + rect.x);
  }
  painting.MarkChanged(rect);
  return true;
}
