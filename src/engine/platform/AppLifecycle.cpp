/*
 * Pump feeds the application events waiting in SDL's queue to Handle, which keeps the shared
 * background flag, holds or resumes audio and runs the save action.
 */
#include "engine/platform/AppLifecycle.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct LifecycleState {
  std::function<void()> save;
  bool background = false;
};

LifecycleState& State() {
  static LifecycleState state;
  return state;
}

void Save() {
  if (State().save) State().save();
}

}  // namespace

void AppLifecycle::SetSaveAction(std::function<void()> save) { State().save = std::move(save); }

bool AppLifecycle::InBackground() { return State().background; }

void AppLifecycle::Pump() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event event;
  // The bounds span SDL's application event types; zero (none left) or a negative error ends the
  // loop.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_APP_TERMINATING, SDL_APP_DIDENTERFOREGROUND) > 0) {
    Handle(event);
  }
}

bool AppLifecycle::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
      // Set before Save, so the save action already sees InBackground() as true.
      State().background = true;
      Audio::Pause();
      Log::Message("LIFECYCLE: to the background; sounds held, progress saved");
      Save();
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      State().background = false;
      Audio::Resume();
      return true;
    case SDL_APP_TERMINATING:
      Save();
      return true;
    // Recognised but needing no work: saving came with WILLENTERBACKGROUND, and sound waits for
    // DIDENTERFOREGROUND.
    case SDL_APP_LOWMEMORY:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
      return true;
    default:
      return false;
  }
}

}  // namespace engine
