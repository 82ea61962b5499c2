/*
 * Ties the road map together: it gives the levels the car and the cover, passes their chosen relic
 * on to the flow, and derives from the user's progress which level is next. Init gathers the
 * levels and must come before the rest; UnlockedFromData then picks _nextLevel and fills
 * _levelBubbles, which OnUpdate floats and NextTouchGoal aims at. OnDeactive clears _nextLevel, so
 * the map stands still until UnlockedFromData runs again. The levels' click flags are shared state
 * too: the museum button and ClearScene reset them to call off a pending start.
 */
#include "levelmap/LevelScreen.h"

#include "modes/BackButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "levelmap/Level.h"
#include "levelmap/RoadmapCar.h"
#include "levelmap/RoadmapItem.h"
#include "modes/CulturalRelic.h"
#include "modes/TransitionScene.h"
#include "persistence/User.h"
#include "shell/GamePlayStatics.h"
#include "shell/TouchGoalPoints.h"
#include "shell/UIManager.h"

namespace {

// AdjustPosition finds the map by this name among the scroller's direct children; if the object is
// renamed, the view no longer follows the car.
constexpr const char* kRoadMap = "RoadMap";

}  // namespace

LevelScreen::~LevelScreen() {
  // The listener number means something only after Init has subscribed, hence the check.
  if (engine::Button* museum = _museum.Get(); museum && isInit())
    museum->OnClick().RemoveListener(_museumListener);
  KillSlides();
}

void LevelScreen::Init() {
  // Collected before the registration, which hides the screen: the levels and items that count
  // are those active as authored.
  const std::vector<Level*> levels = GetObject().GetComponentsInChildren<Level>();
  const std::vector<RoadmapItem*> items = GetObject().GetComponentsInChildren<RoadmapItem>();
  UIController::Init();
  _levelBubbles.clear();
  _levels.clear();
  for (Level* level : levels) {
    _levels.emplace_back(level);
    // Levels get this forwarder and not the flow's own callback, so the flow can set, replace or
    // clear its callback later without touching the levels.
    level->SetSelectLevelCallback(
        Tessel::Function<CulturalRelic*>(this, &LevelScreen::OnSelectedLevel));
    level->Init(_transitionScene.Get(), _car.Get());
  }
  if (engine::Button* museum = _museum.Get()) {
    _museumListener = museum->OnClick().AddListener([self = engine::Ref<LevelScreen>(this)] {
      if (LevelScreen* screen = self.Get()) screen->OnClickMuseum();
    });
  }
  for (RoadmapItem* item : items) item->Init();
  _nextLevel = nullptr;
  _floatingTimer = 0.0f;
  _justUnlockedLevel = -1;
  // The places ButtonSlideIn returns to. They are read here, before a slide has moved the buttons.
  if (_backButton) _backButtonPreviousPosition = _backButton->GetTransform().LocalPosition();
  if (_museum) _museumButtonPreviousPosition = _museum->GetTransform().LocalPosition();
  if (RoadmapCar* car = _car.Get()) car->Init();
  // Set last: OnDeactive leaves the levels alone, and the destructor the museum button, until the
  // setup is complete.
  isInit(true);
}

IRoadmapCar* LevelScreen::Car() const { return _car.Get(); }

// An empty callback is ignored and the earlier one stays; ClearCallbacks is the way to remove it.
void LevelScreen::SetSelectLevelCallback(Tessel::Function<CulturalRelic*> callback) {
  if (callback) _selectLevelCallback = std::move(callback);
}

void LevelScreen::SetSelectMuseumCallback(Tessel::Function<> callback) {
  if (callback) _selectMuseumCallback = std::move(callback);
}

void LevelScreen::ClearCallbacks() {
  _selectLevelCallback = nullptr;
  _selectMuseumCallback = nullptr;
}

void LevelScreen::OnSelectedLevel(CulturalRelic* culturalRelic) {
  if (_selectLevelCallback) _selectLevelCallback(culturalRelic);
}

