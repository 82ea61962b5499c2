#pragma once

#include <string>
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
      {"relic_04_bell", 440, 600, {{125, 23}, {88, 194}, {179, 367}, {178, 230}, {54, 380}}, 2},
      {"relic_05_vase", 400, 600, {{107, 23}, {30, 136}, {180, 141}, {34, 337}, {185, 337}}, 2},
      {"relic_06_jade_disc", 600, 600, {{127, 23}, {336, 82}, {276, 327}, {39, 339}, {23, 81}}, 2},
      {"relic_07_wine_cup", 560, 540, {{13, 63}, {292, 57}, {168, 16}, {123, 208}, {271, 212}}, 2},
      {"relic_08_celadon_bowl", 600, 420, {{43, 57}, {366, 56}, {175, 49}, {102, 185}, {281, 185}}, 2},
      {"relic_09_lacquer_box", 560, 520, {{53, 77}, {267, 71}, {150, 100}, {63, 261}, {265, 261}}, 2},
      {"relic_10_mirror", 480, 620, {{23, 24}, {243, 93}, {164, 13}, {23, 219}, {172, 236}}, 2},
      {"relic_11_glazed_horse", 600, 560, {{364, 39}, {52, 175}, {199, 161}, {83, 319}, {283, 277}}, 2},
      {"relic_12_jade_dragon", 550, 561, {{265, 62}, {76, 8}, {21, 142}, {26, 332}, {260, 393}}, 2},
  };
  return relics;
}

// A level's number as the content files spell it, "07" for level seven.
inline std::string TwoDigits(int level) {
  return (level < 10 ? "0" : "") + std::to_string(level);
}

}  // namespace arttest
