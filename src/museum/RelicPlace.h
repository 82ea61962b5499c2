#pragma once

class CulturalRelic;
class InteractiveItem;

// What the three relic items share: bringing an item in line with the player's progress, and
// showing it newly restored.
namespace relic_place {

// Restored: shown at its saved place (as it stood when last put down), opaque; else hidden and
// transparent. A relic sitting in a container stays where it is.
void CheckUnlocked(InteractiveItem& item, const CulturalRelic* relic);
// Saves where the item rests, shows it and flashes.
void Unlocked(InteractiveItem& item, const CulturalRelic* relic);
// Stores the item's resting place for its relic, when the relic is restored, and saves.
void StorePosition(const InteractiveItem& item, const CulturalRelic* relic);

}  // namespace relic_place