void LevelScreen::OnClickMuseum() {
  if (!_selectMuseumCallback) return;
  // Once the cover into a level has begun the child is on the way in; until then, while the
  // car still drives there, the child may change their mind.
  if (TransitionScene* transition = _transitionScene.Get(); transition && transition->IsBusy())
    return;
  // A car still on its way will arrive and find its level no longer clicked, so no level opens
  // behind the museum.
  for (const engine::Ref<Level>& level : _levels) {
    if (level) level->ResetClickState();
  }
  _selectMuseumCallback();
}

engine::ScrollRect* LevelScreen::Scroller() const {
  return GetObject().GetComponentInChildren<engine::ScrollRect>(true);
}

void LevelScreen::SetPlayable(bool playable) {
  if (engine::ScrollRect* scroller = Scroller()) scroller->SetEnabled(playable);
  // The map stays drawn behind the start and settings screens; only while it is played may its
  // back button take the back key, which those screens answer themselves.
  if (engine::Button* back = _backButton.Get()) {
    if (auto* backButton = back->GetComponent<BackButton>()) backButton->SetEnabled(playable);
  }
  for (const engine::Ref<Level>& level : _levels) {
    if (engine::Button* button = level ? level->GetButton() : nullptr) button->SetEnabled(playable);
  }
}

void LevelScreen::CanPlay() { SetPlayable(true); }

void LevelScreen::SetCantPlay() { SetPlayable(false); }

void LevelScreen::ClearScene() {
  for (const engine::Ref<Level>& level : _levels) {
    if (level) level->ResetClickState();
  }
}

// Puts the level where the float curve begins, not at its bare resting place, so floating from
// timer 0 starts without a jump.
void LevelScreen::Rest(Level& level) const {
  level.GetTransform().SetLocalPosition(level.LocalPosition() +
                                        glm::vec3(0.0f, _animationCurveY.Evaluate(0.0f), 0.0f));
}

// The next level is the one numbered just after the highest restored one. With levels 1 and 2
// restored, CheckUnlocked gives 1, 2, -1 and so on, the maximum is 2, and level 3 becomes
// playable. With nothing restored the starting 0 wins over the -1 results, which makes level 1
// next. When no level has the following number, _nextLevel stays null and nothing floats.
void LevelScreen::UnlockedFromData() {
  _justUnlockedLevel = 0;
  for (const engine::Ref<Level>& level : _levels) {
    if (level) _justUnlockedLevel = std::max(_justUnlockedLevel, level->CheckUnlocked());
  }
  // Done before the list is emptied: a level dropped from it in mid-float would otherwise stay at
  // that height, since OnUpdate no longer moves it.
  for (const engine::Ref<Level>& level : _levelBubbles) {
    if (level) Rest(*level);
  }
  _levelBubbles.clear();
  _nextLevel = nullptr;
  for (const engine::Ref<Level>& level : _levels) {
    if (!level || level->LevelID() != _justUnlockedLevel + 1) continue;
    level->CanPlay();
    _nextLevel = level;
    if (std::find(_levelBubbles.begin(), _levelBubbles.end(), level) == _levelBubbles.end())
      _levelBubbles.push_back(level);
  }
  _justUnlockedLevel = -1;
}

// The museum button appears once the relic of level 1 is restored, and is hidden without a user or
// a relic there. If no level has the number 1, its visibility is left as it was.
void LevelScreen::UnlockButtonFromData() {
  engine::Button* museum = _museum.Get();
  if (!museum) return;
  const User* user = GamePlayStatics::CurrentUser();
  for (const engine::Ref<Level>& level : _levels) {
    if (!level || level->LevelID() != 1) continue;
    const CulturalRelic* relic = level->GetCulturalRelic();
    museum->GetObject().SetActive(user && relic && user->IsCulturalRelicUnlocked(relic->GetID()));
  }
}

