#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawQuad.h"

namespace engine {

// Everything a drawn frame depends on — every quad's place, colour and clip, and the version of
// every picture and material it shows — so that a window can skip redrawing a frame that would
// look exactly like the one on the screen.
class FrameSignature {
 public:
  FrameSignature() = default;
  FrameSignature(const DrawList& quads, int width, int height) { Assign(quads, width, height); }
  // Becomes the signature of this frame, reusing the storage it has (a window signs every frame).
  void Assign(const DrawList& quads, int width, int height);

  bool operator==(const FrameSignature&) const = default;

 private:
  void Add(float value);
  void Add(const Texture* texture);

  std::vector<uint64_t> _words;
};

}  // namespace engine
