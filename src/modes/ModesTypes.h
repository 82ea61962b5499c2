#pragma once

// Registers the relic catalogue's component types.
void RegisterModesTypes();
