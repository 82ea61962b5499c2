/*
 * Forwards each request to the game's globals: the language is read straight from GamePlayStatics,
 * while the sound and store calls do nothing when their manager does not exist.
 */
#include "app/screens/ScreenServices.h"

#include "shell/GamePlayStatics.h"
#include "app/store/SDKManager.h"
#include "services/SoundManager.h"

engine::SystemLanguage ScreenServices::Language() { return GamePlayStatics::_language; }

void ScreenServices::PlaySound(ESoundType sound) {
  if (SoundManager::Exist()) SoundManager::Instance()->Play(sound);
}

void ScreenServices::ShowCrossPromotion() {
  if (SDKManager::Exist()) SDKManager::Instance()->ShowCrossPromotion();
}
