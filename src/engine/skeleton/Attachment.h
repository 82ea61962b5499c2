#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

namespace engine {

// A picture fixed to a bone: the image it shows and where it sits in the bone's space.
// The picture is a width × height rectangle centred on (x, y), turned by rotation degrees and
// scaled; its corners are worked out once so that posing only multiplies them by the bone.
class Attachment {
 public:
  struct Placement {
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float width = 0, height = 0;
    float scaleX = 1, scaleY = 1;
  };

  Attachment(std::string name, std::string image, const Placement& placement);

  const std::string& Name() const { return _name; }
  const std::string& Image() const { return _image; }
  const Placement& GetPlacement() const { return _placement; }

  // Corners in the bone's space: bottom-left, bottom-right, top-right, top-left (y up).
  const std::array<glm::vec2, 4>& LocalCorners() const { return _corners; }

 private:
  std::string _name;
  std::string _image;
  Placement _placement;
  std::array<glm::vec2, 4> _corners;
};

}  // namespace engine
