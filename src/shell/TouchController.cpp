/*
 * Turns the engine's touch list into records that last from touch-down to lift, one tracking step
 * per call. A call takes in new fingers, updates or ends those in _touchDatas, then remembers the
 * ids it saw, which the next call does not treat as new. Callers' lists share the records, so a
 * later call changes what an earlier list shows for a finger still down.
 */
#include "shell/TouchController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void TouchController::UpdateTouchControl(TouchList& result) {
  UpdateTouchControl(result, engine::Input::Touches(), static_cast<float>(engine::Time::GameTime()));
}

void TouchController::UpdateTouchControl(TouchList& result, const std::vector<engine::Touch>& touches,
                                         float gameTime) {
  // Letting go of the caller's old records first allows FreshRecord to reuse them in this same
  // call.
  result.clear();
  _newRecords.clear();
  auto excluded = [&](int id) {
    return std::find(_exclusiveFingerID.begin(), _exclusiveFingerID.end(), id) != _exclusiveFingerID.end();
  };

  // New fingers, in the engine's order, while there is room.
  while (static_cast<int>(_touchDatas.size() + _newRecords.size()) < MAX_TOUCH_NUM) {
    auto touch = std::find_if(touches.begin(), touches.end(),
                              [&](const engine::Touch& t) { return !excluded(t.fingerId); });
    if (touch == touches.end()) break;
    std::shared_ptr<TouchControlData> record = FreshRecord();
    record->_id = touch->fingerId;
    record->_status = TouchStatus::Start;
    record->_startTime = gameTime;
    record->_deltaTime = touch->deltaTime;
    record->_position = record->_startPosition = glm::vec3(touch->position, 0.0f);
    record->_deltaPosition = glm::vec3(touch->deltaPosition, 0.0f);
    // Marked as taken, or the next search would find the same finger again.
    _exclusiveFingerID.push_back(touch->fingerId);
    _newRecords.push_back(std::move(record));
  }

  // Fingers tracked before: still down, or gone.
  for (const auto& record : _touchDatas) {
    auto touch = std::find_if(touches.begin(), touches.end(),
                              [&](const engine::Touch& t) { return t.fingerId == record->_id; });
    if (touch != touches.end()) {
      record->_status = TouchStatus::Down;
      record->_deltaTime = gameTime - record->_startTime;
      record->_position = glm::vec3(touch->position, 0.0f);
      // Measured from touch-down, not from the last call: down at (100, 200) and now at (130, 180)
      // gives (30, -20).
      record->_deltaPosition = record->_position - record->_startPosition;
    } else {
      record->_status = TouchStatus::Up;
    }
  }

  _touchDatas.insert(_touchDatas.end(), _newRecords.begin(), _newRecords.end());
  result.insert(result.end(), _touchDatas.begin(), _touchDatas.end());
  // Dropped only after the copy into result, so a lift is reported in one call and no more.
  std::erase_if(_touchDatas, [](const auto& record) { return record->_status == TouchStatus::Up; });
  _newRecords.clear();

  _exclusiveFingerID.clear();
  // Untracked fingers count too: a sixth one landing while five are tracked stays ignored until it
  // lifts and lands again.
  for (const engine::Touch& touch : touches) _exclusiveFingerID.push_back(touch.fingerId);
}

std::shared_ptr<TouchControlData> TouchController::FreshRecord() {
  for (const auto& record : _records) {
    // A count of one means only the pool still holds the record.
    if (record.use_count() == 1) {
      *record = TouchControlData{};
      return record;
    }
  }
  auto record = std::make_shared<TouchControlData>();
  // Holders that keep records for long only cost a new one each; the list stays short.
  if (_records.size() < 4 * MAX_TOUCH_NUM) _records.push_back(record);
  return record;
}

void TouchController::Reset() {
  _touchDatas.clear();
  _exclusiveFingerID.clear();
}
