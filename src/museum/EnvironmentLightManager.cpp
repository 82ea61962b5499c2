/*
 * Pairs each overlay with the switches registered for it and turns their intensities into one
 * ratio. Register fills the list, and LightChanged passes the ratio on to the overlay.
 */
#include "museum/EnvironmentLightManager.h"

#include "museum/EnvironmentLight.h"
#include "museum/LightToggle.h"

const EnvironmentLightManager::Entry* EnvironmentLightManager::Find(
    const EnvironmentLight* environmentLight) const {
  for (const Entry& entry : _lightToggleDictionary) {
    if (entry.first.Get() == environmentLight) return &entry;
  }
  return nullptr;
}

void EnvironmentLightManager::Register(LightToggle& lightToggle,
                                       EnvironmentLight* environmentLight) {
  if (!environmentLight) return;
  if (auto* entry = const_cast<Entry*>(Find(environmentLight))) {
    entry->second.emplace_back(&lightToggle);
    return;
  }
  // Growing the vector can move its entries, so a pointer from Find must not be kept across this
  // call.
  _lightToggleDictionary.push_back({environmentLight, {engine::Ref<LightToggle>(&lightToggle)}});
}

float EnvironmentLightManager::Ratio(const EnvironmentLight* environmentLight) const {
  const Entry* entry = environmentLight ? Find(environmentLight) : nullptr;
  if (!entry) return 0.0f;
  float valid = 0.0f;
  float total = 0.0f;
  for (const auto& toggle : entry->second) {
    if (!toggle) continue;
    valid += toggle->ValidIntensity();
    total += toggle->Intensity();
  }
  // Valid values of 0 and 3 against intensities of 1 and 3 give 3 / 4 = 0.75.
  return total > 0.0f ? valid / total : 0.0f;
}

void EnvironmentLightManager::LightChanged(EnvironmentLight* environmentLight) {
  // An unregistered overlay keeps its present opacity; the 0 from Ratio would darken it fully.
  if (!environmentLight || !Find(environmentLight)) return;
  environmentLight->LightChanged(Ratio(environmentLight));
}
