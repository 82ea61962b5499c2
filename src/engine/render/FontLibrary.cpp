#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The font file fontconfig matches for the pattern, and the face within a collection.
bool FindFont(const char* patternText, std::string* path, int* faceIndex) {
  // A configuration of our own, let go after the one look-up, keeps no state behind.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return false;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternText));
  if (!pattern) {
    FcConfigDestroy(config);
    return false;
  }
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  if (!match) return false;
  FcChar8* file = nullptr;
  bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
  if (found) {
    *path = reinterpret_cast<const char*>(file);
    int index = 0;
    *faceIndex = FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() {
  CloseAll();
  if (TTF_WasInit()) TTF_Quit();
}

void FontLibrary::CloseAll() {
  for (auto& [size, font] : _fonts) TTF_CloseFont(font);
  _fonts.clear();
}

void FontLibrary::OverridePath(const std::string& path) {
  CloseAll();
  _override = path;
  _path.clear();
  _faceIndex = 0;
  _searched = false;
  _failureLogged = false;
}

const std::string& FontLibrary::Path() {
  if (!_searched) {
    _searched = true;
    if (!_override.empty()) {
      _path = _override;
    } else if (!FindFont(kPattern, &_path, &_faceIndex)) {
      _path.clear();
    }
  }
  return _path;
}

TTF_Font* FontLibrary::Font(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto found = _fonts.find(pixelSize);
  if (found != _fonts.end()) return found->second;
  const std::string& path = Path();
  TTF_Font* font = nullptr;
  if (!path.empty() && (TTF_WasInit() || TTF_Init() == 0)) {
    font = TTF_OpenFontIndex(path.c_str(), pixelSize, _faceIndex);
  }
  if (!font) {
    if (!_failureLogged) {
      _failureLogged = true;
      Log::Error("TEXT: no font to draw text with (" +
                 (path.empty() ? std::string("fontconfig found none for ") + kPattern
                               : path + ": " + TTF_GetError()) +
                 ")");
    }
    return nullptr;
  }
  _fonts[pixelSize] = font;
  return font;
}

}  // namespace engine
