/*
 * Flattens a frame's size and quads into a row of 64-bit words, so the same quads in the same
 * order give the same row. Textures and materials enter by id and version, which spares reading
 * their contents.
 */
#include "engine/platform/FrameSignature.h"

#include <bit>

#include "engine/render/Material.h"

namespace engine {

void FrameSignature::Assign(const DrawList& quads, int width, int height) {
  _words.clear();
  // Four corners, four uv pairs, colour, clip flag, texture and an absent material make 8 + 8 + 4
  // + 1 + 2 + 1 = 24 words.
  _words.reserve(quads.size() * 24 + 2);
  _words.push_back(static_cast<uint64_t>(width));
  _words.push_back(static_cast<uint64_t>(height));
  for (const DrawQuad& quad : quads) {
    for (const glm::vec2& corner : quad.corners) {
      Add(corner.x);
      Add(corner.y);
    }
    for (const glm::vec2& uv : quad.uv) {
      Add(uv.x);
      Add(uv.y);
    }
    for (float channel : {quad.color.r, quad.color.g, quad.color.b, quad.color.a}) Add(channel);
    _words.push_back(quad.clipped ? 1 : 0);
    // Clip edges of an unclipped quad are left out, so they cannot make two frames differ.
    if (quad.clipped) {
      for (float edge : {quad.clipMin.x, quad.clipMin.y, quad.clipMax.x, quad.clipMax.y}) Add(edge);
    }
    Add(quad.texture);
    if (quad.material) {
      _words.push_back(quad.material->Id());
      _words.push_back(quad.material->Version());
      for (const auto& [name, texture] : quad.material->Textures()) Add(texture.get());
    } else {
      _words.push_back(0);
    }
  }
}

void FrameSignature::Add(float value) { _words.push_back(std::bit_cast<uint32_t>(value)); }

void FrameSignature::Add(const Texture* texture) {
  _words.push_back(texture ? texture->Id() : 0);
  _words.push_back(texture ? texture->Version() : 0);
}

}  // namespace engine
