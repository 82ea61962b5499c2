#pragma once

#include <memory>
#include <string_view>

#include "persistence/GameData.h"
#include "persistence/UserSerializedData.h"

// Carries the game's progress block for the save-data store.
class UserData : public Tessel::GameData {
 public:
  static constexpr std::string_view kTypeName = "UserData";

  UserData() : _data(std::make_unique<UserSerializedData>()) {}

  Tessel::GameSerializableData* Data() override { return _data.get(); }
  // Keeps the block when it is a UserSerializedData, and none otherwise.
  void SetData(std::unique_ptr<Tessel::GameSerializableData> data) override;

 private:
  std::unique_ptr<UserSerializedData> _data;
};
