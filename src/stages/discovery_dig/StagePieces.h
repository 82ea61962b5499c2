#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

// The components of a type under a stage, in tree order, among objects that are shown within the
// stage. The stage is built while its host is still hidden, so "shown" means active in itself up
// to the stage, not active in the hierarchy.
template <typename T>
void CollectShownUnder(const engine::Object& object, std::vector<T*>& out) {
  if (!object.ActiveSelf()) return;
  object.GetComponents(out);
  for (const auto& child : object.Children()) CollectShownUnder(*child, out);
}

template <typename T>
std::vector<T*> ShownUnder(const engine::Object& stage) {
  std::vector<T*> out;
  for (const auto& child : stage.Children()) CollectShownUnder(*child, out);
  return out;
}

// Where the middle of a rectangle shows on the screen, in pixels from the bottom-left.
glm::vec2 ScreenCentreOf(const engine::RectTransform& rect);
