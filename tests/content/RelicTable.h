#pragma once

#include <vector>

namespace arttest {

struct PiecePlace {
  int x, y;  // the piece picture's top-left corner on the finished picture, y down
};

struct RelicArt {
  const char* folder;  // under relics/
  int width, height;   // the finished picture's size
  std::vector<PiecePlace> pieces;
  int decoys;
};

// The catalogue's relics in level order, with where each piece's picture lies on the finished
// picture (the places the repair stage's slots are authored from; relics/README.md lists them).
inline const std::vector<RelicArt>& Relics() {
  static const std::vector<RelicArt> relics = {
      {"relic_01_cauldron", 600, 560, {{73, 33}, {348, 33}, {144, 143}, {91, 258}, {281, 263}}, 2},
      {"relic_02_painted_jar",
       560,
       600,
       {{165, 33}, {7, 138}, {265, 135}, {60, 338}, {266, 343}},
       2},
      {"relic_03_ear_cup", 600, 380, {{3, 57}, {395, 57}, {171, 47}, {108, 155}, {282, 154}}, 2},
      {"relic_04_bell", 440, 600, {{144, 23}, {89, 153}, {204, 157}, {54, 366}, {201, 366}}, 2},
      {"relic_05_vase", 400, 600, {{107, 23}, {30, 136}, {180, 141}, {34, 337}, {185, 337}}, 2},
      {"relic_06_jade_disc", 600, 600, {{127, 23}, {336, 82}, {276, 327}, {39, 339}, {23, 81}}, 2},
  };
  return relics;
}

}  // namespace arttest
