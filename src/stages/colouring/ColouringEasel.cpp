#include "stages/colouring/ColouringEasel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/PreparePictures.h"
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
    engine::Tweens::ShakeRotation(GetTransform(), 0.4f, 8.0f);
    return;
  }
  // A second tap while the screen is on its way changes nothing.
  if (engine::Routines::IsRunning(_opening)) return;
  if (auto* sound = Tessel::MonoSingleton<SoundManager>::IfExists())
    sound->Play(ESoundType::SFX_Home_EnterPaint);
  // Its first step runs now: with the pictures ready (or made when drawn) the screen opens at once.
  _opening = engine::Routines::Start(*this, OpenWhenReady(screen, relic));
}

engine::Routine ColouringEasel::OpenWhenReady(engine::Ref<ColorGamePlayScene> screen,
                                              engine::Ref<CulturalRelic> relic) {
  if (ColorGamePlayScene* shown = screen.Get()) shown->PreparePictures(relic.Get());
  for (float waited = 0; !engine::PicturesPrepared() && waited < kMostWaitForPictures;
       waited += engine::Time::UnscaledDeltaTime()) {
    co_await engine::NextFrame{};
  }
  ColorGamePlayScene* shown = screen.Get();
  CulturalRelic* painted = relic.Get();
  if (!shown || !painted) co_return;
  _openedWith = painted;
  shown->SetOnClosedCallback(Tessel::Function<>(this, &ColouringEasel::OnScreenClosed));
  shown->Open(painted, GetObject().GetComponentInParent<UIController>());
}

void ColouringEasel::OnScreenClosed() {
  if (PaintingWall* wall = _paintingWall.Get()) wall->Refresh();
}

bool ColouringEasel::NextTouchGoal(TouchGoal& goal) const {
  const CulturalRelic* relic = LastRestoredRelic();
  return relic && relic != _openedWith && TouchGoalPoints::TapOn(GetObject(), goal);
}
