#pragma once

#include <vector>

#include "shell/TouchControlData.h"
#include "engine/input/Touch.h"
#include "framework/Singleton.h"

// Follows up to five fingers from touch-down to lift. Every interactive screen asks it once a
// frame for the fingers on the screen; each request is one step of the tracking, so statuses
// describe the change since the previous request, whoever made it.
class TouchController : public Tessel::Singleton<TouchController> {
 public:
  static constexpr int MAX_TOUCH_NUM = 5;

  // Empties result and fills it with a record per tracked finger: fingers tracked before
  // (those just lifted included, as Up) in touch-down order, then the fingers new in this request.
  void UpdateTouchControl(TouchList& result);
  // The same over a given list of the engine's touches and game time (tests, replays).
  void UpdateTouchControl(TouchList& result, const std::vector<engine::Touch>& touches, float gameTime);

  // Forgets every finger (a new run in tests).
  void Reset();

 private:
  TouchList _touchDatas;
  std::vector<int> _exclusiveFingerID;
  TouchList _newRecords;  // scratch, kept to reuse its storage
  // Every record made, reused once nobody else holds it: a finger lands many times a second.
  TouchList _records;

  std::shared_ptr<TouchControlData> FreshRecord();
};
