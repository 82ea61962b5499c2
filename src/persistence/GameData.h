#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "persistence/GameSerializableData.h"

namespace Tessel {

// A scene component that carries one saved block for the save-data store.
class GameData : public engine::Component {
 public:
  // The block it carries (none after SetData was given a block of a kind it does not carry).
  virtual GameSerializableData* Data() = 0;
  // Replaces the block; a block of a kind this component does not carry leaves it with none.
  virtual void SetData(std::unique_ptr<GameSerializableData> data) = 0;
};

}  // namespace Tessel
