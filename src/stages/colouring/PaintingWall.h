#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Image;
}

// The museum's wall of frames: each frame's picture shows one of the latest kept paintings,
// newest first; frames left over stay empty (their picture hidden). It looks again each time the
// wall is shown and when the colouring screen closes.
class PaintingWall : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PaintingWall";
  static void Describe(engine::TypeBuilder<PaintingWall>& type) {
    type.Field("_frames", &PaintingWall::_frames);
  }

  // Shows the latest paintings in the frames.
  void Refresh();
  // The frames' pictures, in order: the authored list, or else every image named "Painting"
  // under the wall.
  std::vector<engine::Image*> Frames() const;
  // The painting each frame shows, empty for an empty frame.
  const std::vector<std::string>& Shown() const { return _shown; }

 protected:
  void OnEnable() override { Refresh(); }

 private:
  std::vector<engine::Ref<engine::Image>> _frames;
  std::vector<std::string> _shown;
  // Paintings read once and kept while they are on the wall.
  std::map<std::string, engine::SpritePtr> _loaded;
};
