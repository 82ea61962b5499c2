/*
 * Runs a panel through show, idle and hide on one shared timer, writing a common alpha to its
 * images and labels. Init binds the states and collects those elements, so it has to come before
 * any switch. Show leads to idle and idle to hide by elapsed time, and hide ends in no state.
 */
#include "shell/GameInfo.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

const Tessel::StateTable& GameInfo::GetStateTable() const {
  // Built once, on the first call, and shared by all panels; the strings tie each state to its
  // methods, so a renamed state needs its entries changed too.
  static const Tessel::StateTable table =
      Tessel::StateTable::For<GameInfo>()
          .States({{"show", &GameInfo::show}, {"idle", &GameInfo::idle}, {"hide", &GameInfo::hide}})
          .Methods({{"State_ShowBegin", &GameInfo::State_ShowBegin},
                    {"State_ShowUpdate", &GameInfo::State_ShowUpdate},
                    {"State_IdleBegin", &GameInfo::State_IdleBegin},
                    {"State_IdleUpdate", &GameInfo::State_IdleUpdate},
                    {"State_HideBegin", &GameInfo::State_HideBegin},
                    {"State_HideUpdate", &GameInfo::State_HideUpdate},
                    {"State_HideEnd", &GameInfo::State_HideEnd}});
  return table;
}

void GameInfo::Init() {
  InitStates();
  _images.clear();
  _texts.clear();
  for (engine::Image* image : GetObject().GetComponentsInChildren<engine::Image>())
    _images.emplace_back(image);
  for (engine::Text* text : GetObject().GetComponentsInChildren<engine::Text>())
    _texts.emplace_back(text);
  // Hidden only after the collecting above, because the search without an argument takes active
  // children.
  GetObject().SetActive(false);
}

void GameInfo::ApplyTransparency(float alpha) {
  _transparency = alpha;
  for (const auto& image : _images) {
    // Replaces the element's own alpha and keeps its colour, so a half-transparent image also
    // becomes opaque at 1.
    if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
  }
  for (const auto& text : _texts) {
    if (text) text->SetColor(text->GetColor().WithAlpha(alpha));
  }
}

void GameInfo::State_ShowBegin() {
  GetObject().SetActive(true);
  _timer = 0;
  ApplyTransparency(0);
}

void GameInfo::State_ShowUpdate() {
  _timer += engine::Time::DeltaTime();
  // At 0.05 of the 0.1 seconds alpha is 0.5; the min holds it at 1 when a long frame overshoots.
  ApplyTransparency(std::min(1.0f, _timer / _SHOW_DURATION));
  if (_timer >= _SHOW_DURATION) SwitchState(idle);
}

void GameInfo::State_IdleBegin() {
  GetObject().SetActive(true);
  // Sets full view itself, since Idle can be called without a fade-in before it.
  ApplyTransparency(1);
  _timer = 0;
}

void GameInfo::State_IdleUpdate() {
  _timer += engine::Time::DeltaTime();
  if (_timer >= _IDLE_DURATION) SwitchState(hide);
}

void GameInfo::State_HideBegin() { _timer = 0; }

void GameInfo::State_HideUpdate() {
  _timer += engine::Time::DeltaTime();
  // The same ramp reversed: 0.1 of the 0.5 seconds gives 1 - 0.2 = 0.8.
  ApplyTransparency(1 - std::min(1.0f, _timer / _HIDE_DURATION));
  if (_timer >= _HIDE_DURATION) SwitchState(nullptr);
}

void GameInfo::State_HideEnd() {
  ApplyTransparency(0);
  GetObject().SetActive(false);
}
