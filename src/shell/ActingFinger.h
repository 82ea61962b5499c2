#pragma once

#include <glm/vec2.hpp>

#include "shell/TouchControlData.h"

// Which of the fingers on the glass acts. Children hold a tablet with a thumb on the glass: a
// finger that landed in the screen's outer edge band and has stayed still is a grip, not a
// touch. Of the others, one that has moved since it landed leads (the newest such), else the
// newest; a grip leads only when every finger is one, so a lone finger is never ignored.
namespace ActingFinger {

// The edge band and the stillness allowance, as fractions of the screen's shorter side.
inline constexpr float kEdgeBand = 0.06f;
inline constexpr float kStillness = 0.02f;

// A finger that landed at landed and is now at now, on a screen of the given pixels.
bool IsGrip(glm::vec2 landed, glm::vec2 now, glm::vec2 screen);
bool HasMoved(glm::vec2 landed, glm::vec2 now, glm::vec2 screen);

// The acting finger among fingers listed oldest first: landedOf(i) and nowOf(i) give finger
// i's landing and current screen points. -1 when there is none.
template <typename LandedOf, typename NowOf>
int Pick(int count, LandedOf landedOf, NowOf nowOf, glm::vec2 screen) {
  int moving = -1, still = -1, grip = -1;
  for (int i = 0; i < count; ++i) {
    const glm::vec2 landed = landedOf(i), now = nowOf(i);
    if (IsGrip(landed, now, screen)) {
      grip = i;
    } else if (HasMoved(landed, now, screen)) {
      moving = i;
    } else {
      still = i;
    }
  }
  return moving >= 0 ? moving : still >= 0 ? still : grip;
}

// The acting finger of a frame's touches (lifted ones left out), or null; on the screen the
// canvases are fitted to.
const TouchControlData* Of(const TouchList& touches);

}  // namespace ActingFinger
