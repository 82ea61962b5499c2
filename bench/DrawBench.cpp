// The windowed draw of the game's busiest screen (the one whose frame has the most quads) next
// to a bare SDL loop that draws the same textured quads in the same window size, in the same run:
// the game's back end against the floor of plain SDL geometry calls. Needs a display; scripts/bench
// runs it under Xvfb.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "GameScreens.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"

namespace {

using bench::GameScreen;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The busiest screen, kept shown for the whole run so its pictures stay alive.
struct Busiest {
  std::unique_ptr<bench::RootScene> root;
  GameScreen screen = GameScreen::Start;
  engine::DrawList quads;
};

size_t QuadsOf(bench::RootScene& root, engine::DrawList& quads) {
  engine::Canvas::SetScreenSize({kWidth, kHeight});
  quads.clear();
  engine::Canvas::BuildDrawList(root.Get().GetScene(), quads);
  return quads.size();
}

Busiest& BusiestScreen() {
  static Busiest* busiest = [] {
    // Each screen in turn, one run at a time, to find the one with the most quads ...
    GameScreen most = GameScreen::Start;
    size_t mostQuads = 0;
    engine::DrawList quads;
    for (int i = 0; i <= static_cast<int>(GameScreen::Settings); ++i) {
      const auto screen = static_cast<GameScreen>(i);
      const std::filesystem::path data = bench::DataFolderFor(screen);
      {
        bench::RootScene root(false, data);
        if (bench::Reach(root, screen).empty() && QuadsOf(root, quads) > mostQuads) {
          mostQuads = quads.size();
          most = screen;
        }
      }
      if (!data.empty()) std::filesystem::remove_all(data);
    }
    // ... which is then reached again and kept shown, so its pictures stay alive.
    auto* kept = new Busiest;
    // (A museum's folder stays until the process ends.)
    kept->root = std::make_unique<bench::RootScene>(false, bench::DataFolderFor(most));
    kept->screen = most;
    bench::Reach(*kept->root, most);
    QuadsOf(*kept->root, kept->quads);
    return kept;
  }();
  return *busiest;
}

std::string RendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "no renderer";
  return std::string(info.name) + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " vsync" : "");
}

bool HaveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

void BM_DrawBusiestScreen_Game(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    for (auto _ : state) {
    }
    return;
  }
  Busiest& busiest = BusiestScreen();
  engine::DesktopWindow window;
  std::string error;
  if (!window.Open("draw bench", kWidth, kHeight, &error)) {
    state.SkipWithError(bench::Kept(error));
    for (auto _ : state) {
    }
    return;
  }
  auto backend = engine::SdlRenderBackend::CreateForWindow(window.Window());
  for (auto _ : state) {
    window.PumpEvents();
    backend->BeginFrame(engine::Color::Black());
    backend->Draw(busiest.quads);
    backend->EndFrame();
  }
  state.SetLabel(std::string(bench::ScreenName(busiest.screen)) + ", " +
                 std::to_string(busiest.quads.size()) + " quads, " +
                 RendererName(SDL_GetRenderer(window.Window())));
}
BENCHMARK(BM_DrawBusiestScreen_Game)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same quads through plain SDL: one static texture per picture, one geometry call per quad,
// no clipping and no materials.
void BM_DrawBusiestScreen_BareSdl(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    for (auto _ : state) {
    }
    return;
  }
  Busiest& busiest = BusiestScreen();
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bare draw bench", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    state.SkipWithError(bench::Kept(SDL_GetError()));
    for (auto _ : state) {
    }
    return;
  }
  std::map<const engine::Texture*, SDL_Texture*> textures;
  for (const engine::DrawQuad& quad : busiest.quads) {
    if (!quad.texture || textures.count(quad.texture)) continue;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, quad.texture->Width(),
                                             quad.texture->Height());
    SDL_UpdateTexture(texture, nullptr, quad.texture->Pixels().data(), quad.texture->Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures[quad.texture] = texture;
  }
  static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const engine::DrawQuad& quad : busiest.quads) {
      SDL_Vertex vertices[4];
      const SDL_Color colour{static_cast<Uint8>(quad.color.r * 255), static_cast<Uint8>(quad.color.g * 255),
                             static_cast<Uint8>(quad.color.b * 255), static_cast<Uint8>(quad.color.a * 255)};
      for (int i = 0; i < 4; ++i) {
        vertices[i].position = {quad.corners[i].x, kHeight - quad.corners[i].y};
        vertices[i].color = colour;
        vertices[i].tex_coord = {quad.uv[i].x, quad.uv[i].y};
      }
      SDL_RenderGeometry(renderer, quad.texture ? textures[quad.texture] : nullptr, vertices, 4,
                         kIndices, 6);
    }
    SDL_RenderPresent(renderer);
  }
  const std::string name = RendererName(renderer);
  for (auto& [source, texture] : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  state.SetLabel(std::to_string(busiest.quads.size()) + " quads, " + name);
}
BENCHMARK(BM_DrawBusiestScreen_BareSdl)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
