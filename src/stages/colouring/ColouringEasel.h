#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "shell/ITouchGoals.h"

class CulturalRelic;
class PaintingWall;

// The museum's easel (on an object with a button): a tap opens the colouring screen over the
// room with the picture of the relic restored most recently, and the room comes back as it was
// when the child goes back; with no relic restored the easel only gives a small shake. After a
// visit the painting wall, when one is set, shows the paintings kept.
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
  // The easel itself.
  bool NextTouchGoal(TouchGoal& goal) const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnScreenClosed();

  std::string _screenName = "ColorGamePlayScene";
  engine::Ref<PaintingWall> _paintingWall;
  int _listener = 0;
};
