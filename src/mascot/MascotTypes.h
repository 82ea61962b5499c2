#pragma once

// Registers the mascot and its overlay.
void RegisterMascotTypes();
