#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/ShaderCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws quads through an SDL_Renderer: a window's, or a software renderer on an off-screen
// surface for headless runs. Each texture gets one SDL texture, updated at most once a frame
// and only over the rectangles written since; SDL textures of textures that are gone are
// released at the end of the frame. A material's shader may draw a quad as several layers.
class SdlRenderBackend : public RenderBackend {
 public:
  static constexpr int kHeadlessWidth = 1920;
  static constexpr int kHeadlessHeight = 1080;

  // Uses the window's renderer when it already has one, otherwise makes one. Null (logged)
  // when SDL cannot draw on the window.
  static std::unique_ptr<SdlRenderBackend> CreateForWindow(SDL_Window* window);
  // A software renderer drawing on a surface of its own; needs no display.
  static std::unique_ptr<SdlRenderBackend> CreateHeadless(int width = kHeadlessWidth,
                                                          int height = kHeadlessHeight);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  int Width() const override;
  int Height() const override;
  void BeginFrame(const Color& clearColor) override;
  void Draw(const DrawList& quads) override;
  void EndFrame() override;
  // Headless: the surface. Window: the copy EndFrame took when KeepLastFrame is on, else null.
  std::unique_ptr<Texture> Capture() const override;

  // A window's frames are read back only on request, since that costs a full copy a frame.
  void KeepLastFrame(bool keep) { _keepLastFrame = keep; }

  // Called with each rectangle sent to the GPU (tests, statistics).
  using UploadObserver = std::function<void(const Texture& texture, const PixelRect& rect)>;
  void SetUploadObserver(UploadObserver observer) { _uploadObserver = std::move(observer); }
  // SDL textures held for textures that are still alive (or died this frame).
  size_t GpuTextureCount() const { return _gpuTextures.size(); }

  // What the back end lets go: the CPU copy of a picture that can make its pixels again
  // (Texture::SetPixelSource) once uploaded, and the SDL texture of any texture not drawn for
  // idleFrames frames (0: kept), which is uploaded whole again when next drawn (a writer's
  // texture keeps its CPU copy, so nothing is lost). On for a window's hardware or GL
  // renderer; off for the software renderer, which headless runs use and which draws from the
  // CPU copy's size only.
  void SetPictureRelease(bool cpuCopies, int idleFrames) {
    _releaseCpuCopies = cpuCopies;
    _releaseIdleFrames = idleFrames;
  }
  static constexpr int kDefaultIdleFrames = 120;
  // Uploads textures from the front of the queue (made ahead, not shown yet) until pixelBudget
  // pixels have been sent this call, at least one when any is waiting: a frame spends at most
  // one slice on them. A texture uploaded so is not let go as idle before it is first drawn.
  // Answers the pixels sent.
  long long UploadAhead(std::deque<std::weak_ptr<const Texture>>& queue, long long pixelBudget);
  // About 4 ms of a phone's uploads a frame (a 1920 × 1080 picture in two frames).
  static constexpr long long kUploadPixelsPerFrame = 1 << 20;
  // Beyond this many bytes of SDL textures, those the frame did not draw go at its end, the
  // longest undrawn first, without waiting for their idle time: a screen just left while the
  // next one makes its pictures. Textures the frame drew always stay. 0: no budget. On with
  // the idle release for a window.
  void SetTextureBudget(size_t bytes) { _budgetBytes = bytes; }
  static constexpr size_t kDefaultBudgetBytes = size_t{48} << 20;
  // Bytes of the SDL textures held now.
  size_t GpuBytes() const { return _gpuBytes; }
  // Uploads a picture just made for this frame when CPU copies are let go, so its copy goes
  // now and not after every other new picture of the frame is made too; otherwise nothing.
  // Counted as drawn only when the frame draws it: one made but left undrawn (off the screen)
  // goes at the end of the frame, as if it had waited unseen for the idle time.
  void UploadNow(const Texture& texture);
  // Quads handed to SDL since BeginFrame (those off the screen are skipped).
  size_t QuadsDrawn() const { return _quadsDrawn; }
  const ShaderCache& Shaders() const { return _shaders; }

 private:
  struct GpuTexture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const void> alive;
    uint64_t uploadedVersion = 0;
    uint64_t drawnFrame = 0;  // kNotDrawnYet: uploaded ahead, never idle until drawn
    bool drawn = true;  // false from UploadNow until a frame draws it
    size_t bytes = 0;
  };

  static constexpr uint64_t kNotDrawnYet = UINT64_MAX;

  SdlRenderBackend(SDL_Renderer* renderer, bool ownsRenderer, SDL_Surface* surface);
  SDL_Texture* Prepare(const Texture& texture);
  void Upload(SDL_Texture* gpu, const Texture& texture, const PixelRect& rect);
  // Whether any of the quad lies on a width × height screen, inside its clip rectangle.
  static bool ShowsOn(const engine::DrawQuad& quad, int width, int height);
  void DrawQuad(const engine::DrawQuad& quad, int height);
  void DrawTriangles(const SDL_Vertex (&vertices)[4], SDL_Texture* texture);
  void DrawOnSoftware(SDL_Vertex (&vertices)[4], SDL_Texture* texture, const Texture* source);
  bool DrawUprightOnSoftware(const SDL_Vertex (&vertices)[4], SDL_Texture* texture,
                             const Texture* source);
  void ReleaseGoneTextures();
  void KeepWithinBudget();

  SDL_Renderer* _renderer;
  bool _ownsRenderer;
  // SDL's software renderer samples a triangle's texture from its first texel to its last
  // one rather than across whole texels; its textures get a copy of the last column and
  // row beside them, and turned quads reach one texel further, so every texel shows whole.
  bool _software = false;
  bool _releaseCpuCopies = false;
  int _releaseIdleFrames = 0;
  uint64_t _frame = 0;
  SDL_Surface* _surface;  // headless only
  bool _keepLastFrame = false;
  std::unique_ptr<Texture> _lastFrame;
  std::map<uint64_t, GpuTexture> _gpuTextures;  // by Texture::Id
  size_t _gpuBytes = 0;
  size_t _budgetBytes = 0;
  std::vector<std::pair<uint64_t, uint64_t>> _undrawn;  // (frame last drawn, id), reused
  ShaderCache _shaders;
  UploadObserver _uploadObserver;
  size_t _quadsDrawn = 0;
};

// Writes a captured frame (or any texture) as a PNG file; false, logged, when it cannot.
bool SaveTexturePng(const Texture& texture, const std::string& path);

}  // namespace engine
