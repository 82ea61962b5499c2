#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

// The texture as the bytes of a PNG file, kept in memory so that the caller decides how the
// file is written (a crash-safe replace). False, with the reason in *error, when encoding fails.
bool EncodePng(const Texture& texture, std::string& png, std::string* error = nullptr);

}  // namespace engine
