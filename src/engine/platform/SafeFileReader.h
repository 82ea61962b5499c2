#pragma once

// The reader lives in engine/core, where every layer that reads the user's folders can reach it.
#include "engine/core/SafeFileReader.h"
