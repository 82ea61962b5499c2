/*
 * Chooses the one finger that acts from a frame's touches. Of numbers the fingers that are not
 * lifted, in list order, and gives their landing and current points to Pick, which sorts them with
 * IsGrip and HasMoved. Both tests scale with the screen's shorter side.
 */
#include "shell/ActingFinger.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/ui/Canvas.h"

namespace ActingFinger {

bool HasMoved(glm::vec2 landed, glm::vec2 now, glm::vec2 screen) {
  // On a 1000 by 800 screen the allowance is 0.02 * 800 = 16 pixels, so a finger 15 pixels from
  // its landing point is still and one 17 away has moved.
  return glm::distance(landed, now) > kStillness * std::min(screen.x, screen.y);
}

bool IsGrip(glm::vec2 landed, glm::vec2 now, glm::vec2 screen) {
  const float band = kEdgeBand * std::min(screen.x, screen.y);
  const bool atEdge = landed.x < band || landed.y < band || landed.x > screen.x - band ||
                      landed.y > screen.y - band;
  return atEdge && !HasMoved(landed, now, screen);
}

const TouchControlData* Of(const TouchList& touches) {
  // Lifted fingers are passed over without copying the list: index i counts only the others.
  auto nth = [&](int wanted) -> const TouchControlData* {
    int seen = 0;
    for (const auto& touch : touches) {
      if (!touch || touch->_status == TouchStatus::Up) continue;
      if (seen++ == wanted) return touch.get();
    }
    return nullptr;
  };
  // Must filter exactly as nth does: then each index below count finds a touch, and the lambdas
  // given to Pick can dereference it unchecked.
  const int count = static_cast<int>(std::count_if(touches.begin(), touches.end(), [](const auto& touch) {
    return touch && touch->_status != TouchStatus::Up;
  }));
  if (count == 1) return nth(0);
  const int chosen = Pick(
      count, [&](int i) { return glm::vec2(nth(i)->_startPosition); },
      [&](int i) { return glm::vec2(nth(i)->_position); }, engine::Canvas::ScreenSize());
  return chosen < 0 ? nullptr : nth(chosen);
}

}  // namespace ActingFinger
