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
class Material {
 public:
  explicit Material(std::string shaderName = "UI/Default");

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

  // True when a property of any kind has this name.
  bool HasProperty(const std::string& name) const;

  // Grows whenever the shader or a property changes (not when a property texture's pixels
  // change: those have their own versions).
  uint64_t Version() const { return _version; }
  uint64_t Id() const { return _token.Id(); }
  std::weak_ptr<const void> Watch() const { return _token.Watch(); }

 private:
  std::string _shaderName;
  std::map<std::string, float> _floats;
  std::map<std::string, Color> _colors;
  std::map<std::string, TexturePtr> _textures;
  uint64_t _version = 1;
  LifetimeToken _token;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
