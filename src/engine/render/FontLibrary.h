#pragma once

#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The text font, opened once per pixel size. Which file: the override if one is set, else
// the font fontconfig picks for simplified Chinese ("sans:lang=zh-cn"), which also covers
// traditional Chinese and Latin.
class FontLibrary {
 public:
  static constexpr const char* kPattern = "sans:lang=zh-cn";

  static FontLibrary& Shared();
  ~FontLibrary();

  // Empty: back to the font fontconfig finds. Fonts already opened are closed.
  void OverridePath(const std::string& path);
  // The file in use (found on first use); empty when there is none.
  const std::string& Path();
  // Null (logged once) when no font can be opened.
  TTF_Font* Font(int pixelSize);

 private:
  FontLibrary() = default;
  void CloseAll();

  std::string _override;
  std::string _path;
  int _faceIndex = 0;
  bool _searched = false;
  bool _failureLogged = false;
  std::map<int, TTF_Font*> _fonts;
};

}  // namespace engine
