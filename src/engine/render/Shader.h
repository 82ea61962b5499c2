#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader decides what a quad with a material shows. The default one draws the quad's
// texture as it is, tinted; a compositing shader (dirt layers, a colouring layer) builds a
// picture of its own from the quad's texture and the material's properties, on the CPU.
// The ShaderCache calls Composite only for the rectangle that changed since the last frame.
class Shader {
 public:
  virtual ~Shader() = default;

  // False: the quad's texture is drawn directly. True: the output of Composite is drawn.
  virtual bool Composites() const { return false; }
  // Multiplies the drawn picture on top of the quad's colour.
  virtual Color Tint(const Material& material) const {
    return material.GetColor("_Color", Color::White());
  }
  // Writes `rect` of `output`, which has the source's size. Pixels outside `rect` are still
  // what an earlier call wrote and must stay as they are.
  virtual void Composite(const Texture& source, const Material& material, Texture& output,
                         const PixelRect& rect) const;
  // The rectangle of the output that a change to a texture property touches: by default the
  // changed rectangle scaled from the property texture's size to the output's.
  virtual PixelRect AffectedRect(const std::string& property, const Texture& propertyTexture,
                                 const PixelRect& changed, const Texture& output) const;
};

}  // namespace engine
