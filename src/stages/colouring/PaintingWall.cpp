/*
 * Matches the frames by index with the newest stored paintings. Refresh reuses sprites from the
 * last round, loads the others and hides each frame left without one.
 */
#include "stages/colouring/PaintingWall.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "stages/colouring/PaintingStore.h"

std::vector<engine::Image*> PaintingWall::Frames() const {
  std::vector<engine::Image*> frames;
  for (const auto& frame : _frames) {
    if (engine::Image* image = frame.Get()) frames.push_back(image);
  }
  // An authored list wins even when none of its references resolve; the search by name is only for
  // an empty list.
  if (!_frames.empty()) return frames;
  for (engine::Image* image : GetObject().GetComponentsInChildren<engine::Image>(true)) {
    if (image->GetObject().Name() == "Painting") frames.push_back(image);
  }
  return frames;
}

void PaintingWall::Refresh() {
  std::vector<engine::Image*> frames = Frames();
  std::vector<std::string> latest = PaintingStore::Latest(frames.size());
  std::map<std::string, engine::SpritePtr> loaded;
  // Names are filled in only for sprites that loaded, so an unreadable painting leaves its frame
  // hidden and its entry empty.
  _shown.assign(frames.size(), std::string());
  for (size_t i = 0; i < frames.size(); ++i) {
    engine::Image* frame = frames[i];
    engine::SpritePtr sprite;
    if (i < latest.size()) {
      auto known = _loaded.find(latest[i]);
      if (known != _loaded.end()) {
        sprite = known->second;
      } else if (engine::TexturePtr texture = PaintingStore::Load(latest[i])) {
        texture->MakeReadOnly();
        sprite = engine::Sprite::WholeTexture(texture, latest[i]);
      }
    }
    if (sprite) {
      loaded[latest[i]] = sprite;
      _shown[i] = latest[i];
      frame->SetSprite(sprite);
      frame->SetPreserveAspect(true);
    }
    frame->GetObject().SetActive(static_cast<bool>(sprite));
  }
  // Replacing the map lets go of sprites that are no longer on the wall.
  _loaded = std::move(loaded);
}
