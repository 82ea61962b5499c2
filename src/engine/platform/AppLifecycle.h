#pragma once

#include <functional>

union SDL_Event;

namespace engine {

// What the program does when the system sends it to the background, brings it back or ends it
// (SDL's application events, which Android sends from its activity's life cycle):
// - going to the background (SDL_APP_WILLENTERBACKGROUND) holds every sound and the music and
//   saves whatever is unsaved: the system may end a program in the background without a word;
// - back in the foreground (SDL_APP_DIDENTERFOREGROUND) the sounds and music go on;
// - ending (SDL_APP_TERMINATING) saves.
// The events are taken from SDL's queue on the main thread, once a frame, so saving never races
// the game.
class AppLifecycle {
 public:
  // What saving means: set by the game (its save data); empty: nothing to save.
  static void SetSaveAction(std::function<void()> save);
  // Takes the application events waiting in SDL's queue and acts on each; the others stay.
  static void Pump();
  // Acts on one event; false when it is not an application event.
  static bool Handle(const SDL_Event& event);
  static bool InBackground();
};

}  // namespace engine
