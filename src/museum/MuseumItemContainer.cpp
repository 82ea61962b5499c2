/*
 * Gives a relic that holds other items its own rules for what fits and where an item stands. Init
 * selects the width-and-height check, whose verdict is overridden to let flowers through, and
 * GenerateHorizonOffset keeps an item within the sides. Its own place in the room is handled by
 * the relic_place helpers.
 */
#include "museum/MuseumItemContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "museum/InteractiveItemFlower.h"
#include "museum/RelicPlace.h"

namespace {

bool IsFlower(const InteractiveItem& item) {
  return dynamic_cast<const InteractiveItemFlower*>(&item) != nullptr;
}

}  // namespace

void MuseumItemContainer::Init() {
  InteractiveItemContainer::Init();
  // Set after the base Init, so this choice stands even if the base picks another.
  _checkMethods = EOverlapCheckMethods::WidthAndHeight;
}

bool MuseumItemContainer::IsCheckWidthAndHeightMethodFailed(const InteractiveItem& item) const {
  if (IsFlower(item)) return false;
  return InteractiveItemContainer::IsCheckWidthAndHeightMethodFailed(item);
}

glm::vec3 MuseumItemContainer::GenerateHorizonOffset(const InteractiveItem& item) const {
  glm::vec3 local = item.GetTransform().LocalPosition();
  float offsetY = _boxCollider ? _boxCollider->Offset().y : 0.0f;
  if (!_rectTransform || !item.Rect()) return {local.x, offsetY, 0.0f};
  const engine::Rect& box = _rectTransform->GetRect();
  const engine::Rect& rect = item.Rect()->GetRect();
  float lowest = 0.0f;
  float highest = 0.0f;
  if (IsFlower(item)) {
    // The held flower lies on its side: its height spans across the mouth.
    lowest = std::abs(box.x) - std::abs(rect.y + rect.height);
    highest = std::abs(box.x + box.width) - std::abs(rect.y);
  } else {
    // With a box from -50 to 50 and an item from -10 to 10, both margins are 40, and negating the
    // first gives a range of -40 to 40.
    lowest = std::abs(box.x) - std::abs(rect.x);
    highest = std::abs(box.x + box.width) - std::abs(rect.x + rect.width);
  }
  lowest = -lowest;
  // An item wider than the box turns the range round, which std::clamp does not allow; the
  // midpoint is used instead. An item from -60 to 60 in that box gives 10 and -10, so x is 0.
  float x = lowest > highest ? (lowest + highest) * 0.5f : std::clamp(local.x, lowest, highest);
  return {x, offsetY, 0.0f};
}

void MuseumItemContainer::OnRelease() {
  InteractiveItemContainer::OnRelease();
  if (!_overlapContainer && GetObject().Parent() == HomeParent())
    relic_place::StorePosition(*this, _culturalRelic.Get());
}

void MuseumItemContainer::CheckUnlocked() {
  relic_place::CheckUnlocked(*this, _culturalRelic.Get());
}

void MuseumItemContainer::Unlocked() { relic_place::Unlocked(*this, _culturalRelic.Get()); }
