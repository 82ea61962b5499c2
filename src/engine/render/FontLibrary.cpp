#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifdef RELICYARD_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Whether the file can be read (through SDL, so inside an Android package too).
bool Readable(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return false;
  SDL_RWclose(file);
  return true;
}

// The shipped font of that name, else the font file fontconfig matches for the pattern, and the
// face within a collection (the shipped collection's first face is the proportional one).
bool FindFont(const std::string& folder, const char* fileName, const char* patternText,
              std::string* path, int* faceIndex) {
  if (!folder.empty() && Readable(folder + "/" + fileName)) {
    *path = folder + "/" + fileName;
    *faceIndex = 0;
    return true;
  }
#ifdef RELICYARD_HAVE_FONTCONFIG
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
#else
  (void)patternText;
  return false;
#endif
}

// The code points of UTF-8 text (a malformed byte stands for itself).
template <typename Visit>
void ForEachCodePoint(std::string_view utf8, Visit visit) {
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length, and the shifted mask strips its length bits. For ǎ
    // (C7 8E) the length is 2, C7 & 1F leaves 7, and (7 << 6) | 0E makes U+01CE.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    if (!visit(code)) return;
  }
}

// Whether the font has a visible glyph for the letter (spaces and controls count as drawn).
bool Draws(TTF_Font* font, char32_t code) {
  if (code <= U' ') return true;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphIsProvided32(font, code) == 0) return false;
  if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
  // A font can provide a glyph that has no outline; its empty box is what marks the letter as
  // blank.
  return maxX > minX && maxY > minY;
}

// Letters of the Latin script: ASCII letters and the accented ones of Latin-1 and Latin Extended
// (pinyin's tone marks among them), without the multiplication and division signs.
bool IsLatinLetter(char32_t code) {
  return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') ||
         (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7);
}

// Chinese, Japanese and Korean characters and their punctuation and full-width forms.
bool IsEastAsian(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE4F) ||
         (code >= 0xFF00 && code <= 0xFFEF) || code >= 0x20000;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  CloseAll();
  if (TTF_WasInit()) TTF_Quit();
}

// Font pointers handed out earlier dangle after this, so callers must not keep them across
// OverridePath.
void FontLibrary::CloseAll() {
  for (auto& [size, font] : _fonts) TTF_CloseFont(font);
  _fonts.clear();
  for (auto& [size, font] : _latinFonts) TTF_CloseFont(font);
  _latinFonts.clear();
  _latinPath.clear();
  _latinSearched = false;
}

void FontLibrary::UseFolder(const std::string& folder) {
  CloseAll();
  _folder = folder;
  _path.clear();
  _faceIndex = 0;
  _searched = false;
  _failureLogged = false;
}

TTF_Font* FontLibrary::Open(const std::string& path, int pixelSize, int faceIndex) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  // The font keeps the file open and closes it with itself.
  return TTF_OpenFontIndexRW(file, 1, pixelSize, faceIndex);
}

void FontLibrary::OverridePath(const std::string& path) {
  CloseAll();
  _override = path;
  _path.clear();
  // An override skips FindFont, so a face index left from an earlier match would otherwise be used
  // on the new file.
  _faceIndex = 0;
  _searched = false;
  _failureLogged = false;
}

const std::string& FontLibrary::Path() {
  if (!_searched) {
    _searched = true;
    if (!_override.empty()) {
      _path = _override;
    } else if (!FindFont(_folder, kFileName, kPattern, &_path, &_faceIndex)) {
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
    font = Open(path, pixelSize, _faceIndex);
  }
  if (!font) {
    if (!_failureLogged) {
      _failureLogged = true;
      Log::Error("TEXT: no font to draw text with (" +
                 (path.empty() ? std::string("none in ") + (_folder.empty() ? "(no folder)" : _folder) +
                                     " and no system font for " + kPattern
                               : path + ": " + TTF_GetError()) +
                 ")");
    }
    return nullptr;
  }
  _fonts[pixelSize] = font;
  return font;
}

TTF_Font* FontLibrary::FontForLine(std::string_view utf8, int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  if (!font || !_override.empty()) return font;
  bool blank = false, latinLetters = false, eastAsian = false;
  ForEachCodePoint(utf8, [&](char32_t code) {
    latinLetters = latinLetters || IsLatinLetter(code);
    eastAsian = eastAsian || IsEastAsian(code);
    blank = blank || !Draws(font, code);
    return true;
  });
  // A line in the Latin script is drawn in the Latin font: the Chinese font's quotes and
  // apostrophes are full-width and would stand apart from the words.
  if (!blank && !(latinLetters && !eastAsian)) return font;
  if (!_latinSearched) {
    _latinSearched = true;
    if (!FindFont(_folder, kLatinFileName, kLatinPattern, &_latinPath, &_latinFaceIndex)) {
      _latinPath.clear();
    }
  }
  if (_latinPath.empty() || _latinPath == _path) return font;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  TTF_Font*& latin = _latinFonts[pixelSize];
  if (!latin) latin = Open(_latinPath, pixelSize, _latinFaceIndex);
  if (!latin) return font;
  bool drawsAll = true;
  ForEachCodePoint(utf8, [&](char32_t code) { return drawsAll = Draws(latin, code); });
  return drawsAll ? latin : font;
}

}  // namespace engine
