/*
 * Takes ownership of a block only once a cast has confirmed its type.
 */
#include "persistence/UserData.h"

void UserData::SetData(std::unique_ptr<Tessel::GameSerializableData> data) {
  if (auto* block = dynamic_cast<UserSerializedData*>(data.get())) {
    data.release();
    _data.reset(block);
  } else {
    _data.reset();
  }
}
