/*
 * Stores shader properties by name and counts their changes so that readers can skip work already
 * done. Setters return early when the value is the same; otherwise they store it and call Changed,
 * which raises the version and stamps the name with it. Floats, colours and textures share one
 * stamp per name.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

Material::Material(std::string shaderName) : _shaderName(std::move(shaderName)) {}

// The copy keeps the version and stamps, but _token is left out of the list and so starts fresh:
// equal versions on two materials say nothing without their Ids.
Material::Material(const Material& other)
    : _shaderName(other._shaderName),
      _floats(other._floats),
      _colors(other._colors),
      _textures(other._textures),
      _changedAt(other._changedAt),
      _version(other._version) {
  for (auto& [name, texture] : _textures) {
    if (!texture->ReadOnly()) texture = std::make_shared<Texture>(*texture);
  }
}

// The version starts at 1, so the first property set is stamped 2 and never mistaken for unset
// (0).
void Material::Changed(const std::string& name) { _changedAt[name] = ++_version; }

uint64_t Material::PropertyVersion(const std::string& name) const {
  auto found = _changedAt.find(name);
  return found == _changedAt.end() ? 0 : found->second;
}

void Material::SetShaderName(std::string shaderName) {
  if (shaderName == _shaderName) return;
  _shaderName = std::move(shaderName);
  // No property is stamped here, so a shader change shows in Version but not in PropertyVersion.
  ++_version;
}

void Material::SetFloat(const std::string& name, float value) {
  auto found = _floats.find(name);
  if (found != _floats.end() && found->second == value) return;
  _floats[name] = value;
  Changed(name);
}

float Material::GetFloat(const std::string& name, float fallback) const {
  auto found = _floats.find(name);
  return found == _floats.end() ? fallback : found->second;
}

void Material::SetColor(const std::string& name, const Color& value) {
  auto found = _colors.find(name);
  if (found != _colors.end() && found->second == value) return;
  _colors[name] = value;
  Changed(name);
}

Color Material::GetColor(const std::string& name, const Color& fallback) const {
  auto found = _colors.find(name);
  return found == _colors.end() ? fallback : found->second;
}

void Material::SetTexture(const std::string& name, TexturePtr texture) {
  auto found = _textures.find(name);
  if (!texture) {
    if (found == _textures.end()) return;
    _textures.erase(found);
  } else {
    if (found != _textures.end() && found->second == texture) return;
    _textures[name] = std::move(texture);
  }
  // Removal is stamped too, so readers notice that the texture has gone.
  Changed(name);
}

TexturePtr Material::GetTexture(const std::string& name) const {
  auto found = _textures.find(name);
  return found == _textures.end() ? nullptr : found->second;
}

Texture* Material::OwnTexture(const std::string& name) {
  auto found = _textures.find(name);
  if (found == _textures.end()) return nullptr;
  // Other holders keep the read-only original; the swap counts as a change because the property
  // now points to another texture.
  if (found->second->ReadOnly()) {
    found->second = std::make_shared<Texture>(*found->second);
    Changed(name);
  }
  return found->second.get();
}

bool Material::HasProperty(const std::string& name) const {
  return HasFloat(name) || HasColor(name) || HasTexture(name);
}

}  // namespace engine
