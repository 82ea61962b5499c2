#include "engine/render/ShaderCache.h"

#include "engine/render/ShaderRegistry.h"

namespace engine {

ShadedPicture ShaderCache::Resolve(const Texture* source, const Material* material) {
  if (!material) return {source, Color::White()};
  std::shared_ptr<const Shader> shader = ShaderRegistry::Resolve(material->ShaderName());
  ShadedPicture picture{source, shader->Tint(*material)};
  if (!shader->Composites() || !source) return picture;

  auto [found, created] = _entries.try_emplace({source->Id(), material->Id()});
  Entry& entry = found->second;
  const PixelRect whole{0, 0, source->Width(), source->Height()};
  if (created) {
    entry.sourceAlive = source->Watch();
    entry.materialAlive = material->Watch();
    entry.output = std::make_shared<Texture>(source->Width(), source->Height(),
                                             source->Name() + " (" + material->ShaderName() + ")");
  }
  // Reading the changes even when everything is redone tells the textures where this reader
  // stands, which keeps the next answer tight.
  PixelRect dirty = source->ChangesSince(entry.sourceVersion);
  for (const auto& [name, texture] : material->Textures()) {
    auto known = entry.propertyVersions.find(name);
    PixelRect changed =
        texture->ChangesSince(known == entry.propertyVersions.end() ? 0 : known->second);
    dirty = dirty.Union(shader->AffectedRect(name, *texture, changed, *entry.output));
  }
  if (created || entry.shader != shader || entry.materialVersion != material->Version()) {
    dirty = whole;
    entry.propertyVersions.clear();
  }
  dirty = dirty.Intersect(whole);
  if (!dirty.Empty()) {
    shader->Composite(*source, *material, *entry.output, dirty);
    entry.output->MarkChanged(dirty);
  }
  entry.shader = shader;
  entry.sourceVersion = source->Version();
  entry.materialVersion = material->Version();
  for (const auto& [name, texture] : material->Textures()) {
    entry.propertyVersions[name] = texture->Version();
  }
  picture.texture = entry.output.get();
  return picture;
}

void ShaderCache::Sweep() {
  std::erase_if(_entries, [](const auto& item) {
    return item.second.sourceAlive.expired() || item.second.materialAlive.expired();
  });
}

}  // namespace engine
