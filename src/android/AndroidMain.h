#pragma once

// The hints SDL must have before it starts on Android (orientation, the back key, touches).
void SetAndroidHints();
// Runs the game as the Android entry does, for frames frames (0: until the system ends it).
int RunAndroidGame(long long frames);
