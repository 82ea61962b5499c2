/*
 * Changes only the alpha of the image's colour; a null object or one without an image is left
 * alone.
 */
#include "modes/TransitionFade.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

void FadeFirstImage(engine::Object* object, float alpha) {
  if (!object) return;
  if (auto* image = object->GetComponentInChildren<engine::Image>(true)) {
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
  }
}
