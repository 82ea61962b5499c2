#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routines.h"
#include "engine/core/TypeRegistry.h"
#include "shell/ITouchGoals.h"

class ColorGamePlayScene;
class CulturalRelic;
class PaintingWall;

// The museum's easel (on an object with a button): a tap opens the colouring screen over the
// room with the picture of the relic restored most recently, and the room comes back as it was
// when the child goes back; with no relic restored the easel only gives a small shake. After a
// visit the painting wall, when one is set, shows the paintings kept. The screen opens whole:
// where pictures are made ahead, it opens once its pictures are ready, a moment after the tap.
class ColouringEasel : public engine::Component, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "ColouringEasel";
  static void Describe(engine::TypeBuilder<ColouringEasel>& type) {
    type.Field("_screenName", &ColouringEasel::_screenName)
        .Field("_paintingWall", &ColouringEasel::_paintingWall);
  }

  // What a tap does.
  void OnTap();
  // The relic restored last by the current player, or none.
  static CulturalRelic* LastRestoredRelic();
  // The easel itself, once for each relic newly restored: after painting it the child goes on
  // playing in the room.
  bool NextTouchGoal(TouchGoal& goal) const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnScreenClosed();
  engine::Routine OpenWhenReady(engine::Ref<ColorGamePlayScene> screen, engine::Ref<CulturalRelic> relic);
  // How long a tap waits for the screen's pictures at most.
  static constexpr float kMostWaitForPictures = 2.0f;

  std::string _screenName = "ColorGamePlayScene";
  engine::Ref<PaintingWall> _paintingWall;
  int _listener = 0;
  const CulturalRelic* _openedWith = nullptr;  // the relic the screen last opened with
  engine::RoutineId _opening;                  // while the screen's pictures are made
};
