#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

uint8_t Channel(float value) {
  return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The software renderer takes a corner's texture position in whole texels and then pulls
// the largest ones in by one, so a quad shows its first to its last texel centre. With a
// padded texture (one more column and row) and the far corners one texel further, each
// texel gets its full share. The quarter texel keeps the truncation to whole texels on the
// intended one.
void ReachLastTexel(SDL_Vertex (&vertices)[4], const Texture& texture) {
  float maxU = vertices[0].tex_coord.x, maxV = vertices[0].tex_coord.y;
  for (const SDL_Vertex& vertex : vertices) {
    maxU = std::max(maxU, vertex.tex_coord.x);
    maxV = std::max(maxV, vertex.tex_coord.y);
  }
  const float width = static_cast<float>(texture.Width());
  const float height = static_cast<float>(texture.Height());
  for (SDL_Vertex& vertex : vertices) {
    float u = vertex.tex_coord.x * width + (vertex.tex_coord.x == maxU ? 1.25f : 0.25f);
    float v = vertex.tex_coord.y * height + (vertex.tex_coord.y == maxV ? 1.25f : 0.25f);
    // SDL refuses coordinates past 1; the far edge of the texture is exactly 1.
    vertex.tex_coord = {std::min(u / (width + 1), 1.0f), std::min(v / (height + 1), 1.0f)};
  }
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window* window) {
  if (!window) {
    Log::Error("RENDER: no window to draw on");
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  bool owns = false;
  if (!renderer) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    owns = renderer != nullptr;
  }
  if (!renderer) {
    Log::Error(std::string("RENDER: cannot draw on the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, owns, nullptr));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateHeadless(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                        32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("RENDER: cannot make the off-screen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(std::string("RENDER: cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, true, surface));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool ownsRenderer, SDL_Surface* surface)
    : _renderer(renderer), _ownsRenderer(ownsRenderer), _surface(surface) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderBackend::~SdlRenderBackend() {
  for (auto& [id, gpu] : _gpuTextures) SDL_DestroyTexture(gpu.texture);
  if (_ownsRenderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

int SdlRenderBackend::Width() const {
  if (_surface) return _surface->w;
  int width = 0;
  SDL_GetRendererOutputSize(_renderer, &width, nullptr);
  return width;
}

int SdlRenderBackend::Height() const {
  if (_surface) return _surface->h;
  int height = 0;
  SDL_GetRendererOutputSize(_renderer, nullptr, &height);
  return height;
}

void SdlRenderBackend::BeginFrame(const Color& clearColor) {
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, Channel(clearColor.r), Channel(clearColor.g),
                         Channel(clearColor.b), Channel(clearColor.a));
  SDL_RenderClear(_renderer);
}

void SdlRenderBackend::Draw(const DrawList& quads) {
  for (const engine::DrawQuad& quad : quads) DrawQuad(quad);
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRenderBackend::DrawQuad(const engine::DrawQuad& quad) {
  const int height = Height();
  if (quad.clipped) {
    // The clip rectangle comes with the origin at the bottom-left; SDL's is at the top-left.
    int left = static_cast<int>(std::lround(quad.clipMin.x));
    int right = static_cast<int>(std::lround(quad.clipMax.x));
    int top = height - static_cast<int>(std::lround(quad.clipMax.y));
    int bottom = height - static_cast<int>(std::lround(quad.clipMin.y));
    // SDL reads an empty clip rectangle as no clipping at all, so skip such a quad here.
    if (right <= left || bottom <= top) return;
    SDL_Rect clip{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(_renderer, &clip);
  } else {
    SDL_RenderSetClipRect(_renderer, nullptr);
  }

  ShadedPicture picture = _shaders.Resolve(quad.texture, quad.material);
  Color color = quad.color * picture.tint;
  if (color.a <= 0.0f) return;
  SDL_Texture* texture = picture.texture ? Prepare(*picture.texture) : nullptr;
  if (picture.texture && !texture) return;

  SDL_Color vertexColor{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = {quad.corners[i].x, static_cast<float>(height) - quad.corners[i].y};
    vertices[i].color = vertexColor;
    vertices[i].tex_coord = {quad.uv[i].x, quad.uv[i].y};
  }
  if (_software) {
    // SDL's software renderer draws two triangles that form an upright rectangle as one
    // rectangle copy, which keeps only two of the four texture corners (a quarter turn
    // comes out mirrored). A shift far below a pixel keeps the triangles.
    vertices[0].position.x += 1.0f / 1024.0f;
    if (picture.texture) ReachLastTexel(vertices, *picture.texture);
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (SDL_RenderGeometry(_renderer, texture, vertices, 4, kIndices, 6) != 0) {
    Log::Warning(std::string("RENDER: a quad could not be drawn: ") + SDL_GetError());
  }
}

SDL_Texture* SdlRenderBackend::Prepare(const Texture& texture) {
  auto found = _gpuTextures.find(texture.Id());
  PixelRect upload =
      texture.ChangesSince(found == _gpuTextures.end() ? 0 : found->second.uploadedVersion);
  if (found == _gpuTextures.end()) {
    int pad = _software ? 1 : 0;
    SDL_Texture* created =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          texture.Width() + pad, texture.Height() + pad);
    if (!created) {
      Log::Warning("RENDER: cannot make a GPU texture for \"" + texture.Name() +
                   "\": " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
    found = _gpuTextures.emplace(texture.Id(), GpuTexture{created, texture.Watch(), 0}).first;
    upload = {0, 0, texture.Width(), texture.Height()};
  }
  GpuTexture& gpu = found->second;
  if (!upload.Empty()) Upload(gpu.texture, texture, upload);
  gpu.uploadedVersion = texture.Version();
  return gpu.texture;
}

void SdlRenderBackend::Upload(SDL_Texture* gpu, const Texture& texture, const PixelRect& rect) {
  const int pitch = texture.Width() * 4;
  auto send = [&](const PixelRect& to, const Color32* from) {
    SDL_Rect area{to.x, to.y, to.width, to.height};
    if (SDL_UpdateTexture(gpu, &area, from, pitch) != 0) {
      Log::Warning("RENDER: cannot upload \"" + texture.Name() + "\": " + SDL_GetError());
    }
  };
  send(rect, texture.Row(rect.y) + rect.x);
  if (_software) {
    // Keep the padding a copy of the last column and row.
    const int w = texture.Width(), h = texture.Height();
    bool lastColumn = rect.x + rect.width == w, lastRow = rect.y + rect.height == h;
    if (lastColumn) send({w, rect.y, 1, rect.height}, texture.Row(rect.y) + w - 1);
    if (lastRow) send({rect.x, h, rect.width, 1}, texture.Row(h - 1) + rect.x);
    if (lastColumn && lastRow) send({w, h, 1, 1}, texture.Row(h - 1) + w - 1);
  }
  if (_uploadObserver) _uploadObserver(texture, rect);
}

void SdlRenderBackend::EndFrame() {
  if (_surface) {
    SDL_RenderFlush(_renderer);
  } else {
    if (_keepLastFrame) {
      int width = Width(), height = Height();
      if (!_lastFrame || _lastFrame->Width() != width || _lastFrame->Height() != height) {
        _lastFrame = std::make_unique<Texture>(width, height, "frame");
      }
      if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                               _lastFrame->MutablePixels().data(), width * 4) != 0) {
        Log::Warning(std::string("RENDER: cannot read the frame back: ") + SDL_GetError());
      }
      _lastFrame->MarkAllChanged();
    }
    SDL_RenderPresent(_renderer);
  }
  ReleaseGoneTextures();
}

void SdlRenderBackend::ReleaseGoneTextures() {
  // Shader pictures die with their texture or material, so they go first.
  _shaders.Sweep();
  std::erase_if(_gpuTextures, [](auto& item) {
    if (!item.second.alive.expired()) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

std::unique_ptr<Texture> SdlRenderBackend::Capture() const {
  if (!_surface) {
    if (!_lastFrame) {
      Log::Warning("RENDER: no frame kept to capture (call KeepLastFrame first)");
      return nullptr;
    }
    return std::make_unique<Texture>(*_lastFrame);
  }
  auto frame = std::make_unique<Texture>(_surface->w, _surface->h, "frame");
  if (SDL_MUSTLOCK(_surface)) SDL_LockSurface(_surface);
  for (int y = 0; y < _surface->h; ++y) {
    std::memcpy(frame->Row(y), static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch,
                static_cast<size_t>(_surface->w) * 4);
  }
  if (SDL_MUSTLOCK(_surface)) SDL_UnlockSurface(_surface);
  frame->MarkAllChanged();
  return frame;
}

bool SaveTexturePng(const Texture& texture, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color32*>(texture.Pixels().data()), texture.Width(), texture.Height(), 32,
      texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("RENDER: cannot save " + path + ": " + SDL_GetError());
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Log::Error("RENDER: cannot save " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
