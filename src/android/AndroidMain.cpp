// The Android program: SDL's activity (the Java side, org.libsdl.app.SDLActivity) loads the
// library "main" and calls SDL_main on a thread of its own. Everything here but the JNI lines
// builds and runs on the desktop too (tests/android), so the entry is checked where no phone is.
#include <SDL.h>

#include <string>

#include "android/AndroidMain.h"
#include "app/GameLaunch.h"
#include "engine/core/Log.h"

#if defined(__ANDROID__)
#include <jni.h>

#include <memory>

#include "app/store/JavaBridge.h"
#include "app/store/JniJavaBridge.h"
#endif

void SetAndroidHints() {
  // Landscape either way up; the canvas is 1920 x 1080 and fits any landscape screen.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // The back key is the game's (its screens lead back); without this SDL's activity ends itself.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A touch is a finger, never also a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

int RunAndroidGame(long long frames) {
  SetAndroidHints();
#if defined(__ANDROID__)
  // The store kits call Java through the VM SDL's activity runs in.
  JavaVM* vm = nullptr;
  if (auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); env && env->GetJavaVM(&vm) == 0) {
    JavaBridge::Install(std::make_shared<JniJavaBridge>(vm));
  }
#endif
  engine::RuntimeOptions options;
  options.frames = frames;
  std::string error;
  const int code = LaunchGame(options, &error);
  if (code != 0) engine::Log::Error("ANDROID: the game cannot start: " + error);
  return code;
}

// SDL's activity calls this; on the desktop it is an ordinary function the tests call.
extern "C" int SDL_main(int argc, char* argv[]) {
  (void)argc;
  (void)argv;
  return RunAndroidGame(0);
}
