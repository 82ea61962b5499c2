#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/AssetFields.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "modes/HintAnimation.h"
#include "pieces/ECurrentStage.h"
#include "services/EParticleType.h"
#include "shell/TouchControlData.h"

namespace engine {
class RectTransform;
}
class ClickAnimation;
class ITiboScene;

// What the discovery and dig stages share: finding their pieces in the template, the tool
// under the finger and its frame, and where things are on screen.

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

// The object of a uniformly drawn entry, or null for an empty list.
template <typename T>
engine::Object* RandomObjectOf(const std::vector<engine::Ref<T>>& entries) {
  if (entries.empty()) return nullptr;
  const auto& chosen =
      entries[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
  return chosen ? &chosen->GetObject() : nullptr;
}

// The stage's first tool, set up for the stage kind with `picture` turned about its middle,
// which it leaves in `sprite` (made even when the stage has no tool, for the hint).
ClickAnimation* ArmTool(const engine::Object& stage, ECurrentStage kind,
                        const engine::SpritePtr& picture, engine::SpritePtr& sprite);

// Sets the host's idle hint to show the stage's tool over the object it names (HintObject,
// asked anew each time the hint shows) with its picture (ToolSprite).
template <typename Stage>
void ShowToolHint(HintAnimation* hint, EHintType type, Stage& stage) {
  if (!hint) return;
  engine::Ref<Stage> self(&stage);
  hint->ShowHint(
      type,
      [self]() -> engine::Object* {
        const Stage* held = self.Get();
        return held ? held->HintObject() : nullptr;
      },
      [self]() -> engine::SpritePtr {
        const Stage* held = self.Get();
        return held ? held->ToolSprite() : nullptr;
      },
      nullptr);
}

// One playable frame of the tool: it follows the finger, the mascot's and the hint's idle clocks
// see the touches, and the digging effect plays where a finger lands.
void ToolFrame(const TouchList& touches, ClickAnimation& tool, ITiboScene* tibo,
               HintAnimation* hint, EParticleType effect, engine::Object& stage);

// Where the middle of a rectangle is in the world and on the screen (pixels from the
// bottom-left).
glm::vec2 WorldMiddleOf(const engine::RectTransform& rect);
glm::vec2 ScreenPointOf(const engine::RectTransform& rect, glm::vec2 world);
