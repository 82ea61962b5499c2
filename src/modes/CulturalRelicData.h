#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "modes/EGameMode.h"
#include "modes/GamePlayScene.h"

// Where a relic is found.
enum class ELocation : int { Jungle = 0, Snowfield = 1, Field = 2, Unknown = 268435455 };

// How a relic is cleaned.
// Normal: brush, awl and air gun; Sink: water gun, brush and the washer; Tweezers: the cup and
// the tweezers.
enum class ECleanMethods : int { Normal = 0, Sink = 1, Tweezers = 2, Unknown = 268435455 };

// A relic's authored data: where it lies, how it is cleaned, its stage templates, its pictures
// and the keys of its texts. The catalogue's Init fills in the shared templates and the mode.
struct CulturalRelicData {
  ELocation _location = ELocation::Unknown;
  ECleanMethods _cleanMethod = ECleanMethods::Unknown;
  // Overwritten by the catalogue's Init.
  EGameMode _gameMode = EGameMode::Unknown;
  engine::Ref<GamePlayScene> _repairScene;
  // Overwritten by the catalogue's Init for a known location.
  engine::Ref<GamePlayScene> _discoveryScene;
  engine::Ref<GamePlayScene> _digScene;
  // Always overwritten by the catalogue's Init.
  engine::Ref<GamePlayScene> _cleanScene;
  // The restored relic: its level button, the mascot and the museum show it.
  engine::SpritePtr _completePicture;
  // The pictures of its pieces, dealt to the dig and clean stages' pieces.
  std::vector<engine::SpritePtr> _itemPiece;

  // Localization keys, read through the relic's Name and Introduce.
  const std::string& NameKey() const { return _name; }
  const std::string& IntroduceKey() const { return _introduce; }

  static void Describe(engine::TypeBuilder<CulturalRelicData>& type);

 private:
  std::string _name = "Default";
  std::string _introduce = "Default";
};