void LevelScreen::InitCarPosition() {
  RoadmapCar* car = _car.Get();
  if (!car) return;
  const User* user = GamePlayStatics::CurrentUser();
  // The car is placed first because AdjustPosition scrolls to wherever it stands. Without a user
  // it goes to the start of its path.
  car->SetPosition(user ? user->GetRoadmapCarPosition() : 0.0f);
  AdjustPosition();
}

// Scrolls the map so that the car sits in the middle of the screen, as far as the map's edges
// allow. It does nothing when the scroller, the car or the map is not found.
void LevelScreen::AdjustPosition() {
  engine::ScrollRect* scroller = Scroller();
  RoadmapCar* car = _car.Get();
  if (!scroller || !car) return;
  engine::RectTransform* roadMap = nullptr;
  for (const auto& child : scroller->GetObject().Children()) {
    if (child->Name() == kRoadMap)
      roadMap = engine::RectTransform::Of(child->GetTransform());
  }
  if (!roadMap) return;
  // Going through screen space gives the car's place within the map itself, whatever the map's
  // present scroll offset.
  const glm::vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(
      car->GetTransform(), car->GetTransform().Position());
  glm::vec2 p{0.0f};
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*roadMap, screen, &p))
    return;
  const UIManager* ui = Tessel::MonoSingleton<UIManager>::Exist()
                            ? Tessel::MonoSingleton<UIManager>::Instance()
                            : nullptr;
  const float uiWidth = ui ? ui->Width() : 0.0f;
  const float mapWidth = roadMap->GetRect().width;
  // The map's left edge at the screen's left edge at most, its right edge at the screen's right
  // edge at least; a map narrower than the screen stays at its left edge.
  const float rightmost = -uiWidth * 0.5f;
  // Example: a UI width of 1000 and a map width of 3000 give a range from -2500 to -500. A car at
  // 1200 puts the map at -1200, one at 200 is held at -500 and one at 2800 at -2500. For a map 800
  // wide the second term would be -300, above rightmost; the min keeps the bounds in the order
  // std::clamp requires.
  const float leftmost = std::min(rightmost, uiWidth * 0.5f - mapWidth);
  const float x = std::clamp(-p.x, leftmost, rightmost);
  roadMap->SetLocalPosition({x, 0.0f, 0.0f});
}

// Called before either slide begins, so that a tween still running cannot go on moving a button
// the new slide has placed.
void LevelScreen::KillSlides() {
  if (_backSlide) _backSlide.Kill();
  if (_museumSlide) _museumSlide.Kill();
  _backSlide = {};
  _museumSlide = {};
}

// Moves the buttons at once, without a tween, and relative to where they are now: two calls in a
// row push them twice as far. ButtonSlideIn heads for the remembered places, so it brings them
// back from any distance.
void LevelScreen::ButtonSlideOut() {
  KillSlides();
  if (engine::Button* back = _backButton.Get())
    back->GetTransform().SetLocalPosition(back->GetTransform().LocalPosition() -
                                          glm::vec3(kSlideDistance, 0, 0));
  if (engine::Button* museum = _museum.Get())
    museum->GetTransform().SetLocalPosition(museum->GetTransform().LocalPosition() +
                                            glm::vec3(kSlideDistance, 0, 0));
}

void LevelScreen::ButtonSlideIn() {
  KillSlides();
  if (engine::Button* back = _backButton.Get())
    _backSlide = engine::Tweens::LocalMove(back->GetTransform(), _backButtonPreviousPosition,
                                           kSlideDuration);
  if (engine::Button* museum = _museum.Get())
    _museumSlide = engine::Tweens::LocalMove(museum->GetTransform(), _museumButtonPreviousPosition,
                                             kSlideDuration);
}

std::vector<Level*> LevelScreen::FloatingLevels() const {
  std::vector<Level*> levels;
  for (const engine::Ref<Level>& level : _levelBubbles) {
    if (level) levels.push_back(level.Get());
  }
  return levels;
}

