/*
 * Creates game modes through factories registered per EGameMode and passes a mode's back and
 * repaired events on to its owner's callbacks. Init must run first, as it stores the relic that
 * the repaired callback reports.
 */
#include "app/GameMode.h"

#include <map>

#include "app/CulturalRelic.h"
#include "app/UIManager.h"

namespace {

std::map<EGameMode, GameMode::Factory>& Factories() {
  static std::map<EGameMode, GameMode::Factory> factories;
  return factories;
}

}  // namespace

std::unique_ptr<GameMode> GameMode::CreateGameMode(EGameMode mode) {
  auto found = Factories().find(mode);
  // An unregistered mode yields null, which callers must handle.
  if (found == Factories().end() || !found->second) return nullptr;
  return found->second();
}

void GameMode::SetFactory(EGameMode mode, Factory factory) {
  if (factory) {
    Factories()[mode] = std::move(factory);
  } else {
    Factories().erase(mode);
  }
}

void GameMode::Init(CulturalRelic* culturalRelic) {
  InitStates();
  if (UIManager* manager = Tessel::MonoSingleton<UIManager>::Instance()) {
    manager->SetOnBackCallback(Tessel::Function<>(this, &GameMode::OnBack));
  }
  _culturalRelic = culturalRelic;
}

void GameMode::OnBack() {
  if (!_onBackCallback) return;
  // The copy keeps the running function alive if the callback replaces the member. The callback
  // must not destroy this mode, which is used again below.
  Tessel::Function<> callback = _onBackCallback;
  callback();
  if (Tessel::MonoSingleton<UIManager>::Exist()) {
    Tessel::MonoSingleton<UIManager>::Instance()->UnsetOnBackCallback(
        Tessel::Function<>(this, &GameMode::OnBack));
  }
}

void GameMode::OnCulturalRelicRepaired() {
  if (_onCulturalRelicRepairedCallback) _onCulturalRelicRepairedCallback(_culturalRelic.Get());
}
