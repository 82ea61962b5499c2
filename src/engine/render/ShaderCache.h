#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/ShadedPicture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// Keeps the computed layers of shaders, one set per texture and material, and brings each
// up to date by recomputing only what changed since it was last shown: the rectangles
// written in the quad's texture or in a texture input. A change of any other input, of the
// shader or of its registration recomputes the whole layer; a change of a property that is no
// input of a layer leaves it alone.
class ShaderCache {
 public:
  ShadedPicture Resolve(const Texture* source, const Material* material);
  // Forgets pictures whose texture or material is gone.
  void Sweep();
  size_t Size() const { return _entries.size(); }

 private:
  struct ComputedLayer {
    std::shared_ptr<Texture> output;
    uint64_t sourceVersion = 0;
    uint64_t materialVersion = 0;
    std::map<std::string, uint64_t> inputVersions;  // of the texture inputs
  };
  struct Entry {
    std::weak_ptr<const void> sourceAlive;
    std::weak_ptr<const void> materialAlive;
    std::shared_ptr<const Shader> shader;
    std::array<ComputedLayer, Shader::kMaxLayers> layers;
  };

  const Texture* UpToDate(Entry& entry, size_t index, const Shader::Layer& layer,
                          const Texture& source, const Material& material);

  std::map<std::pair<uint64_t, uint64_t>, Entry> _entries;
};

}  // namespace engine
