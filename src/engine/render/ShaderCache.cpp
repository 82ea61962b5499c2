/*
 * Turns a texture and a material into the layers to draw. Resolve walks the shader's layers and
 * hands the computed ones to UpToDate, which compares stored versions with current ones,
 * recomputes the dirty rectangles and then records where it stands. The returned picture holds raw
 * pointers into the entries, so it must be used before Sweep drops them.
 */
#include "engine/render/ShaderCache.h"

#include <algorithm>

#include "engine/render/ShaderRegistry.h"

namespace engine {

ShadedPicture ShaderCache::Resolve(const Texture* source, const Material* material) {
  ShadedPicture picture;
  if (!material) {
    picture.Add(source, Color::White());
    return picture;
  }
  std::shared_ptr<const Shader> shader = ShaderRegistry::Resolve(material->ShaderName());
  const std::vector<Shader::Layer>& layers = shader->Layers();
  Entry* entry = nullptr;
  for (size_t i = 0; i < layers.size() && i < Shader::kMaxLayers; ++i) {
    const Shader::Layer& layer = layers[i];
    Color tint = shader->Tint(i, *material);
    if (tint.a <= 0.0f) continue;  // left out, so not brought up to date either
    if (!layer.computed) {
      const Texture* shown =
          layer.texture.empty() ? source : material->GetTexture(layer.texture).get();
      // A named property without a texture drops the layer, while a null source stays as a solid
      // layer of the tint.
      if (shown || layer.texture.empty()) picture.Add(shown, tint);
      continue;
    }
    if (!source) continue;  // a computed layer is made from the quad's texture
    // Looked up at the first computed layer that shows, so materials without one take no entry.
    if (!entry) {
      auto [found, created] = _entries.try_emplace({source->Id(), material->Id()});
      entry = &found->second;
      if (created) {
        entry->sourceAlive = source->Watch();
        entry->materialAlive = material->Watch();
      }
      if (entry->shader != shader) {  // new, or another shader under the name: start afresh
        entry->shader = shader;
        // Without an output, UpToDate takes each layer as new and redoes it whole.
        entry->layers = {};
      }
    }
    picture.Add(UpToDate(*entry, i, layer, *source, *material), tint);
  }
  return picture;
}

const Texture* ShaderCache::UpToDate(Entry& entry, size_t index, const Shader::Layer& layer,
                                     const Texture& source, const Material& material) {
  ComputedLayer& state = entry.layers[index];
  const PixelRect whole{0, 0, source.Width(), source.Height()};
  bool redoAll = !state.output;
  if (redoAll) {
    state.output = std::make_shared<Texture>(source.Width(), source.Height(),
                                             source.Name() + " (" + material.ShaderName() + ")");
  } else if (material.Version() != state.materialVersion) {
    // With the layer last made at material version 5, an input set at version 7 redoes everything,
    // but a tint set at 7 that is no input does not.
    redoAll = std::any_of(layer.inputs.begin(), layer.inputs.end(), [&](const std::string& name) {
      return material.PropertyVersion(name) > state.materialVersion;
    });
  }
  // Reading the changes even when everything is redone tells the textures where this reader
  // stands, which keeps the next answer tight.
  PixelRegion dirty = source.ChangesSince(state.sourceVersion);
  for (const std::string& name : layer.inputs) {
    TexturePtr input = material.GetTexture(name);
    if (!input) continue;
    auto seen = state.inputVersions.find(name);
    PixelRegion changed = input->ChangesSince(seen == state.inputVersions.end() ? 0 : seen->second);
    for (const PixelRect& rect : changed) {
      dirty.Add(entry.shader->AffectedRect(name, *input, rect, *state.output));
    }
    state.inputVersions[name] = input->Version();
  }
  if (redoAll) dirty = PixelRegion(whole);
  for (const PixelRect& rect : dirty.Intersect(whole)) {
    entry.shader->Compute(index, source, material, *state.output, rect);
    // Lets whoever reads the output's changes, such as a texture upload, take just these
    // rectangles.
    state.output->MarkChanged(rect);
  }
  state.sourceVersion = source.Version();
  state.materialVersion = material.Version();
  return state.output.get();
}

void ShaderCache::Sweep() {
  // One of the two being gone is enough, since the key needs both ids.
  std::erase_if(_entries, [](const auto& item) {
    return item.second.sourceAlive.expired() || item.second.materialAlive.expired();
  });
}

}  // namespace engine
