/*
 * Holds the process-wide table of shaders by name, filled with the built-in ones when first used.
 * Resolve goes through Find and falls back on the default.
 */
#include "engine/render/ShaderRegistry.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/ColorLayerShader.h"
#include "engine/render/TintOverMaskShader.h"

namespace engine {

namespace {

struct Registry {
  std::map<std::string, std::shared_ptr<const Shader>> shaders;
  std::set<std::string> reportedUnknown;

  Registry() {
    shaders[ShaderRegistry::kDefault] = std::make_shared<Shader>();
    shaders[TintOverMaskShader::kName] = std::make_shared<TintOverMaskShader>();
    shaders[ColorLayerShader::kName] = std::make_shared<ColorLayerShader>();
  }
};

Registry& TheRegistry() {
  // Built on the first call, so even a registration during static initialisation finds the table
  // ready.
  static Registry registry;
  return registry;
}

}  // namespace

void ShaderRegistry::Register(const std::string& name, std::shared_ptr<const Shader> shader) {
  if (!shader) return;
  // Pictures cached for the old shader are redone because ShaderCache compares the pointers.
  TheRegistry().shaders[name] = std::move(shader);
}

void ShaderRegistry::Unregister(const std::string& name) {
  if (name == kDefault) return;  // everything falls back on it
  TheRegistry().shaders.erase(name);
}

std::shared_ptr<const Shader> ShaderRegistry::Find(const std::string& name) {
  auto& shaders = TheRegistry().shaders;
  auto found = shaders.find(name);
  return found == shaders.end() ? nullptr : found->second;
}

std::shared_ptr<const Shader> ShaderRegistry::Resolve(const std::string& name) {
  if (auto shader = Find(name)) return shader;
  // The name stays in the set, so registering and later unregistering it brings no second warning.
  if (TheRegistry().reportedUnknown.insert(name).second) {
    Log::Warning("RENDER: unknown shader \"" + name + "\", drawing with " + kDefault);
  }
  return Default();
}

// Not null, as Register ignores null shaders and Unregister refuses this name.
std::shared_ptr<const Shader> ShaderRegistry::Default() { return Find(kDefault); }

}  // namespace engine
