#pragma once

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/MonoStateMachine.h"
#include "framework/StateMember.h"
#include "museum/ITriggerMethods.h"
#include "museum/TriggerEnums.h"
#include "services/ESoundType.h"

// A fixed spot of the room with an open and a closed state that acts on the items brought to
// it (a tap, a candle holder). A tap on its button flips it; the flip takes one frame in
// `transition`. The first state entered at set-up is silent, later flips play their sounds.
class InteractiveItemTrigger : public Tessel::MonoStateMachine {
 public:
  static constexpr const char* kTypeName = "InteractiveItemTrigger";
  static void Describe(engine::TypeBuilder<InteractiveItemTrigger>& type);

  // Whether the trigger acts on items now (free, running).
  virtual bool IsActive() const = 0;
  virtual void Trigger(ITriggerMethods& target) = 0;
  virtual void Init();
  // Runs the current state's update.
  virtual void OnUpdate() { UpdateState(); }
  virtual void OnOpened() {}
  virtual void OnClosed() {}
  virtual void ReadyToOpen() {}
  virtual void ReadyToClose() {}

  engine::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }
  bool IsOpened() const { return IsState(opened.Get()); }
  bool IsClosed() const { return IsState(closed.Get()); }
  engine::Button* GetButton() const { return _button.Get(); }

  Tessel::StateMember closed;
  Tessel::StateMember opened;
  Tessel::StateMember transition;

 protected:
  const Tessel::StateTable& GetStateTable() const override;
  void OnDisable() override;
  // What a tap does: flips an open or closed trigger.
  void OnButtonClick();

  EItemTriggerType _triggerType = EItemTriggerType::Static;
  EItemTriggerState _triggerState = EItemTriggerState::Closed;
  ESoundType _soundOnOpened = ESoundType::Unknown;
  ESoundType _soundOnClosed = ESoundType::Unknown;
  ESoundType _soundDuringOpened = ESoundType::Unknown;
  ESoundType _soundDuringClosed = ESoundType::Unknown;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::RectTransform> _rectTransform;

 private:
  void State_ClosedBegin();
  void State_ClosedEnd();
  void State_OpenedBegin();
  void State_OpenedEnd();
  void State_TransitionUpdate();

  bool _listening = false;
};
