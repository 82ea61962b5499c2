#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "framework/Function.h"
#include "framework/StateMachine.h"
#include "modes/CulturalRelic.h"
#include "modes/EGameMode.h"

// What the flow runs while the player is inside a level or the museum: a state machine that owns
// the back action while it runs and reports to the flow through two callbacks. It is trackable,
// so the callbacks it hands out read as empty once it is gone.
class GameMode : public Tessel::StateMachine, public engine::Trackable {
 public:
  using Factory = std::function<std::unique_ptr<GameMode>()>;

  GameMode() = default;
  ~GameMode() override = default;

  // A new mode of the kind asked for, or none for a kind no factory is installed for. Each mode's
  // own layer installs its factory at start (the restoration mode, the museum mode).
  static std::unique_ptr<GameMode> CreateGameMode(EGameMode mode);
  // An empty factory removes the kind's factory.
  static void SetFactory(EGameMode mode, Factory factory);

  // Binds the states, makes this mode's OnBack the UI manager's back action and keeps the relic.
  virtual void Init(CulturalRelic* culturalRelic);
  virtual void Uninit() {}
  // Whether the mode can run with this relic; the flow asks before Init.
  virtual bool CanPlay(const CulturalRelic*) const { return true; }
  // Calls the flow's back action, then withdraws this mode's own from the UI manager.
  virtual void OnBack();
  // Ticks the state machine; the flow calls it every frame.
  virtual void Update() { UpdateState(); }

  void SetOnBackCallback(Tessel::Function<> callback) { _onBackCallback = std::move(callback); }
  void SetOnCulturalRelicRepairedCallback(Tessel::Function<CulturalRelic*> callback) {
    _onCulturalRelicRepairedCallback = std::move(callback);
  }

  CulturalRelic* GetCulturalRelic() const { return _culturalRelic.Get(); }

 protected:
  // Tells the flow that the relic has been restored.
  void OnCulturalRelicRepaired();

  Tessel::Function<> _onBackCallback;
  engine::Ref<CulturalRelic> _culturalRelic;
  Tessel::Function<CulturalRelic*> _onCulturalRelicRepairedCallback;
};