void LevelScreen::OnUpdate() {
  // Without a next level this also skips the touch tracking below.
  if (!_nextLevel) return;
  // Like every interactive screen, the map takes one tracking step a frame while it is in play.
  TouchController::Instance().UpdateTouchControl(_touches);
  _floatingTimer += engine::Time::DeltaTime();
  // The float curve repeats every second. Subtracting 1 instead of setting 0 keeps the remainder,
  // so 1.02 goes on from 0.02 and the motion stays even.
  if (_floatingTimer >= 1.0f) _floatingTimer -= 1.0f;
  for (const engine::Ref<Level>& level : _levelBubbles) {
    // Counted from the stored resting place, not the current position, so the offsets do not add
    // up from frame to frame.
    if (level)
      level->GetTransform().SetLocalPosition(
          level->LocalPosition() +
          glm::vec3(0.0f, _animationCurveY.Evaluate(_floatingTimer), 0.0f));
  }
}

void LevelScreen::OnDeactive() {
  if (isInit()) {
    _floatingTimer = 0.0f;
    // Stops OnUpdate from floating. The bubble list is kept; UnlockedFromData rests and rebuilds
    // it when the map is refreshed.
    _nextLevel = nullptr;
    for (const engine::Ref<Level>& level : _levelBubbles) {
      if (level) Rest(*level);
    }
  }
  UIController::OnDeactive();
}

bool LevelScreen::NextTouchGoal(TouchGoal& goal) const {
  RoadmapCar* car = _car.Get();
  TransitionScene* transition = _transitionScene.Get();
  // No goal while a start is in progress: a further tap would be ignored, or in the museum's case
  // could call the start off.
  if ((car && car->IsDriving()) || (transition && transition->IsBusy())) return false;
  for (const engine::Ref<Level>& level : _levels) {
    if (level && level->IsClicked()) return false;
  }
  Level* next = _nextLevel.Get();
  if (!next) {
    engine::Button* museum = _museum.Get();
    // A museum button still sliding in is not offered until it has come to rest.
    if (!museum || !museum->IsInteractable() || (_museumSlide && _museumSlide.IsPlaying()))
      return false;
    return TouchGoalPoints::TapOn(museum->GetObject(), goal);
  }
  engine::Button* button = next->GetButton();
  if (!button || !button->IsInteractable()) return false;
  glm::vec2 at{0, 0};
  if (!TouchGoalPoints::ScreenCentre(button->GetObject(), &at)) return false;
  // Well inside the screen, clear of the back and museum buttons at its sides (canvas units,
  // turned into the screen's pixels).
  constexpr float kMargin = 260.0f;
  // At 1.5 pixels per unit, for instance, the margin of 260 units becomes 390 pixels. Without a
  // UIManager units count as pixels.
  const float pixelsPerUnit = Tessel::MonoSingleton<UIManager>::Exist()
                                  ? Tessel::MonoSingleton<UIManager>::Instance()->PixelsPerUnit()
                                  : 1.0f;
  if (TouchGoalPoints::OnScreen(at, kMargin * pixelsPerUnit))
    return TouchGoalPoints::TapOn(button->GetObject(), goal);
  engine::ScrollRect* scroller = Scroller();
  if (!scroller || !scroller->Enabled()) return false;
  // A sideways drag across the middle of the map, bringing the level towards the screen's middle.
  const glm::vec2 screen = engine::Canvas::ScreenSize();
  const glm::vec2 middle = screen * 0.5f;
  // One stroke covers at most 30% of the screen width. On a screen 1000 wide with the level at x
  // 1400, the wanted shift of -900 is held to -300 and the finger goes from 650 to 350. A level
  // far away therefore takes several strokes, each worked out afresh from where the level then is.
  const float shift = std::clamp(middle.x - at.x, -screen.x * 0.3f, screen.x * 0.3f);
  goal = {};
  goal.kind = TouchGoal::Kind::Stroke;
  goal.Add({middle.x - shift * 0.5f, middle.y * 0.6f});
  goal.Add({middle.x + shift * 0.5f, middle.y * 0.6f});
  goal.holdSeconds = 0.4f;
  goal.expected = &scroller->GetObject();
  return true;
}
