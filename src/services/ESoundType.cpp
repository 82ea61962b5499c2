/*
 * Translates between sound types, their names and their clip names with one table whose positions
 * are the enum numbers. Number to name is a direct index after a range check, while name to number
 * is a search through the table. Unknown has no entry, so the two name functions treat it apart
 * and the clip function gives it an empty result.
 */
#include "services/ESoundType.h"

#include <array>

namespace {

constexpr std::string_view kUnknownName = "Unknown";
// Its length is what gets cut off to make a clip name, so these four characters must begin each
// entry in the table.
constexpr std::string_view kClipPrefix = "SFX_";

// Indexed by member number.
constexpr std::array<std::string_view, kESoundTypeCount> kNames = {
    "SFX_BGM_Home",
    "SFX_BGM_Map",
    "SFX_BGM_Game",
    "SFX_BGM_GMStart",
    "SFX_BGM_Title",
    "SFX_General_BackButton",
    "SFX_General_CompleteScene",
    "SFX_Home_AirCondition",
    "SFX_Home_AlarmClock",
    "SFX_Home_ClickRelic",
    "SFX_Home_EnterPaint",
    "SFX_Home_PC",
    "SFX_Home_PickUp",
    "SFX_Home_PutDown",
    "SFX_Home_AutoPutDown",
    "SFX_Home_ResetPosition",
    "SFX_Home_ToMap",
    "SFX_Home_Book",
    "SFX_Home_DeskLamp",
    "SFX_Home_Duck",
    "SFX_Home_FrameShake",
    "SFX_Home_LightOff",
    "SFX_Home_LightOn",
    "SFX_Home_RubiksCube",
    "SFX_Home_WindowClose",
    "SFX_Home_WindowOpen",
    "SFX_Map_Dinosaur",
    "SFX_Map_Buddha",
    "SFX_Map_CarBeep",
    "SFX_Map_EnterLevel",
    "SFX_Map_ToHome",
    "SFX_Map_TreeShake",
    "SFX_Map_Whale",
    "SFX_Paint_Painting",
    "SFX_Paint_ResetColor",
    "SFX_Paint_ShowDetail",
    "SFX_Paint_SwitchColor",
    "SFX_Paint_SwitchSize",
    "SFX_Discovery_01_CutLeaf",
    "SFX_Discovery_01_Cut",
    "SFX_Discovery_02_BreakIce",
    "SFX_Discovery_02_Break",
    "SFX_Discovery_03_BreakStone",
    "SFX_Discovery_EnterEntrance",
    "SFX_Discovery_EntranceFound",
    "SFX_Dig_01_Dirt",
    "SFX_Dig_01_Shovel",
    "SFX_Dig_02_Ice",
    "SFX_Dig_02_PickAxe",
    "SFX_Dig_03_Stone",
    "SFX_Dig_PickUp",
    "SFX_Clean_AllClean",
    "SFX_Clean_GiveTool",
    "SFX_Clean_ToolChange",
    "SFX_Clean_01_AirGun",
    "SFX_Clean_01_Awl",
    "SFX_Clean_Brush",
    "SFX_Clean_PieceClean",
    "SFX_Clean_02_AddPotion",
    "SFX_Clean_02_EnoughPotion",
    "SFX_Clean_02_PressButtonWasher",
    "SFX_Clean_02_WaterFill",
    "SFX_Clean_02_WaterGun",
    "SFX_Repair_Attached",
    "SFX_Repair_Confetti",
    "SFX_Repair_Sponge",
    "SFX_Repair_WrongAttach",
    "SFX_General_Negative",
    "SFX_Home_Skateboard",
    "SFX_Home_Clock",
    "SFX_General_Animation",
    "SFX_General_Animation2",
    "SFX_Home_Sink",
    "SFX_Home_Drawer",
    "SFX_Home_Curtain",
    "SFX_Home_CandleOn",
    "SFX_Home_CandleOff",
    "SFX_Map_Fireworks",
    "SFX_Home_ACLoop",
};

// Guards the lookups by number into kNames. Unknown fails it too, since 268435455 is far above the
// last number, 78.
bool IsMember(ESoundType type) {
  int number = static_cast<int>(type);
  return number >= 0 && number < kESoundTypeCount;
}

}  // namespace

std::string_view ESoundTypeName(ESoundType type) {
  // Tested before IsMember, which would reject Unknown and lead to an empty name.
  if (type == ESoundType::Unknown) return kUnknownName;
  return IsMember(type) ? kNames[static_cast<size_t>(type)] : std::string_view{};
}

std::optional<ESoundType> ESoundTypeFromName(std::string_view name) {
  if (name == kUnknownName) return ESoundType::Unknown;
  // The comparison is exact and case-sensitive, and the index of the match is the member's number:
  // SFX_Home_Sink is found at 72 and gives member 72.
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<ESoundType>(i);
  }
  return std::nullopt;
}

std::string_view ESoundTypeClipName(ESoundType type) {
  if (!IsMember(type)) return {};
  std::string_view name = kNames[static_cast<size_t>(type)];
  // Number 40, SFX_Discovery_02_BreakIce, becomes Discovery_02_BreakIce. An entry shorter than the
  // prefix would make substr throw.
  return name.substr(kClipPrefix.size());  // every member's name starts with the prefix
}
