#pragma once

#include <map>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The text font, opened once per pixel size. Which file: the override if one is set, else the
// font shipped in the content's fonts/ folder (WenQuanYi Micro Hei: simplified and traditional
// Chinese and Latin), else, where the platform has fontconfig, the font it picks for simplified
// Chinese ("sans:lang=zh-cn"). Fonts are opened through SDL_RWops, so a folder inside an
// Android package works as well as one on disk.
class FontLibrary {
 public:
  static constexpr const char* kFileName = "wqy-microhei.ttc";
  static constexpr const char* kPattern = "sans:lang=zh-cn";
  // For a line in the Latin script, and for a line the Chinese font draws with blank letters
  // (it has empty glyphs for the pinyin vowels with a caron, ǎ ǐ ǒ ǔ): a Latin font that draws
  // them, shipped or found likewise.
  static constexpr const char* kLatinFileName = "DejaVuSans.ttf";
  static constexpr const char* kLatinPattern = "sans:lang=en";

  static FontLibrary& Shared();
  ~FontLibrary();

  // Empty: back to the shipped font or the one fontconfig finds. Fonts already opened are closed.
  void OverridePath(const std::string& path);
  // The folder of the shipped fonts (the content folder's fonts/); empty: none shipped. Fonts
  // already opened are closed.
  void UseFolder(const std::string& folder);
  // The file in use (found on first use); empty when there is none.
  const std::string& Path();
  // Null (logged once) when no font can be opened.
  TTF_Font* Font(int pixelSize);
  // The font for one line of UTF-8 text: the Latin font when the line is in the Latin script
  // (Latin letters, no Chinese, Japanese or Korean) or the text font draws one of its letters
  // blank, and the Latin font draws every letter of the line; otherwise the text font.
  TTF_Font* FontForLine(std::string_view utf8, int pixelSize);

 private:
  FontLibrary() = default;
  void CloseAll();

  // Opens the file, or answers null without logging.
  TTF_Font* Open(const std::string& path, int pixelSize, int faceIndex);

  std::string _override;
  std::string _folder;
  std::string _path;
  int _faceIndex = 0;
  bool _searched = false;
  bool _failureLogged = false;
  std::map<int, TTF_Font*> _fonts;
  // The Latin font, found on first need (never when a font path is set).
  std::string _latinPath;
  int _latinFaceIndex = 0;
  bool _latinSearched = false;
  std::map<int, TTF_Font*> _latinFonts;
};

}  // namespace engine
