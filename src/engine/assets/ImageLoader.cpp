#include "engine/assets/ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {

namespace {

TexturePtr TextureFromSurface(SDL_Surface* loaded, const std::string& name, std::string* error) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h, name);
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(texture->Row(y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->MarkAllChanged();
  return texture;
}

TexturePtr ReadPicture(SDL_RWops* file, bool svg, int width, int height, const std::string& name,
                       std::string* error) {
  SDL_Surface* loaded = svg ? IMG_LoadSizedSVG_RW(file, std::max(width, 0), std::max(height, 0))
                            : IMG_Load_RW(file, 0);
  SDL_RWclose(file);
  if (!loaded || loaded->w <= 0 || loaded->h <= 0) {
    if (error) *error = std::string("cannot read the picture: ") + IMG_GetError();
    if (loaded) SDL_FreeSurface(loaded);
    return nullptr;
  }
  return TextureFromSurface(loaded, name, error);
}

}  // namespace

bool IsSvgPath(const std::string& path) {
  if (path.size() < 4) return false;
  std::string extension = path.substr(path.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

TexturePtr LoadImageFile(const std::string& path, int width, int height, std::string* error) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    if (error) *error = "cannot open the file";
    return nullptr;
  }
  return ReadPicture(file, IsSvgPath(path), width, height, path, error);
}

TexturePtr RasteriseSvg(std::string_view source, int width, int height, const std::string& name,
                        std::string* error) {
  SDL_RWops* memory = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  if (!memory) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  return ReadPicture(memory, true, width, height, name, error);
}

TexturePtr MakePlaceholderTexture(int width, int height, const std::string& name) {
  // A side left open follows the other one, as it would for an SVG.
  if (width <= 0) width = height > 0 ? height : 64;
  if (height <= 0) height = width;
  auto texture = std::make_shared<Texture>(width, height, name);
  constexpr int kSquare = 8;
  for (int y = 0; y < texture->Height(); ++y) {
    Color32* row = texture->Row(y);
    for (int x = 0; x < texture->Width(); ++x) {
      bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
      row[x] = magenta ? Color32{255, 0, 255, 255} : Color32{0, 0, 0, 255};
    }
  }
  texture->MarkAllChanged();
  return texture;
}

}  // namespace engine
