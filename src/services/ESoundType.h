#pragma once

#include <optional>
#include <string_view>

// Every sound of the game, music included. Authored scene data stores these numbers, so a
// member keeps its number for ever: new members go at the end.
// The build reads the "  SFX_… = n," lines below to know which clips it makes: one member a line.
enum class ESoundType : int {
  SFX_BGM_Home = 0,
  SFX_BGM_Map = 1,
  SFX_BGM_Game = 2,
  SFX_BGM_GMStart = 3,
  SFX_BGM_Title = 4,
  SFX_General_BackButton = 5,
  SFX_General_CompleteScene = 6,
  SFX_Home_AirCondition = 7,
  SFX_Home_AlarmClock = 8,
  SFX_Home_ClickRelic = 9,
  SFX_Home_EnterPaint = 10,
  SFX_Home_PC = 11,
  SFX_Home_PickUp = 12,
  SFX_Home_PutDown = 13,
  SFX_Home_AutoPutDown = 14,
  SFX_Home_ResetPosition = 15,
  SFX_Home_ToMap = 16,
  SFX_Home_Book = 17,
  SFX_Home_DeskLamp = 18,
  SFX_Home_Duck = 19,
  SFX_Home_FrameShake = 20,
  SFX_Home_LightOff = 21,
  SFX_Home_LightOn = 22,
  SFX_Home_RubiksCube = 23,
  SFX_Home_WindowClose = 24,
  SFX_Home_WindowOpen = 25,
  SFX_Map_Dinosaur = 26,
  SFX_Map_Buddha = 27,
  SFX_Map_CarBeep = 28,
  SFX_Map_EnterLevel = 29,
  SFX_Map_ToHome = 30,
  SFX_Map_TreeShake = 31,
  SFX_Map_Whale = 32,
  SFX_Paint_Painting = 33,
  SFX_Paint_ResetColor = 34,
  SFX_Paint_ShowDetail = 35,
  SFX_Paint_SwitchColor = 36,
  SFX_Paint_SwitchSize = 37,
  SFX_Discovery_01_CutLeaf = 38,
  SFX_Discovery_01_Cut = 39,
  SFX_Discovery_02_BreakIce = 40,
  SFX_Discovery_02_Break = 41,
  SFX_Discovery_03_BreakStone = 42,
  SFX_Discovery_EnterEntrance = 43,
  SFX_Discovery_EntranceFound = 44,
  SFX_Dig_01_Dirt = 45,
  SFX_Dig_01_Shovel = 46,
  SFX_Dig_02_Ice = 47,
  SFX_Dig_02_PickAxe = 48,
  SFX_Dig_03_Stone = 49,
  SFX_Dig_PickUp = 50,
  SFX_Clean_AllClean = 51,
  SFX_Clean_GiveTool = 52,
  SFX_Clean_ToolChange = 53,
  SFX_Clean_01_AirGun = 54,
  SFX_Clean_01_Awl = 55,
  SFX_Clean_Brush = 56,
  SFX_Clean_PieceClean = 57,
  SFX_Clean_02_AddPotion = 58,
  SFX_Clean_02_EnoughPotion = 59,
  SFX_Clean_02_PressButtonWasher = 60,
  SFX_Clean_02_WaterFill = 61,
  SFX_Clean_02_WaterGun = 62,
  SFX_Repair_Attached = 63,
  SFX_Repair_Confetti = 64,
  SFX_Repair_Sponge = 65,
  SFX_Repair_WrongAttach = 66,
  SFX_General_Negative = 67,
  SFX_Home_Skateboard = 68,
  SFX_Home_Clock = 69,
  SFX_General_Animation = 70,
  SFX_General_Animation2 = 71,
  SFX_Home_Sink = 72,
  SFX_Home_Drawer = 73,
  SFX_Home_Curtain = 74,
  SFX_Home_CandleOn = 75,
  SFX_Home_CandleOff = 76,
  SFX_Map_Fireworks = 77,
  SFX_Home_ACLoop = 78,
  Unknown = 268435455,  // none
};

// How many members there are besides Unknown; they are numbered 0 to kESoundTypeCount - 1.
inline constexpr int kESoundTypeCount = 79;

// The member's name as written above ("SFX_BGM_Home", "Unknown"); empty for a number that is
// no member.
std::string_view ESoundTypeName(ESoundType type);

// The member of that exact name, or nothing.
std::optional<ESoundType> ESoundTypeFromName(std::string_view name);

// The name of the member's clip: its name after "SFX_" ("BGM_Home"); empty for Unknown and for
// a number that is no member.
std::string_view ESoundTypeClipName(ESoundType type);
