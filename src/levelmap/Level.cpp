/*
 * Carries one level button from tap to start. OnTap sends the car off, OnCarArrived closes the
 * cover once the car reports in, and OnCoverComplete hands the relic to the select callback. The
 * flag _isClicked ties these steps together: OnTap sets it, and the later steps give up when they
 * find it cleared, so ResetClickState calls off a start already under way. Init must come first,
 * as it supplies the car and the cover and locks the level; CheckUnlocked or CanPlay then lifts
 * the lock.
 */
#include "levelmap/Level.h"

#include "engine/core/Object.h"
#include "engine/platform/PreparePictures.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levelmap/RoadmapCar.h"
#include "modes/CulturalRelic.h"
#include "modes/GamePlayScene.h"
#include "modes/TransitionScene.h"
#include "persistence/User.h"
#include "services/SoundManager.h"
#include "shell/GamePlayStatics.h"

namespace {

// A dark, see-through silhouette of the relic still to be found.
constexpr engine::Color kSilhouette{0.0f, 0.0f, 0.0f, 0.345f};

// False as well when the level has no relic or there is no current user, so such a level counts as
// unrestored.
bool IsRestored(const CulturalRelic* relic) {
  const User* user = GamePlayStatics::CurrentUser();
  return relic && user && user->IsCulturalRelicUnlocked(relic->GetID());
}

}  // namespace

Level::~Level() {
  if (engine::Button* button = _listenedButton.Get()) button->OnClick().RemoveListener(_listener);
  KillShake(false);
}

engine::Button* Level::GetButton() const { return GetObject().GetComponent<engine::Button>(); }

// May run again on the same level: the state goes back to locked and dark, while the button keeps
// its one listener. A second listener would make a single tap call OnTap twice.
void Level::Init(TransitionScene* transitionScene, RoadmapCar* roadmapCar) {
  _isLocked = true;
  _isClicked = false;
  _isRestored = false;
  _car = roadmapCar;
  _transitionScene = transitionScene;
  // The resting place. LevelScreen adds its floating offset to this value, so it has to be read
  // while the button is not displaced.
  _localPosition = GetTransform().LocalPosition();
  KillShake(true);
  if (engine::Image* picture = image.Get()) {
    if (CulturalRelic* relic = _culturalRelic.Get())
      picture->SetSprite(relic->GetData()._completePicture);
    picture->SetColor(kSilhouette);
  }
  ShowBadges();
  if (engine::Button* button = GetButton(); button && !_listenedButton) {
    _listener = button->OnClick().AddListener([self = engine::Ref<Level>(this)] {
      if (Level* level = self.Get()) level->OnTap();
    });
    _listenedButton = button;
  }
}

void Level::SetSelectLevelCallback(Tessel::Function<CulturalRelic*> callback) {
  if (callback) _selectLevelCallback = std::move(callback);
}

int Level::CheckUnlocked() {
  if (!IsRestored(_culturalRelic.Get())) return -1;
  Unlocked();
  return _levelID;
}

void Level::Unlocked() {
  if (engine::Image* picture = image.Get()) picture->SetColor(engine::Color::White());
  _isLocked = false;
  _isRestored = true;
  ShowBadges();
}

void Level::CanPlay() {
  _isLocked = false;
  ShowBadges();
}

// A locked level shows the lock, an unlocked one its number, and a restored one neither.
void Level::ShowBadges() {
  if (engine::Object* lock = _lockBadge.Get()) lock->SetActive(_isLocked);
  if (engine::Object* number = _numberBadge.Get()) number->SetActive(!_isLocked && !_isRestored);
}

void Level::OnTap() {
  if (!_selectLevelCallback) return;
  if (_isLocked) {
    if (Tessel::MonoSingleton<SoundManager>::Exist())
      Tessel::MonoSingleton<SoundManager>::Instance()->Play(ESoundType::SFX_General_Negative,
                                                            &GetObject());
    // Repeated taps on a locked level play the sound again but do not stack shakes; the completion
    // action empties _tweener, which allows the next one.
    if (!_tweener) {
      _tweener =
          engine::Tweens::ShakeRotation(GetTransform(), kShakeDuration, 50.0f, 10, 90.0f, true);
      _tweener.OnComplete([self = engine::Ref<Level>(this)] {
        if (Level* level = self.Get()) level->_tweener = {};
      });
    }
    return;
  }
  if (_isClicked) return;
  RoadmapCar* car = _car.Get();
  // One start at a time: a tap while the car drives elsewhere or the cover runs would leave
  // this level waiting for an arrival that never comes.
  if (car && car->IsDriving()) return;
  if (TransitionScene* transition = _transitionScene.Get(); transition && transition->IsBusy())
    return;
  _isClicked = true;
  if (!car) return;
  // Set before MoveTowards, because the car ignores a new arrival action once a drive is under
  // way.
  car->SetOnPositionCallback([self = engine::Ref<Level>(this)] {
    if (Level* level = self.Get()) level->OnCarArrived();
  });
  car->MoveTowards(GetTransform().LocalPosition(), _culturalRelic ? _culturalRelic->GetID() : -1);
}

void Level::OnCarArrived() {
  TransitionScene* transition = _transitionScene.Get();
  // The click is already cleared if the child went to the museum during the drive; the car still
  // arrives, but no level starts.
  if (!_isClicked || !transition || transition->IsBusy()) {
    _isClicked = false;
    return;
  }
  transition->SetFinishCallback([self = engine::Ref<Level>(this)] {
    if (Level* level = self.Get()) level->OnCoverComplete();
  });
  // When the cover refuses to start, the click is taken back so that the level can be tapped
  // again.
  if (!transition->Ready(ETransitionSceneMethod::Discovery)) {
    _isClicked = false;
    return;
  }
  // The level's stages are known now (all four are made and set up behind the cover): their
  // pictures are made while it comes up.
  if (const CulturalRelic* relic = _culturalRelic.Get()) {
    for (GamePlayScene* stage : {relic->GetDiscoveryScene(), relic->GetDigScene(),
                                 relic->GetCleanScene(), relic->GetRepairScene()}) {
      if (stage) engine::PreparePicturesUnder(stage->GetObject());
    }
  }
}

void Level::OnCoverComplete() {
  // The finish action stays installed on the cover; only the start this level made counts.
  if (!_isClicked) return;
  _isClicked = false;
  if (_selectLevelCallback) _selectLevelCallback(_culturalRelic.Get());
}

// Emptying the handle matters as much as the kill: IsShaking and the check in OnTap read it to
// tell whether a shake is running.
void Level::KillShake(bool complete) {
  if (_tweener) _tweener.Kill(complete);
  _tweener = {};
}
