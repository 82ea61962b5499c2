#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// The longest side of a picture the game draws (an SVG asked for more, or declaring more,
// would take gigabytes to rasterise).
inline constexpr int kMaxPictureSide = 8192;

// True for a file name ending in .svg, whatever the letter case.
bool IsSvgPath(const std::string& path);

// Whether a picture file can be drawn at the requested size, told from its header without
// rasterising it: an SVG must declare a positive, finite size, a PNG must have a sound header,
// and either must come out at most kMaxPictureSide a side. The reason in *error otherwise.
bool CheckImageFile(const std::string& path, int width, int height, std::string* error);

// Reads a picture file into a texture: SVG rasterised at the requested size (a side of 0
// follows the picture's aspect; both 0: the size the file declares), anything else SDL2_image
// reads (PNG) at its own size. Null with the reason in *error when the file is missing or
// cannot be read, or CheckImageFile refuses it.
TexturePtr LoadImageFile(const std::string& path, int width, int height, std::string* error);

// Reads a PNG already in memory (a file read with SafeFileReader) into a texture named name,
// checked as CheckImageFile checks a file.
TexturePtr DecodePng(std::string_view bytes, const std::string& name, std::string* error);

// Rasterises SVG source text at width × height (a side of 0 as for LoadImageFile); name names
// the texture. Null with the reason in *error when the text is not a picture.
TexturePtr RasteriseSvg(std::string_view source, int width, int height, const std::string& name,
                        std::string* error);

// The picture shown for one that could not be loaded: a magenta and black checkerboard,
// impossible to overlook.
TexturePtr MakePlaceholderTexture(int width, int height, const std::string& name);

}  // namespace engine
