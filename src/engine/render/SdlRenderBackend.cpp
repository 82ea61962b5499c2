#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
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
  if (!_software) {
    SetPictureRelease(true, kDefaultIdleFrames);
    SetTextureBudget(kDefaultBudgetBytes);
  }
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
  _quadsDrawn = 0;
  ++_frame;
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, Channel(clearColor.r), Channel(clearColor.g),
                         Channel(clearColor.b), Channel(clearColor.a));
  SDL_RenderClear(_renderer);
}

void SdlRenderBackend::Draw(const DrawList& quads) {
  const int width = Width(), height = Height();
  for (const engine::DrawQuad& quad : quads) {
    // A quad wholly off the screen (a screen the map has scrolled past) costs nothing: its
    // texture is neither composited nor uploaded.
    if (ShowsOn(quad, width, height)) DrawQuad(quad, height);
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

bool SdlRenderBackend::ShowsOn(const engine::DrawQuad& quad, int width, int height) {
  glm::vec2 low = quad.corners[0], high = quad.corners[0];
  for (const glm::vec2& corner : quad.corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  glm::vec2 visibleLow(0, 0), visibleHigh(static_cast<float>(width), static_cast<float>(height));
  if (quad.clipped) {
    visibleLow = glm::max(visibleLow, quad.clipMin);
    visibleHigh = glm::min(visibleHigh, quad.clipMax);
  }
  return low.x < visibleHigh.x && high.x > visibleLow.x && low.y < visibleHigh.y &&
         high.y > visibleLow.y;
}

void SdlRenderBackend::DrawQuad(const engine::DrawQuad& quad, int height) {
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
  ++_quadsDrawn;
  for (const ShadedPicture::Layer& layer : picture) {
    Color color = quad.color * layer.tint;
    if (color.a <= 0.0f) continue;
    SDL_Texture* texture = layer.texture ? Prepare(*layer.texture) : nullptr;
    if (layer.texture && !texture) continue;

    SDL_Color vertexColor{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
      vertices[i].position = {quad.corners[i].x, static_cast<float>(height) - quad.corners[i].y};
      vertices[i].color = vertexColor;
      vertices[i].tex_coord = {quad.uv[i].x, quad.uv[i].y};
    }
    if (_software) {
      DrawOnSoftware(vertices, texture, layer.texture);
    } else {
      DrawTriangles(vertices, texture);
    }
  }
}

void SdlRenderBackend::DrawTriangles(const SDL_Vertex (&vertices)[4], SDL_Texture* texture) {
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (texture) {  // the vertices carry the colour; a rectangle copy may have left a tint
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  if (SDL_RenderGeometry(_renderer, texture, vertices, 4, kIndices, 6) != 0) {
    Log::Warning(std::string("RENDER: a quad could not be drawn: ") + SDL_GetError());
  }
}

// SDL's software renderer has three faults in its triangles that its rectangle copies do not:
// two triangles forming an upright rectangle are turned into one copy that keeps only two
// texture corners (a quarter turn comes out mirrored); a triangle shows its texture from
// the first to the last texel centre; and a large triangle over a large texture overflows
// its texture arithmetic and reads outside the texture. So upright quads are copied as
// rectangles (exact, flipped for mirrors), and turned ones are drawn as triangles kept
// off the rectangle path, stretched to the last texel and cut into pieces small enough.
void SdlRenderBackend::DrawOnSoftware(SDL_Vertex (&vertices)[4], SDL_Texture* texture,
                                      const Texture* source) {
  if (DrawUprightOnSoftware(vertices, texture, source)) return;
  if (source) ReachLastTexel(vertices, *source);
  vertices[0].position.x += 1.0f / 1024.0f;  // far below a pixel; keeps the triangles

  // The renderer multiplies a triangle's doubled area (in half pixels) by a texel position
  // in 32 bits; pieces keep that product well inside.
  glm::vec2 p0{vertices[0].position.x, vertices[0].position.y};
  glm::vec2 p1{vertices[1].position.x, vertices[1].position.y};
  glm::vec2 p3{vertices[3].position.x, vertices[3].position.y};
  glm::vec2 side = p1 - p0, across = p3 - p0;
  double area =
      std::abs(static_cast<double>(side.x) * across.y - static_cast<double>(side.y) * across.x);
  double texels = source ? std::max(source->Width(), source->Height()) + 1.0 : 1.0;
  double product = area * 4.0 * texels;
  int pieces = static_cast<int>(std::ceil(std::sqrt(product / 5.0e8)));
  if (pieces <= 1) {
    DrawTriangles(vertices, texture);
    return;
  }
  // A quad is a parallelogram, so its inside is the bilinear blend of its corners.
  auto at = [&](float s, float t) {
    SDL_Vertex v = vertices[0];
    auto mix = [&](float a0, float a1, float a2, float a3) {
      return (1 - s) * (1 - t) * a0 + (1 - s) * t * a1 + s * t * a2 + s * (1 - t) * a3;
    };
    v.position = {mix(vertices[0].position.x, vertices[1].position.x, vertices[2].position.x,
                      vertices[3].position.x),
                  mix(vertices[0].position.y, vertices[1].position.y, vertices[2].position.y,
                      vertices[3].position.y)};
    v.tex_coord = {mix(vertices[0].tex_coord.x, vertices[1].tex_coord.x, vertices[2].tex_coord.x,
                       vertices[3].tex_coord.x),
                   mix(vertices[0].tex_coord.y, vertices[1].tex_coord.y, vertices[2].tex_coord.y,
                       vertices[3].tex_coord.y)};
    return v;
  };
  for (int i = 0; i < pieces; ++i) {
    for (int j = 0; j < pieces; ++j) {
      float s0 = static_cast<float>(i) / pieces, s1 = static_cast<float>(i + 1) / pieces;
      float t0 = static_cast<float>(j) / pieces, t1 = static_cast<float>(j + 1) / pieces;
      SDL_Vertex piece[4] = {at(s0, t0), at(s0, t1), at(s1, t1), at(s1, t0)};
      piece[0].position.x += 1.0f / 1024.0f;
      DrawTriangles(piece, texture);
    }
  }
}

bool SdlRenderBackend::DrawUprightOnSoftware(const SDL_Vertex (&vertices)[4], SDL_Texture* texture,
                                             const Texture* source) {
  constexpr float kEpsilon = 1e-3f;
  auto same = [](float a, float b) { return std::abs(a - b) < kEpsilon; };
  const SDL_Vertex &a = vertices[0], &b = vertices[1], &c = vertices[2], &d = vertices[3];
  // Either a–b runs vertically on screen (no turn, half a turn, mirrors) or it does not.
  bool upright = same(a.position.x, b.position.x) && same(c.position.x, d.position.x) &&
                 same(b.position.y, c.position.y) && same(a.position.y, d.position.y);
  bool textureUpright = same(a.tex_coord.x, b.tex_coord.x) && same(c.tex_coord.x, d.tex_coord.x) &&
                        same(b.tex_coord.y, c.tex_coord.y) && same(a.tex_coord.y, d.tex_coord.y);
  if (!upright || !textureUpright) return false;

  float left = std::min(a.position.x, c.position.x), right = std::max(a.position.x, c.position.x);
  float top = std::min(a.position.y, b.position.y), bottom = std::max(a.position.y, b.position.y);
  if (right - left < kEpsilon || bottom - top < kEpsilon) return true;  // nothing to draw
  SDL_FRect target{left, top, right - left, bottom - top};
  const SDL_Color& color = a.color;
  if (!texture) {
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(_renderer, &target);
    return true;
  }
  // Texture positions at the screen's left and top edges, and at the right and bottom ones.
  bool aLeft = a.position.x == left, aTop = a.position.y == top;
  float uLeft = aLeft ? a.tex_coord.x : c.tex_coord.x,
        uRight = aLeft ? c.tex_coord.x : a.tex_coord.x;
  float vTop = aTop ? a.tex_coord.y : b.tex_coord.y, vBottom = aTop ? b.tex_coord.y : a.tex_coord.y;
  int flip = SDL_FLIP_NONE;
  if (uLeft > uRight) {
    std::swap(uLeft, uRight);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (vTop > vBottom) {
    std::swap(vTop, vBottom);
    flip |= SDL_FLIP_VERTICAL;
  }
  const float w = static_cast<float>(source->Width()), h = static_cast<float>(source->Height());
  int x0 = static_cast<int>(std::lround(uLeft * w)), x1 = static_cast<int>(std::lround(uRight * w));
  int y0 = static_cast<int>(std::lround(vTop * h)), y1 = static_cast<int>(std::lround(vBottom * h));
  SDL_Rect from{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (SDL_RenderCopyExF(_renderer, texture, &from, &target, 0.0, nullptr,
                        static_cast<SDL_RendererFlip>(flip)) != 0) {
    Log::Warning(std::string("RENDER: a quad could not be drawn: ") + SDL_GetError());
  }
  return true;
}

SDL_Texture* SdlRenderBackend::Prepare(const Texture& texture) {
  auto found = _gpuTextures.find(texture.Id());
  PixelRegion upload =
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
    // The software renderer stays with whole texels so headless frames are exact.
    SDL_SetTextureScaleMode(created, _software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    found = _gpuTextures
                .emplace(texture.Id(), GpuTexture{created, texture.Watch(), 0, 0})
                .first;
    found->second.bytes = static_cast<size_t>(texture.Width() + pad) *
                          static_cast<size_t>(texture.Height() + pad) * 4;
    _gpuBytes += found->second.bytes;
    upload = PixelRegion({0, 0, texture.Width(), texture.Height()});
  }
  GpuTexture& gpu = found->second;
  for (const PixelRect& rect : upload) Upload(gpu.texture, texture, rect);
  gpu.uploadedVersion = texture.Version();
  gpu.drawnFrame = _frame;
  gpu.drawn = true;
  // The GPU has it now; the CPU copy comes back if anyone reads it.
  if (_releaseCpuCopies) texture.ReleasePixels();
  return gpu.texture;
}

long long SdlRenderBackend::UploadAhead(std::deque<std::weak_ptr<const Texture>>& queue,
                                        long long pixelBudget) {
  long long sent = 0;
  while (!queue.empty() && (sent == 0 || sent < pixelBudget)) {
    std::shared_ptr<const Texture> texture = queue.front().lock();
    queue.pop_front();
    // Gone already, or drawn (and so uploaded) before its turn came.
    if (!texture || _gpuTextures.count(texture->Id())) continue;
    if (!Prepare(*texture)) continue;
    _gpuTextures[texture->Id()].drawnFrame = kNotDrawnYet;
    sent += static_cast<long long>(texture->Width()) * texture->Height();
  }
  return sent;
}

void SdlRenderBackend::UploadNow(const Texture& texture) {
  if (!_releaseCpuCopies || !Prepare(texture)) return;
  _gpuTextures[texture.Id()].drawn = false;
}

void SdlRenderBackend::Upload(SDL_Texture* gpu, const Texture& texture, const PixelRect& rect) {
  const int pitch = texture.Width() * 4;
  auto send = [&](const PixelRect& to, const Color32* from) {
    SDL_Rect area{to.x, to.y, to.width, to.height};
    if (SDL_UpdateTexture(gpu, &area, from, pitch) != 0) {
      Log::Warning("RENDER: cannot upload \"" + texture.Name() + "\": " + SDL_GetError());
    }
  };
  const int w = texture.Width(), h = texture.Height();
  const Color32* pixels = texture.PixelsForUpload().data();
  auto row = [&](int y) { return pixels + static_cast<size_t>(y) * w; };
  send(rect, row(rect.y) + rect.x);
  if (_software) {
    // Keep the padding a copy of the last column and row.
    bool lastColumn = rect.x + rect.width == w, lastRow = rect.y + rect.height == h;
    if (lastColumn) send({w, rect.y, 1, rect.height}, row(rect.y) + w - 1);
    if (lastRow) send({rect.x, h, rect.width, 1}, row(h - 1) + rect.x);
    if (lastColumn && lastRow) send({w, h, 1, 1}, row(h - 1) + w - 1);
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
  const uint64_t idleSince = _releaseIdleFrames > 0 && _frame > static_cast<uint64_t>(_releaseIdleFrames)
                                ? _frame - static_cast<uint64_t>(_releaseIdleFrames)
                                : 0;
  const bool releaseIdle = _releaseIdleFrames > 0;
  std::erase_if(_gpuTextures, [this, idleSince, releaseIdle](auto& item) {
    const GpuTexture& gpu = item.second;
    // A texture nobody has drawn for a while (a screen not shown) goes too: its pixels are
    // uploaded again, from its CPU copy or made again, the next time it is drawn.
    const bool idle = releaseIdle && (!gpu.drawn || gpu.drawnFrame < idleSince);
    if (!gpu.alive.expired() && !idle) return false;
    SDL_DestroyTexture(gpu.texture);
    _gpuBytes -= gpu.bytes;
    return true;
  });
  KeepWithinBudget();
}

void SdlRenderBackend::KeepWithinBudget() {
  if (_budgetBytes == 0 || _gpuBytes <= _budgetBytes) return;
  _undrawn.clear();
  for (const auto& [id, gpu] : _gpuTextures) {
    if (gpu.drawnFrame < _frame || !gpu.drawn) _undrawn.emplace_back(gpu.drawnFrame, id);
  }
  std::sort(_undrawn.begin(), _undrawn.end());
  for (const auto& [frame, id] : _undrawn) {
    if (_gpuBytes <= _budgetBytes) break;
    auto found = _gpuTextures.find(id);
    SDL_DestroyTexture(found->second.texture);
    _gpuBytes -= found->second.bytes;
    _gpuTextures.erase(found);
  }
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
