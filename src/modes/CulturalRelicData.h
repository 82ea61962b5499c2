#pragma once

#include <string>

#include "modes/EGameMode.h"
#include "engine/core/TypeRegistry.h"

// Where a relic is found.
enum class ELocation : int { Jungle = 0, Snowfield = 1, Field = 2, Unknown = 268435455 };

// How a relic is cleaned.
enum class ECleanMethods : int { Normal = 0, Sink = 1, Unknown = 268435455 };

// A relic's authored data. The stage templates and pictures join it with the stage frame.
struct CulturalRelicData {
  ELocation _location = ELocation::Unknown;
  ECleanMethods _cleanMethod = ECleanMethods::Unknown;
  // Overwritten by the catalogue's Init.
  EGameMode _gameMode = EGameMode::Unknown;

  // Localization keys, read through the relic's Name and Introduce.
  const std::string& NameKey() const { return _name; }
  const std::string& IntroduceKey() const { return _introduce; }

  static void Describe(engine::TypeBuilder<CulturalRelicData>& type) {
    type.Field("_location", &CulturalRelicData::_location)
        .Field("_cleanMethod", &CulturalRelicData::_cleanMethod)
        .Field("_gameMode", &CulturalRelicData::_gameMode)
        .Field("_name", &CulturalRelicData::_name)
        .Field("_introduce", &CulturalRelicData::_introduce);
  }

 private:
  std::string _name = "Default";
  std::string _introduce = "Default";
};
