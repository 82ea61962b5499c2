#pragma once

#include <string>

#include "engine/platform/Runtime.h"

// Starts the game as a device runs it: the build settings and content from the program's folder
// (ProgramFolder: beside the program, the install prefix's data folder, or an Android package's
// assets), the shipped fonts, the user's cache folder, the root scene, saving when the system
// sends the game away, and the frame loop until it ends. Answers the exit code; *error says why
// it could not start.
int LaunchGame(engine::RuntimeOptions options, std::string* error);
