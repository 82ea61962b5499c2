/*
 * Shows a digging scene and runs its authored tween during a transition. Init activates the
 * shovel's parent before restarting the tween, and OnEnd resets the tween before hiding that
 * parent. Fade hands one alpha to shovel, soil and ground alike.
 */
#include "modes/TransitionSceneDiscoveryDig.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "modes/TransitionFade.h"

void TransitionSceneDiscoveryDig::Describe(engine::TypeBuilder<TransitionSceneDiscoveryDig>& type) {
  type.Field("_shovel", &TransitionSceneDiscoveryDig::_shovel)
      .Field("_soil", &TransitionSceneDiscoveryDig::_soil)
      .Field("_ground", &TransitionSceneDiscoveryDig::_ground)
      .Field("_path", &TransitionSceneDiscoveryDig::_path);
}

void TransitionSceneDiscoveryDig::Init(float) {
  engine::Object* shovel = _shovel.Get();
  if (shovel && shovel->Parent()) shovel->Parent()->SetActive(true);
  if (engine::TweenAnimation* path = _path.Get()) path->Restart();
}

void TransitionSceneDiscoveryDig::OnEnd() {
  if (engine::TweenAnimation* path = _path.Get()) {
    // Rewinding puts the tween back at its start, and the pause holds it there until Init restarts
    // it.
    path->Rewind();
    path->Pause();
  }
  engine::Object* shovel = _shovel.Get();
  if (shovel && shovel->Parent()) shovel->Parent()->SetActive(false);
}

void TransitionSceneDiscoveryDig::Fade(float alpha) {
  FadeFirstImage(_shovel.Get(), alpha);
  FadeFirstImage(_soil.Get(), alpha);
  FadeFirstImage(_ground.Get(), alpha);
}
