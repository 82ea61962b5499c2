#pragma once

#include <string_view>
#include <vector>

#include "Synth.h"

namespace soundgen {

// How one clip is made, named after the clip ("General_BackButton"). The render is not yet
// finished (see Finish).
struct Recipe {
  std::string_view clipName;
  Clip (*render)();
};

// Short effects, and the air conditioner's hum loop.
std::vector<Recipe> EffectRecipes();
// The music: four seamless loops and the jingle at the start of the game.
std::vector<Recipe> MusicRecipes();

}  // namespace soundgen
