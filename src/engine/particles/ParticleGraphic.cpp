#include "engine/particles/ParticleGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr int kDotSize = 64;

TexturePtr MakeDot() {
  auto dot = std::make_shared<Texture>(kDotSize, kDotSize, "particle-dot");
  // The outermost texels stay clear, so a filtered quad shows no square edge.
  const float centre = kDotSize * 0.5f;
  const float radius = centre - 1.0f;
  for (int y = 0; y < kDotSize; ++y) {
    Color32* row = dot->Row(y);
    for (int x = 0; x < kDotSize; ++x) {
      float dx = (x + 0.5f - centre) / radius;
      float dy = (y + 0.5f - centre) / radius;
      // Full in the middle, easing out to nothing at the rim.
      float fade = std::clamp(1.0f - (dx * dx + dy * dy), 0.0f, 1.0f);
      float alpha = fade * fade * (3.0f - 2.0f * fade);
      row[x] = {255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255.0f))};
    }
  }
  dot->MarkAllChanged();
  dot->MakeReadOnly();  // every emitter without a picture of its own shares it
  return dot;
}

}  // namespace

const TexturePtr& ParticleGraphic::DefaultDot() {
  static const TexturePtr dot = MakeDot();
  return dot;
}

void ParticleGraphic::BuildQuads(std::vector<UIQuad>& out) {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->Particles().empty()) return;
  // The canvas puts the quads through the object's matrix, so particles simulated in world
  // space are first brought back into the object's space.
  glm::mat4 fromSimulation(1.0f);
  if (system->_simulationSpace == SimulationSpace::World) {
    fromSimulation = glm::inverse(GetTransform().LocalToWorldMatrix());
  }
  _sprites.clear();
  system->AppendSprites(_sprites, fromSimulation);

  const Texture* texture = DefaultDot().get();
  float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
  if (_sprite && _sprite->EnsureTexture()) {
    texture = _sprite->texture.get();
    float width = static_cast<float>(texture->Width());
    float height = static_cast<float>(texture->Height());
    u0 = _sprite->rect.x / width;
    u1 = (_sprite->rect.x + _sprite->rect.width) / width;
    vTop = _sprite->rect.y / height;
    vBottom = (_sprite->rect.y + _sprite->rect.height) / height;
  }
  const std::array<glm::vec2, 4> uv{glm::vec2(u0, vBottom), glm::vec2(u0, vTop),
                                    glm::vec2(u1, vTop), glm::vec2(u1, vBottom)};
  out.reserve(out.size() + _sprites.size());
  for (const ParticleSprite& sprite : _sprites) {
    UIQuad& quad = out.emplace_back();
    quad.corners = sprite.corners;
    quad.uv = uv;
    quad.texture = texture;
    quad.color = sprite.color;
  }
}

}  // namespace engine
