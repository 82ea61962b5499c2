#pragma once

// Registers the colouring screen.
void RegisterColouringTypes();
