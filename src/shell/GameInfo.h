#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MonoStateMachine.h"

// A small information panel that fades in, stays a moment and fades out by itself. Its owner
// ticks it every frame.
class GameInfo : public Tessel::MonoStateMachine {
 public:
  static constexpr const char* kTypeName = "GameInfo";

  static constexpr float _SHOW_DURATION = 0.1f;
  static constexpr float _IDLE_DURATION = 1.0f;
  static constexpr float _HIDE_DURATION = 0.5f;

  // Binds the states, collects the panel's images and labels and hides the panel.
  void Init();
  void OnUpdate() { UpdateState(); }

  // Fade in, full view, fade out, then hidden with no state.
  void Show() { SwitchState(show); }
  // From full view.
  void Idle() { SwitchState(idle); }
  // Fades out from whatever is shown.
  void Hide() { SwitchState(hide); }

  float Transparency() const { return _transparency; }

  Tessel::StateMember show;
  Tessel::StateMember idle;
  Tessel::StateMember hide;

 protected:
  const Tessel::StateTable& GetStateTable() const override;

 private:
  void ApplyTransparency(float alpha);

  void State_ShowBegin();
  void State_ShowUpdate();
  void State_IdleBegin();
  void State_IdleUpdate();
  void State_HideBegin();
  void State_HideUpdate();
  void State_HideEnd();

  std::vector<engine::Ref<engine::Image>> _images;
  std::vector<engine::Ref<engine::Text>> _texts;
  float _timer = 0;
  float _transparency = 0;
};
