#pragma once

#include <string>

#include "app/store/JavaBridge.h"

// The three Java objects a store kit works with: its own class, the engine's player class and
// the running activity, read from the player class's "currentActivity".
struct JavaKitBinding {
  JavaRef kitClass;
  JavaRef playerClass;
  JavaRef activity;

  // Whatever cannot be found stays empty; the activity is only looked for on a player class.
  static JavaKitBinding Bind(JavaBridge& bridge, const std::string& kitClassName);
};
