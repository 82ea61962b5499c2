/*
 * Runs the museum room as a game mode and decides on entry whether the mascot must carry a relic
 * to its place. Init looks up the room, marks the relic as pending and arms the mascot before it
 * switches to the show state, whose begin step activates the room's controller. Going back
 * deactivates that controller again, and only from the show state.
 */
#include "museum/MuseumGameMode.h"

#include "framework/StateTable.h"
#include "mascot/Tibo.h"
#include "modes/CulturalRelic.h"
#include "museum/MuseumGamePlayScene.h"
#include "persistence/User.h"
#include "shell/GamePlayStatics.h"
#include "shell/UIManager.h"

const Tessel::StateTable& MuseumGameMode::GetStateTable() const {
  static const Tessel::StateTable table =
      Tessel::StateTable::For<MuseumGameMode>()
          .States({{"show", &MuseumGameMode::show}})
          .Methods({{"State_ShowBegin", &MuseumGameMode::State_ShowBegin}});
  return table;
}

bool MuseumGameMode::NeedsDelivery(const CulturalRelic& culturalRelic) const {
  MuseumGamePlayScene* room = _museumGamePlayScene.Get();
  IMuseumItem* item = room ? room->GetMuseumItem(&culturalRelic) : nullptr;
  if (!item || !item->IsLocked()) return false;
  User* user = GamePlayStatics::CurrentUser();
  // Without a current user there is no stored position to consult, so the relic counts as never
  // delivered and the mascot brings it.
  return !user || !user->GetCulturalRelicPosition(culturalRelic.GetID());
}

void MuseumGameMode::Init(CulturalRelic* culturalRelic) {
  GameMode::Init(culturalRelic);
  UIManager* ui = Tessel::MonoSingleton<UIManager>::Instance();
  _museumGamePlayScene = ui ? ui->Controller<MuseumGamePlayScene>(MUSEUM_SCENE_NAME) : nullptr;
  MuseumGamePlayScene* room = _museumGamePlayScene.Get();
  if (room && culturalRelic && NeedsDelivery(*culturalRelic)) {
    // Has to come before the switch to the show state: the room's OnActive scrolls to the relic
    // only if it is already pending.
    room->NeedAdjustPosition(culturalRelic);
    if (Tibo* tibo = room->GetTibo()) {
      tibo->SetMuseumItem(room->GetMuseumItem(culturalRelic));
      tibo->SetCulturalRelic(culturalRelic);
      engine::Ref<MuseumGamePlayScene> target(room);
      engine::Ref<CulturalRelic> relic(culturalRelic);
      // The callback holds references and checks the room on arrival, so a room that is gone by
      // then is skipped.
      tibo->SetCulturalRelicOnPositionCallback(Tessel::Function<>([target, relic] {
        if (MuseumGamePlayScene* scene = target.Get()) scene->UnlockMuseumItem(relic.Get());
      }));
      room->CarryWhenScreenClear();
    } else {
      // No mascot to bring it: the relic is simply there.
      room->UnlockMuseumItem(culturalRelic);
    }
  }
  SwitchState(show);
}

void MuseumGameMode::State_ShowBegin() {
  if (UIManager* ui = Tessel::MonoSingleton<UIManager>::Instance())
    ui->ActiveController(MUSEUM_SCENE_NAME);
}

void MuseumGameMode::Uninit() {
  if (Tessel::MonoSingleton<UIManager>::Exist()) {
    Tessel::MonoSingleton<UIManager>::Instance()->UnsetOnBackCallback(
        Tessel::Function<>(this, &GameMode::OnBack));
  }
  GameMode::Uninit();
}

void MuseumGameMode::OnBack() {
  if (!IsState(show.Get())) return;
  GameMode::OnBack();
  if (UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists())
    ui->DeactiveController(MUSEUM_SCENE_NAME);
}
