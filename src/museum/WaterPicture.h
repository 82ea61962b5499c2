#pragma once

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class IWaterContainer;
class InteractiveItemTrigger;

// What the room's water vessels share: the water picture inside (shown means full; without one
// a vessel is neither full nor empty, so a tap leaves it alone), and offering the vessel to the
// triggers it overlaps.
namespace water {

void Show(const engine::Ref<engine::Image>& water, bool shown);
bool IsFull(const engine::Ref<engine::Image>& water);
bool IsEmpty(const engine::Ref<engine::Image>& water);
// Each trigger of the list whose area overlaps the vessel's, in order, gets the vessel; with
// onlyActive, only those that are active (running taps).
void OfferToTriggers(IWaterContainer& vessel, const engine::RectTransform* rect,
                     const std::vector<engine::Ref<InteractiveItemTrigger>>& triggers,
                     bool onlyActive);

}  // namespace water
