#pragma once

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "framework/MonoStateMachine.h"

class GameFlow;

namespace Wayfarer {

// The root of the running game. When the first scene starts it brings up every manager in a
// fixed order and starts the flow; every frame it ticks the managers, then the flow.
class MainGameStateMachine : public Tessel::MonoStateMachine {
 public:
  static constexpr const char* kTypeName = "MainGameStateMachine";

  MainGameStateMachine();
  ~MainGameStateMachine() override;

  GameFlow& Flow() const { return *_flow; }

  Tessel::StateMember idle;

 protected:
  // Start-up, in this order: the device language and the texts' locale; the render-layer
  // (when there is one), particle and sound managers; the save data; the relic catalogue; the
  // UI manager; the flow's and the root's states; then idle, which enters the flow.
  void Start() override;
  // Per frame, in this order: the render-layer manager (when there is one), the particle, sound
  // and UI managers, then the root's state, which ticks the flow.
  void Update() override;

  const Tessel::StateTable& GetStateTable() const override;

 private:
  void State_IdleBegin();
  void State_IdleUpdate();

  std::unique_ptr<GameFlow> _flow;
};

}  // namespace Wayfarer
