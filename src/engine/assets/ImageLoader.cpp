#include "engine/assets/ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// Takes over the loaded surface and frees it even when the conversion fails, so callers must not
// touch it afterwards. RGBA32 puts the bytes in the order R, G, B, A on any machine, four to a
// pixel.
TexturePtr TextureFromSurface(SDL_Surface* loaded, const std::string& name, std::string* error) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h, name);
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be longer than its width times four.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(texture->Row(y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->MarkAllChanged();
  return texture;
}

// Whether path ends in the four-character extension (".svg"), whatever the letter case.
bool EndsWithExtension(const std::string& path, const char (&extension)[5]) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return end == extension;
}

// Always answers false, so a check can report its reason and leave in one statement; error may be
// null.
bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

// From 1e9 up the short %g form is used: a side of 1e300 written with %.0f would need 301 digits
// and be cut off by the buffer.
std::string SideText(double side) {
  char text[32];
  std::snprintf(text, sizeof text, side < 1e9 ? "%.0f" : "%g", side);
  return text;
}

// The value of an attribute of the tag that starts at tag, or nothing.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  // A hit counts only as a whole attribute name, with white space before it and an equals sign
  // after it. In <svg stroke-width="2" width="40"> a search for width passes over the first hit,
  // which follows a hyphen, and answers 40.
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    bool startsName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t equals = tag.find_first_not_of(" \t\r\n", at + name.size());
    if (!startsName || equals == std::string_view::npos || tag[equals] != '=') continue;
    size_t open = tag.find_first_not_of(" \t\r\n", equals + 1);
    if (open == std::string_view::npos || (tag[open] != '"' && tag[open] != '\''))
      return std::nullopt;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(open + 1, close - open - 1));
  }
  return std::nullopt;
}

// An SVG length in pixels: a number with no unit or px, pt, pc, mm, cm, in. Nothing for other
// units (a percentage leaves the size to the view box, as for a missing attribute).
std::optional<double> SvgLength(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtod stops at the unit: "72pt" gives 72 and leaves "pt", which makes 72 * 96 / 72 = 96
  // pixels. It also accepts "inf" and "nan", which CheckSvg refuses later.
  double number = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  std::string unit(end);
  // For a unit that is empty or all blanks the search answers npos, and npos + 1 wraps to 0, so
  // the whole string is cleared and the number counts as pixels.
  unit.erase(unit.find_last_not_of(" \t\r\n") + 1);
  const std::pair<const char*, double> units[] = {
      {"", 1},   {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96.0 / 25.4}, {"cm", 96.0 / 2.54},
      {"in", 96}};
  for (const auto& [name, pixels] : units) {
    if (unit == name) return number * pixels;
  }
  return std::nullopt;
}

bool CheckSvg(const std::string& text, int width, int height, std::string* error) {
  size_t start = std::string::npos;
  // The character after "<svg" must end the name, so a longer tag name that merely begins with it
  // is passed over.
  for (size_t at = text.find("<svg"); at != std::string::npos; at = text.find("<svg", at + 1)) {
    char next = at + 4 < text.size() ? text[at + 4] : '\0';
    if (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/') {
      start = at;
      break;
    }
  }
  size_t end = start == std::string::npos ? start : text.find('>', start);
  if (end == std::string::npos) return Fail(error, "not an SVG picture");
  std::string_view tag = std::string_view(text).substr(start, end - start);

  // The view box fills both sides first, then a usable width or height attribute replaces its own
  // side. A view box of "0 0 200 100" with width="400" alone gives 400 x 100.
  double declared[2] = {0, 0};
  bool known[2] = {false, false};
  if (auto viewBox = Attribute(tag, "viewBox")) {
    // "min-x min-y width height", separated by spaces or commas.
    std::replace(viewBox->begin(), viewBox->end(), ',', ' ');
    double box[4] = {0, 0, 0, 0};
    const char* at = viewBox->c_str();
    int read = 0;
    // Each number is read from where the last one ended. Fewer than four leave the view box
    // unused.
    for (char* end = nullptr; read < 4; ++read, at = end) {
      box[read] = std::strtod(at, &end);
      if (end == at) break;
    }
    if (read == 4) {
      declared[0] = box[2], declared[1] = box[3];
      known[0] = known[1] = true;
    }
  }
  const char* names[2] = {"width", "height"};
  for (int side = 0; side < 2; ++side) {
    if (auto value = Attribute(tag, names[side])) {
      if (auto length = SvgLength(*value)) {
        declared[side] = *length;
        known[side] = true;
      }
    }
  }
  if (!known[0] || !known[1]) return Fail(error, "the SVG declares no size");
  // NaN fails every comparison, so it is refused here as well.
  if (!(declared[0] > 0 && declared[1] > 0 && std::isfinite(declared[0]) &&
        std::isfinite(declared[1]))) {
    return Fail(error, "the SVG's size is not a positive number");
  }
  // The size SDL_image draws it at: a side left open follows the other's scale.
  double drawn[2] = {declared[0], declared[1]};
  if (width > 0 && height > 0) {
    drawn[0] = width, drawn[1] = height;
  } else if (width > 0) {
    // A declared 200 x 100 asked for at width 50 gives a height of ceil(100 * 50 / 200) = 25. The
    // sums stay in double, so a huge declared size reaches the limit check below without
    // overflowing an int.
    drawn[0] = width, drawn[1] = std::ceil(declared[1] * width / declared[0]);
  } else if (height > 0) {
    drawn[0] = std::ceil(declared[0] * height / declared[1]), drawn[1] = height;
  } else {
    drawn[0] = std::ceil(drawn[0]), drawn[1] = std::ceil(drawn[1]);
  }
  if (drawn[0] > kMaxPictureSide || drawn[1] > kMaxPictureSide) {
    return Fail(error, "it would be drawn " + SideText(drawn[0]) + " x " + SideText(drawn[1]) +
                           " pixels, more than " + std::to_string(kMaxPictureSide) + " a side");
  }
  return true;
}

