#pragma once

#include "engine/platform/SystemLanguage.h"

class User;

// The two process-wide values many screens read: the device language, written once at start-up,
// and the player whose progress is shown and saved.
class GamePlayStatics {
 public:
  GamePlayStatics() = delete;

  static engine::SystemLanguage _language;

  static User* CurrentUser() { return _currentUser; }
  // Stores the user only while none is stored; later writes are ignored for the rest of the run.
  static void SetCurrentUser(User* user) {
    if (!_currentUser) _currentUser = user;
  }

  // Back to the state at program start: no user, an unrecognised language (a new run in tests).
  static void Reset();

 private:
  static User* _currentUser;
};
