/*
 * Joins the easel's button to the colouring screen and the painting wall. Awake hooks OnTap to the
 * button and OnDestroy unhooks it. Each tap looks the relic up afresh and gives the screen
 * OnScreenClosed to call, which refreshes the wall. NextTouchGoal uses the same lookup, and
 * _openedWith stops it offering a relic already opened.
 */
#include "stages/colouring/ColouringEasel.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/MonoSingleton.h"
#include "modes/CulturalRelic.h"
#include "modes/CulturalRelicCenter.h"
#include "persistence/User.h"
#include "services/SoundManager.h"
#include "shell/GamePlayStatics.h"
#include "shell/TouchGoalPoints.h"
#include "shell/UIManager.h"
#include "stages/colouring/ColorGamePlayScene.h"
#include "stages/colouring/PaintingWall.h"

void ColouringEasel::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    _listener = button->OnClick().AddListener(this, &ColouringEasel::OnTap);
}

void ColouringEasel::OnDestroy() {
  // A _listener of 0 means Awake found no button, so there is nothing to remove.
  if (auto* button = GetComponent<engine::Button>(); button && _listener != 0)
    button->OnClick().RemoveListener(_listener);
}

CulturalRelic* ColouringEasel::LastRestoredRelic() {
  User* user = GamePlayStatics::CurrentUser();
  auto* center = Tessel::MonoSingleton<CulturalRelicCenter>::IfExists();
  if (!user || !center) return nullptr;
  // The records are in the order of restoration; a record of a relic the catalogue no longer
  // has is passed over.
  const auto& list = user->List();
  // Walks from the newest record back: with records 3, 7, 9 and no 9 in the catalogue, relic 7 is
  // the answer.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (CulturalRelic* relic = center->GetCulturalRelic(it->Id())) return relic;
  }
  return nullptr;
}

void ColouringEasel::OnTap() {
  UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  auto* screen = ui ? ui->Controller<ColorGamePlayScene>(_screenName) : nullptr;
  CulturalRelic* relic = LastRestoredRelic();
  if (!screen || !relic) {
    // Nothing to paint yet: a small shake says so, and nothing else happens.
    engine::Tweens::Kill(GetTransform(), true);
    // The kill before this keeps quick taps from piling one shake on another.
    engine::Tweens::ShakeRotation(GetTransform(), 0.4f, 8.0f);
    return;
  }
  if (auto* sound = Tessel::MonoSingleton<SoundManager>::IfExists())
    sound->Play(ESoundType::SFX_Home_EnterPaint);
  _openedWith = relic;
  // Set before Open, so the callback is in place however soon the screen closes.
  screen->SetOnClosedCallback(Tessel::Function<>(this, &ColouringEasel::OnScreenClosed));
  screen->Open(relic, GetObject().GetComponentInParent<UIController>());
}

void ColouringEasel::OnScreenClosed() {
  if (PaintingWall* wall = _paintingWall.Get()) wall->Refresh();
}

bool ColouringEasel::NextTouchGoal(TouchGoal& goal) const {
  const CulturalRelic* relic = LastRestoredRelic();
  return relic && relic != _openedWith && TouchGoalPoints::TapOn(GetObject(), goal);
}
