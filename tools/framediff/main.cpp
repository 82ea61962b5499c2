// framediff: compares two pictures of the same size pixel by pixel.
//   framediff [--fit SHARE] FIRST.png SECOND.png [TOLERANCE [DIFFERENCE.png]]
// Says how many pixels differ and by how much at most in any channel (0 to 255); exits with 0
// when no channel differs by more than TOLERANCE (default 0), 1 when one does, 2 when the
// pictures cannot be read or are not the same size. DIFFERENCE.png, when named, shows the first
// picture faded with every differing pixel in magenta.
// With --fit, SECOND may be larger, with the same shape: it is scaled down to FIRST's size
// (each pixel the average of the part of SECOND it covers) before the comparison, and up to
// SHARE percent of the pixels may differ by more than TOLERANCE (edges drawn at two sizes
// never agree exactly).

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr LoadRgba(const char* path) {
  SurfacePtr loaded(IMG_Load(path), SDL_FreeSurface);
  if (!loaded) {
    std::fprintf(stderr, "framediff: cannot read %s: %s\n", path, IMG_GetError());
    return {nullptr, SDL_FreeSurface};
  }
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                    SDL_FreeSurface);
}

const Uint8* Pixel(const SDL_Surface& surface, int x, int y) {
  return static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
}

// The part of [from, to) of a source row or column that falls in source pixel i.
double Cover(double from, double to, int i) {
  return std::max(0.0, std::min(to, i + 1.0) - std::max(from, static_cast<double>(i)));
}

// source scaled down to width × height, each pixel the area-weighted average of what it covers.
SurfacePtr ScaledDown(const SDL_Surface& source, int width, int height) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
  if (!out) return out;
  const double sx = static_cast<double>(source.w) / width;
  const double sy = static_cast<double>(source.h) / height;
  for (int y = 0; y < height; ++y) {
    const double top = y * sy, bottom = (y + 1) * sy;
    for (int x = 0; x < width; ++x) {
      const double left = x * sx, right = (x + 1) * sx;
      double sum[4] = {0, 0, 0, 0};
      double weight = 0;
      for (int j = static_cast<int>(top); j < source.h && j < bottom; ++j) {
        const double wy = Cover(top, bottom, j);
        for (int i = static_cast<int>(left); i < source.w && i < right; ++i) {
          const double w = wy * Cover(left, right, i);
          const Uint8* p = Pixel(source, i, j);
          for (int c = 0; c < 4; ++c) sum[c] += w * p[c];
          weight += w;
        }
      }
      auto* o = static_cast<Uint8*>(out->pixels) + y * out->pitch + x * 4;
      for (int c = 0; c < 4; ++c)
        o[c] = static_cast<Uint8>(std::lround(weight > 0 ? sum[c] / weight : 0));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  double share = -1;  // percent allowed beyond the tolerance; < 0: none (no --fit)
  if (argc > 2 && std::string(argv[1]) == "--fit") {
    share = std::atof(argv[2]);
    argv += 2;
    argc -= 2;
  }
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr,
                 "usage: framediff [--fit SHARE] FIRST.png SECOND.png [TOLERANCE [DIFFERENCE.png]]\n");
    return 2;
  }
  const int tolerance = argc > 3 ? std::atoi(argv[3]) : 0;
  SurfacePtr first = LoadRgba(argv[1]);
  SurfacePtr second = LoadRgba(argv[2]);
  if (!first || !second) return 2;
  const bool sameShape = static_cast<long long>(first->w) * second->h ==
                         static_cast<long long>(second->w) * first->h;
  if (share >= 0 && sameShape && second->w > first->w) {
    second = ScaledDown(*second, first->w, first->h);
    if (!second) return 2;
  }
  if (first->w != second->w || first->h != second->h) {
    std::fprintf(stderr, "framediff: %dx%d against %dx%d\n", first->w, first->h, second->w,
                 second->h);
    return 2;
  }
  long long differing = 0;
  long long beyond = 0;
  int largest = 0;
  SurfacePtr marked(argc > 4 ? SDL_ConvertSurface(first.get(), first->format, 0) : nullptr,
                    SDL_FreeSurface);
  for (int y = 0; y < first->h; ++y) {
    for (int x = 0; x < first->w; ++x) {
      const Uint8* a = Pixel(*first, x, y);
      const Uint8* b = Pixel(*second, x, y);
      int most = 0;
      for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(a[c] - b[c]));
      largest = std::max(largest, most);
      if (most > 0) ++differing;
      if (most > tolerance) ++beyond;
      if (marked) {
        auto* out = static_cast<Uint8*>(marked->pixels) + y * marked->pitch + x * 4;
        if (most > 0) {
          out[0] = 255, out[1] = 0, out[2] = 255, out[3] = 255;
        } else {
          for (int c = 0; c < 3; ++c) out[c] = static_cast<Uint8>(out[c] / 4 + 160);
        }
      }
    }
  }
  const long long total = static_cast<long long>(first->w) * first->h;
  std::printf("framediff: %lld of %lld pixels differ, by at most %d in a channel; %lld by more "
              "than %d\n",
              differing, total, largest, beyond, tolerance);
  if (marked && IMG_SavePNG(marked.get(), argv[4]) != 0) {
    std::fprintf(stderr, "framediff: cannot write %s: %s\n", argv[4], IMG_GetError());
    return 2;
  }
  if (share >= 0) return beyond * 100.0 <= share * static_cast<double>(total) ? 0 : 1;
  return beyond == 0 ? 0 : 1;
}
