#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/UICamera.h"

namespace engine {

class Object;
class Graphic;
class Canvas;

// One element under a screen point. Results are valid for the frame they were made in.
struct RaycastResult {
  Object* object = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the sorting canvas the element is drawn with
  glm::vec2 screenPosition{0, 0};
  int depth = 0;  // 0 for the topmost hit, then down the drawing order
  UICamera camera;

  bool IsValid() const { return object != nullptr; }
};

}  // namespace engine
