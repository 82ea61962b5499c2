#pragma once

#include "app/UIController.h"
#include "framework/Function.h"

// The parental gate as its callers use it: set the answer-correctly callback, then Ready. The
// question and its pictures come with the gate itself; until then Ready opens nothing.
class ParentLock : public UIController {
 public:
  static constexpr const char* kTypeName = "ParentLock";
  static void Describe(engine::TypeBuilder<ParentLock>& type) { type.Inherit<UIController>(); }

  void OnUpdate() override {}

  // An empty callback is ignored and the old one stays.
  virtual void SetAnswerCorrectlyCallback(Tessel::Function<> callback) {
    if (callback) _answerCorrectlyCallback = std::move(callback);
  }
  // Opens a closed gate.
  virtual void Ready() {}

 protected:
  Tessel::Function<> _answerCorrectlyCallback;
};
