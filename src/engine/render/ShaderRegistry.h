#pragma once

#include <memory>
#include <string>

#include "engine/render/Shader.h"

namespace engine {

// Shaders by name. "UI/Default" (the quad's texture, tinted by "_Color") and
// "UI/TintOverMask" are built in; the game registers its compositors at start.
class ShaderRegistry {
 public:
  static constexpr const char* kDefault = "UI/Default";

  // Replaces a shader of the same name.
  static void Register(const std::string& name, std::shared_ptr<const Shader> shader);
  static void Unregister(const std::string& name);
  // Null for a name nobody registered.
  static std::shared_ptr<const Shader> Find(const std::string& name);
  // The named shader, or the default one (logged once per name) when it is unknown.
  static std::shared_ptr<const Shader> Resolve(const std::string& name);
  static std::shared_ptr<const Shader> Default();
};

}  // namespace engine