bool CheckPng(const std::string& header, std::string* error) {
  // The signature, then the first chunk: its length, "IHDR", width and height (big-endian).
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes are 8 of signature, 4 of chunk length, 4 of chunk type and 4 each for width and
  // height, which puts the sizes at offsets 16 and 20.
  if (header.size() < 24 || std::memcmp(header.data(), kSignature, 8) != 0 ||
      header.compare(12, 4, "IHDR") != 0) {
    return Fail(error, "not a PNG picture");
  }
  auto bigEndian = [&](size_t at) {
    uint32_t value = 0;
    // The cast keeps bytes above 127 from turning negative where char is signed. The bytes 00 00
    // 01 2C give 1 * 256 + 44 = 300.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(header[at + i]);
    return value;
  };
  uint32_t width = bigEndian(16), height = bigEndian(20);
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    return Fail(error, "the PNG is " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels; a side is from 1 to " + std::to_string(kMaxPictureSide));
  }
  return true;
}

// The SVG's root tag comes early; a PNG's size is in its first 24 bytes.
constexpr size_t kHeaderBytes = 64 * 1024;

// Zero passes because it means a side left open.
bool CheckSize(int width, int height, std::string* error) {
  if (width < 0 || height < 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    return Fail(error, "the size asked for, " + std::to_string(width) + " x " +
                           std::to_string(height) + ", is not from 0 to " +
                           std::to_string(kMaxPictureSide) + " a side");
  }
  return true;
}

// Decodes an SVG at the size asked (a side of 0 follows the other) or any other picture, and
// closes the stream.
TexturePtr ReadPicture(SDL_RWops* file, bool svg, int width, int height, const std::string& name,
                       std::string* error) {
  SDL_Surface* loaded = svg ? IMG_LoadSizedSVG_RW(file, std::max(width, 0), std::max(height, 0))
                            : IMG_Load_RW(file, 0);
  // Neither loader was told to close the stream, so it is closed here once, whether decoding
  // worked or not.
  SDL_RWclose(file);
  if (!loaded || loaded->w <= 0 || loaded->h <= 0) {
    if (error) *error = std::string("cannot read the picture: ") + IMG_GetError();
    if (loaded) SDL_FreeSurface(loaded);
    return nullptr;
  }
  return TextureFromSurface(loaded, name, error);
}

}  // namespace

bool CheckImageFile(const std::string& path, int width, int height, std::string* error) {
  if (!CheckSize(width, height, error)) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return Fail(error, "cannot open the file");
  std::string header(kHeaderBytes, '\0');
  file.read(header.data(), static_cast<std::streamsize>(header.size()));
  // Cut to what was really read, so a short file's zero padding is not taken for content.
  header.resize(static_cast<size_t>(file.gcount()));
  if (header.empty()) return Fail(error, "the file is empty");
  if (IsSvgPath(path)) return CheckSvg(header, width, height, error);
  // A PNG under another extension is still held to the size limit, and a .png file without the PNG
  // signature is refused.
  bool looksLikePng = header.size() >= 4 && header.compare(1, 3, "PNG") == 0;
  if (looksLikePng || EndsWithExtension(path, ".png")) return CheckPng(header, error);
  return true;  // another format: SDL_image tells
}

bool IsSvgPath(const std::string& path) { return EndsWithExtension(path, ".svg"); }

TexturePtr LoadImageFile(const std::string& path, int width, int height, std::string* error) {
  // Broken or oversized files never reach SDL_image, which could allocate gigabytes or leak.
  if (!CheckImageFile(path, width, height, error)) return nullptr;
  // For pictures other than SVG the size asked for was only range-checked; they decode at their
  // own size.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    if (error) *error = "cannot open the file";
    return nullptr;
  }
  return ReadPicture(file, IsSvgPath(path), width, height, path, error);
}

TexturePtr DecodePng(std::string_view bytes, const std::string& name, std::string* error) {
  if (bytes.empty()) {
    Fail(error, "the file is empty");
    return nullptr;
  }
  if (!CheckPng(std::string(bytes.substr(0, kHeaderBytes)), error)) return nullptr;
  // The stream reads the caller's bytes in place, so they must stay valid until this returns; the
  // texture has its own copy of the pixels.
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!memory) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  return ReadPicture(memory, false, 0, 0, name, error);
}

// Applies the same size and header checks as LoadImageFile, but to source already in memory; name
// is passed on to the texture and no file is opened by it.
TexturePtr RasteriseSvg(std::string_view source, int width, int height, const std::string& name,
                        std::string* error) {
  if (!CheckSize(width, height, error) ||
      !CheckSvg(std::string(source.substr(0, kHeaderBytes)), width, height, error)) {
    return nullptr;
  }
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
  // Must follow the width's default: with both sides open this gives 64 x 64, and a height of 30
  // alone gives 30 x 30.
  if (height <= 0) height = width;
  auto texture = std::make_shared<Texture>(width, height, name);
  constexpr int kSquare = 8;
  for (int y = 0; y < texture->Height(); ++y) {
    Color32* row = texture->Row(y);
    for (int x = 0; x < texture->Width(); ++x) {
      // Squares alternate by the parity of their column plus row: x = 9, y = 0 gives 1 + 0, black;
      // x = 9, y = 8 gives 1 + 1, magenta.
      bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
      row[x] = magenta ? Color32{255, 0, 255, 255} : Color32{0, 0, 0, 255};
    }
  }
  texture->MarkAllChanged();
  return texture;
}

}  // namespace engine
