/*
 * Carries a stage's digging tool from set-up to its playable frames. ArmTool takes the first shown
 * ClickAnimation under the stage and gives it a centred copy of the picture; ToolFrame later hands
 * a frame's touches to that tool, then to the mascot, the hint and the particles. The last two
 * functions find a rectangle's middle in the world and turn a world point into a screen point.
 */
#include "stages/discovery_dig/StagePieces.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "pieces/ClickAnimation.h"
#include "services/ParticleManager.h"

namespace {

// The whole texture turned about its middle, as the tool and the hint show it.
engine::SpritePtr CentredPicture(const engine::SpritePtr& picture) {
  if (!picture) return nullptr;
  // Works on a copy: the sprite is held by shared pointer, and a new pivot on the original would
  // move the picture for its other holders too.
  auto centred = std::make_shared<engine::Sprite>(*picture);
  centred->pivot = {0.5f, 0.5f};
  return centred;
}

}  // namespace

ClickAnimation* ArmTool(const engine::Object& stage, ECurrentStage kind,
                        const engine::SpritePtr& picture, engine::SpritePtr& sprite) {
  std::vector<ClickAnimation*> tools = ShownUnder<ClickAnimation>(stage);
  ClickAnimation* tool = tools.empty() ? nullptr : tools.front();
  sprite = CentredPicture(picture);
  // Without a picture the tool is still returned, but not initialised, and sprite is left null.
  if (tool && sprite) {
    tool->Init(false, kind, false);
    tool->SetTexture(sprite, false);
  }
  return tool;
}

void ToolFrame(const TouchList& touches, ClickAnimation& tool, ITiboScene* tibo,
               HintAnimation* hint, EParticleType effect, engine::Object& stage) {
  tool.OnUpdate(touches);
  if (tibo) tibo->UpdateTimer(touches);
  if (hint) hint->UpdateTimer(touches);
  if (ParticleManager* particles = Tessel::MonoSingleton<ParticleManager>::IfExists())
    particles->Play(touches, effect, &stage);
}

glm::vec2 WorldMiddleOf(const engine::RectTransform& rect) {
  // Corners 0 and 2 are diagonally opposite, so their average is the middle even of a turned
  // rectangle: (0,0) and (4,2) give (2,1).
  const auto corners = rect.GetWorldCorners();
  return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

glm::vec2 ScreenPointOf(const engine::RectTransform& rect, glm::vec2 world) {
  return engine::RectTransformUtility::WorldToScreenPoint(rect, glm::vec3(world, 0.0f));
}
