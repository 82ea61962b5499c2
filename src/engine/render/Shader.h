#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader decides what a quad with a material shows: one or more layers drawn one over the
// other in the quad's shape, each multiplied when drawn by a tint the shader takes from the
// material. A layer shows the quad's texture or a texture property as they are, or a picture
// the shader computes on the CPU (dirt layers, a colouring layer) from the quad's texture and
// the properties it names as inputs. The ShaderCache recomputes a computed layer only where
// its inputs changed: a brush stroke in a mask redoes the stroke's rectangles, and a property
// that no computed layer reads (a "_Color" tint, a layer's on/off factor) redoes nothing.
class Shader {
 public:
  static constexpr size_t kMaxLayers = 4;

  struct Layer {
    // The texture property shown as it is; empty: the quad's texture. Unused when computed.
    std::string texture;
    bool computed = false;
    // What Compute reads besides the quad's texture: property names of any kind.
    std::vector<std::string> inputs;
  };

  virtual ~Shader() = default;

  // Bottom first, at most kMaxLayers. This one: the quad's texture.
  virtual const std::vector<Layer>& Layers() const;
  // Multiplies the layer on top of the quad's colour; a clear tint leaves the layer out (and
  // a computed one is not brought up to date then). This one: "_Color", white by default.
  virtual Color Tint(size_t layer, const Material& material) const;
  // Writes `rect` of a computed layer's picture `output`, which has the source's size.
  // Pixels outside `rect` are still what an earlier call wrote and must stay as they are.
  virtual void Compute(size_t layer, const Texture& source, const Material& material,
                       Texture& output, const PixelRect& rect) const;
  // The rectangle of the output that a change to a texture input touches: by default the
  // changed rectangle scaled from the property texture's size to the output's.
  virtual PixelRect AffectedRect(const std::string& property, const Texture& propertyTexture,
                                 const PixelRect& changed, const Texture& output) const;
};

}  // namespace engine
