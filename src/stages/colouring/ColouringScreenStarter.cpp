/*
 * Stands in for the game's root: Start sets up the services and, if needed, a player, Update ticks
 * them, and OnDestroy withdraws that player.
 */
#include "stages/colouring/ColouringScreenStarter.h"

#include "engine/platform/Device.h"
#include "framework/MonoSingleton.h"
#include "modes/CulturalRelicCenter.h"
#include "persistence/Localization.h"
#include "persistence/User.h"
#include "services/SoundManager.h"
#include "shell/GamePlayStatics.h"
#include "shell/UIManager.h"

ColouringScreenStarter::ColouringScreenStarter() : Component(engine::Tick::Update) {}
// Defined here because unique_ptr needs the complete User, which the header only declares.
ColouringScreenStarter::~ColouringScreenStarter() = default;

void ColouringScreenStarter::Start() {
  GamePlayStatics::_language = engine::Device::Language();
  Tessel::Localization::SetLocale(GamePlayStatics::_language);
  if (auto* sound = Tessel::MonoSingleton<SoundManager>::IfExists()) sound->Init();
  if (auto* catalogue = Tessel::MonoSingleton<CulturalRelicCenter>::IfExists()) catalogue->Init();
  if (!GamePlayStatics::CurrentUser()) {
    _player = std::make_unique<User>();
    for (int id : _restoredRelics) _player->CulturalRelicUnlocked(id);
    // Only the raw pointer is handed over; _player keeps the ownership.
    GamePlayStatics::SetCurrentUser(_player.get());
  }
  // Comes last, when the language, catalogue and player are already in place.
  if (auto* ui = Tessel::MonoSingleton<UIManager>::Instance()) ui->Init();
}

void ColouringScreenStarter::Update() {
  if (auto* sound = Tessel::MonoSingleton<SoundManager>::IfExists()) sound->OnUpdate();
  if (auto* ui = Tessel::MonoSingleton<UIManager>::IfExists()) ui->OnUpdate();
}

void ColouringScreenStarter::OnDestroy() {
  // Clears the current player only if it is still this one, which dies with the component.
  if (_player && GamePlayStatics::CurrentUser() == _player.get()) GamePlayStatics::SetCurrentUser(nullptr);
}
