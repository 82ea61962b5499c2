#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// What a quad actually shows once its material's shader had its say.
struct ShadedPicture {
  const Texture* texture = nullptr;
  Color tint = Color::White();  // multiplies the quad's colour
};

// Keeps the pictures of compositing shaders, one per texture and material, and brings each
// up to date by recomputing only what changed: the rectangle written in the quad's texture
// or in a texture property since the last call. A change of any other property, of the
// shader or of its registration recomputes the whole picture.
class ShaderCache {
 public:
  ShadedPicture Resolve(const Texture* source, const Material* material);
  // Forgets pictures whose texture or material is gone.
  void Sweep();
  size_t Size() const { return _entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<const void> sourceAlive;
    std::weak_ptr<const void> materialAlive;
    std::shared_ptr<const Shader> shader;
    std::shared_ptr<Texture> output;
    uint64_t sourceVersion = 0;
    uint64_t materialVersion = 0;
    std::map<std::string, uint64_t> propertyVersions;
  };
  std::map<std::pair<uint64_t, uint64_t>, Entry> _entries;
};

}  // namespace engine
