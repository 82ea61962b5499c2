// The least a program of plain SDL does to show the game's first frame: open the game's window
// (or, with --headless, a software renderer on a 1920 × 1080 surface), draw the frame from a
// PNG and present it once. scripts/bench measures start-up and memory against it.
//
//   bare_sdl_window [--headless] FRAME.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "bare_sdl_window: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = argc > 2 && std::strcmp(argv[1], "--headless") == 0;
  if (argc < 2 || (argc > 2 && !headless)) {
    std::fprintf(stderr, "usage: bare_sdl_window [--headless] FRAME.png\n");
    return 2;
  }
  const char* framePath = argv[argc - 1];
  if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO) != 0) return Fail("SDL_Init");
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (headless) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Fail("SDL_CreateRGBSurfaceWithFormat");
    renderer = SDL_CreateSoftwareRenderer(surface);
  } else {
    // The window and renderer the game opens.
    window = SDL_CreateWindow("Relic Yard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                              720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("SDL_CreateWindow");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) return Fail("SDL_CreateRenderer");
  SDL_Texture* frame = IMG_LoadTexture(renderer, framePath);
  if (!frame) return Fail("IMG_LoadTexture");
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, frame, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_DestroyTexture(frame);
  SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
