#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/LifetimeToken.h"
#include "engine/render/Texture.h"

namespace engine {

// How a quad is drawn: the name of a shader of the ShaderRegistry and the named properties
// it reads ("_Color", "_DustFactor", "_ColorTex", …). Floats, colours and textures each have
// their own names; getters answer the fallback for a property that was never set.
//
// A copy has properties of its own. It shares the read-only textures (cached pictures) and
// copies the writable ones, since a writable texture has a single holder (see Texture); a
// writer asks for OwnTexture before it writes.
class Material {
 public:
  explicit Material(std::string shaderName = "UI/Default");
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  const std::string& ShaderName() const { return _shaderName; }
  void SetShaderName(std::string shaderName);

  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  bool HasFloat(const std::string& name) const { return _floats.contains(name); }

  void SetColor(const std::string& name, const Color& value);
  Color GetColor(const std::string& name, const Color& fallback = Color::White()) const;
  bool HasColor(const std::string& name) const { return _colors.contains(name); }

  // A null texture removes the property.
  void SetTexture(const std::string& name, TexturePtr texture);
  TexturePtr GetTexture(const std::string& name) const;
  bool HasTexture(const std::string& name) const { return _textures.contains(name); }
  const std::map<std::string, TexturePtr>& Textures() const { return _textures; }
  // The texture property, made this material's own to write: a read-only texture is replaced
  // by a writable copy the first time. Null when the property is not set.
  Texture* OwnTexture(const std::string& name);

  // True when a property of any kind has this name.
  bool HasProperty(const std::string& name) const;

  // Grows whenever the shader or a property changes (not when a property texture's pixels
  // change: those have their own versions).
  uint64_t Version() const { return _version; }
  // The Version at which the named property last changed (0: never set), so a reader that
  // saw version v knows whether this property changed since: PropertyVersion(name) > v.
  uint64_t PropertyVersion(const std::string& name) const;
  uint64_t Id() const { return _token.Id(); }
  std::weak_ptr<const void> Watch() const { return _token.Watch(); }

 private:
  void Changed(const std::string& name);

  std::string _shaderName;
  std::map<std::string, float> _floats;
  std::map<std::string, Color> _colors;
  std::map<std::string, TexturePtr> _textures;
  std::map<std::string, uint64_t> _changedAt;
  uint64_t _version = 1;
  LifetimeToken _token;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
