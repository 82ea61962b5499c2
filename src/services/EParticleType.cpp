/*
 * Turns a particle type's number into its name by indexing a table, with Unknown answered before
 * the lookup because its number lies far outside the table.
 */
#include "services/EParticleType.h"

#include <array>

namespace {

// The position is the enum number, so the order must match the enum: entry 6 is FX_DiggIce, number
// 6.
constexpr std::array<std::string_view, kEParticleTypeCount> kNames = {
    "FX_BlowAir",
    "FX_CleanBubble",
    "FX_Confetti",
    "FX_Digg",
    "FX_ShineFlash",
    "FX_WateDrop",
    "FX_DiggIce",
    "FX_ShineStar",
    "FX_Dizzy",
    "FX_Smok",
    "FX_DiggClean",
    "FX_IceDrop",
    "FX_StoneDrop",
    "FX_BlowWater",
    "FX_TapWater",
    "FX_LoadingCar_Smoke",
    "FX_TapWater_Workroom",
    "FX_Candlefire",
    "FX_Fireworks",
    "FX_WaterDrop_Wheel",
    "FX_Winds",
    "FX_WallDrop",
    "FX_DiggWall",
};

}  // namespace

std::string_view EParticleTypeName(EParticleType type) {
  if (type == EParticleType::Unknown) return "Unknown";
  int number = static_cast<int>(type);
  if (number < 0 || number >= kEParticleTypeCount) return {};
  return kNames[static_cast<size_t>(number)];
}
