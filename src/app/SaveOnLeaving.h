#pragma once

// Saves the progress whenever the system sends the game to the background or ends it (the save
// data is loaded when the scene's data manager is created, so this comes after the scene).
void InstallSaveOnLeaving();
