#pragma once

// Registers the road map's types: the level screen, its level buttons, the car and the items.
void RegisterLevelMapTypes();
