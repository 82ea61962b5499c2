#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/DrawQuad.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws a frame's quads: on a window, or on an off-screen surface for headless runs.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // The drawing surface in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void BeginFrame(const Color& clearColor) = 0;
  virtual void Draw(const DrawList& quads) = 0;
  virtual void EndFrame() = 0;

  // The pixels of the last finished frame (top row first).
  virtual std::unique_ptr<Texture> Capture() const = 0;
};

}  // namespace engine
