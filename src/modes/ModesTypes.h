#pragma once

// Registers the types of the catalogue, the restoration mode and the stage frame, and installs
// the restoration mode's factory.
void RegisterModesTypes();
