#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class User;

// Runs a scene that holds the colouring screen without the rest of the game (the colouring demo
// scene): sets up the sound manager, the catalogue and the UI manager as the game's root does,
// ticks them every frame, and, when nobody plays yet, plays as a player who has restored the
// listed relics, so the easel has a picture to open.
class ColouringScreenStarter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ColouringScreenStarter";
  static void Describe(engine::TypeBuilder<ColouringScreenStarter>& type) {
    type.Field("_restoredRelics", &ColouringScreenStarter::_restoredRelics);
  }

  ColouringScreenStarter();
  ~ColouringScreenStarter() override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<int> _restoredRelics{0};
  std::unique_ptr<User> _player;
};
