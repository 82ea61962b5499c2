#pragma once

// Registers the shell's component types (the UI manager and controllers, the game information
// panel, and the level screen, car and museum seams the flow drives).
void RegisterShellTypes();
