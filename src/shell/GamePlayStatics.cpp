/*
 * Holds the process-wide language and user; Reset clears both, after which SetCurrentUser accepts
 * a user again.
 */
#include "shell/GamePlayStatics.h"

engine::SystemLanguage GamePlayStatics::_language = engine::SystemLanguage::Unknown;
User* GamePlayStatics::_currentUser = nullptr;

void GamePlayStatics::Reset() {
  _language = engine::SystemLanguage::Unknown;
  _currentUser = nullptr;
}
