#pragma once

#include <string_view>

// Every particle effect of the game. Authored scene data stores these numbers, so a member
// keeps its number for ever: new members go at the end.
enum class EParticleType : int {
  FX_BlowAir = 0,
  FX_CleanBubble = 1,
  FX_Confetti = 2,
  FX_Digg = 3,
  FX_ShineFlash = 4,
  FX_WateDrop = 5,
  FX_DiggIce = 6,
  FX_ShineStar = 7,
  FX_Dizzy = 8,
  FX_Smok = 9,
  FX_DiggClean = 10,
  FX_IceDrop = 11,
  FX_StoneDrop = 12,
  FX_BlowWater = 13,
  FX_TapWater = 14,
  FX_LoadingCar_Smoke = 15,
  FX_TapWater_Workroom = 16,
  FX_Candlefire = 17,
  FX_Fireworks = 18,
  FX_WaterDrop_Wheel = 19,
  FX_Winds = 20,
  FX_WallDrop = 21,
  FX_DiggWall = 22,
  Unknown = 268435455,  // none
};

// How many members there are besides Unknown; they are numbered 0 to kEParticleTypeCount - 1.
inline constexpr int kEParticleTypeCount = 23;

// The member's name as written above; empty for a number that is no member.
std::string_view EParticleTypeName(EParticleType type);
