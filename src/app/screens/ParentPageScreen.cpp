/*
 * Puts the question's pictures into their images, checking everything first so that a question is
 * never half replaced.
 */
#include "app/screens/ParentPageScreen.h"

#include "engine/ui/Image.h"

void ParentPageScreen::UpdateScreen(const std::vector<engine::SpritePtr>& pictures) {
  if (pictures.size() != 3 || !_lparam || !_operation || !_rparam) return;
  _lparam->SetSprite(pictures[0]);
  _operation->SetSprite(pictures[1]);
  _rparam->SetSprite(pictures[2]);
}
