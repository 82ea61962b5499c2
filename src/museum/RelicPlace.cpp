/*
 * Keeps a relic's item in step with the user's progress: hidden or shown, and standing where it
 * was last put. CheckUnlocked reads the saved position back, StorePosition writes it, and Unlocked
 * stores it before revealing the item with a flash. All of them go through the item's resting
 * place, its target position.
 */
#include "museum/RelicPlace.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/MonoSingleton.h"
#include "modes/CulturalRelic.h"
#include "museum/InteractiveItem.h"
#include "museum/RoomServices.h"
#include "persistence/GameDataManager.h"
#include "persistence/User.h"
#include "shell/GamePlayStatics.h"

namespace relic_place {
namespace {

// Without a current user nothing counts as restored. A true answer therefore also means that there
// is a user, which the callers rely on when they use the pointer unchecked.
bool IsRestored(const CulturalRelic& relic) {
  User* user = GamePlayStatics::CurrentUser();
  return user && user->IsCulturalRelicUnlocked(relic.GetID());
}

void SetOpacity(InteractiveItem& item, float alpha) {
  if (engine::Image* image = item.ItemImage()) {
    engine::Color color = engine::Color::White();
    color.a = alpha;
    image->SetColor(color);
  }
}

}  // namespace

void CheckUnlocked(InteractiveItem& item, const CulturalRelic* relic) {
  if (!relic) return;
  if (!IsRestored(*relic)) {
    item.GetObject().SetActive(false);
    SetOpacity(item, 0.0f);
    return;
  }
  User* user = GamePlayStatics::CurrentUser();
  bool atHome = item.GetObject().Parent() == item.HomeParent();
  // The saved position is local to the home parent, so it is applied only while the item hangs
  // there.
  if (auto saved = user->GetCulturalRelicPosition(relic->GetID()); saved && atHome) {
    item.GetTransform().SetLocalPosition(*saved);
    // It rests there now: drawn at that depth and put back there, not at its authored place.
    item.SetTargetPosition(*saved);
  }
  SetOpacity(item, 1.0f);
  item.GetObject().SetActive(true);
}

void StorePosition(const InteractiveItem& item, const CulturalRelic* relic) {
  if (!relic || !IsRestored(*relic)) return;
  // The target position is stored, not the current one, so an item still on its way is saved where
  // it will come to rest.
  GamePlayStatics::CurrentUser()->CulturalRelicPositionChanged(relic->GetID(),
                                                               item.TargetPosition());
  if (auto* manager = Tessel::MonoSingleton<Tessel::GameDataManager>::IfExists()) manager->Save();
}

void Unlocked(InteractiveItem& item, const CulturalRelic* relic) {
  StorePosition(item, relic);
  SetOpacity(item, 1.0f);
  item.GetObject().SetActive(true);
  glm::vec3 centre = item.GetTransform().LocalPosition();
  if (engine::RectTransform* rect = item.Rect()) {
    glm::vec2 middle = rect->GetRect().Center();
    // The rectangle's centre is relative to the item's own position: an item at (100, 50) with
    // centre (0, 20) flashes at (100, 70) in its parent's space, which is then turned into world
    // space.
    centre += glm::vec3(middle, 0.0f);
  }
  engine::Object* parent = item.GetObject().Parent();
  glm::vec3 world = parent ? parent->GetTransform().TransformPoint(centre) : centre;
  room::PlayEffect(world, EParticleType::FX_ShineFlash, item.GetObject());
}

}  // namespace relic_place
