#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ArtSupport.h"

using namespace engine;
using namespace arttest;

namespace {

const char* const kLocations[] = {"jungle", "snowfield", "field"};
const char* const kHealth[] = {"whole", "cracked", "broken", "nearly_gone"};

// Pixels a finger could hit: nearly opaque ones.
size_t InkCount(const Texture& t) {
  size_t count = 0;
  for (int y = 0; y < t.Height(); ++y) {
    for (int x = 0; x < t.Width(); ++x) {
      if (t.GetPixel(x, y).a > 200) ++count;
    }
  }
  return count;
}

class StageArt : public ArtPictures {};

// A barrier loses a clear share of itself at each hit, so the child sees every blow land, and
// even whole it is a big target.
TEST_F(StageArt, BarriersAreBigAndLoseVisiblyAtEachStep) {
  for (const char* location : kLocations) {
    size_t previous = 0;
    TexturePtr before;
    for (const char* health : kHealth) {
      const std::string path =
          std::string("stages/discovery/") + location + "_barrier_" + health + ".svg";
      TexturePtr barrier = Art(path);
      EXPECT_GE(barrier->Width(), 220) << path;
      const size_t ink = InkCount(*barrier);
      if (before) {
        ASSERT_EQ(barrier->Width(), before->Width()) << path << " moves against the last step";
        ASSERT_EQ(barrier->Height(), before->Height()) << path;
        EXPECT_LT(ink, previous * 9 / 10) << path << " is hardly more broken than the last step";
        EXPECT_GT(MaskDifference(*barrier, *before), 0.04) << path;
      } else {
        EXPECT_GT(ink, size_t(barrier->Width()) * barrier->Height() / 3) << path;
      }
      previous = ink;
      before = barrier;
    }
  }
}

// Whatever a finger taps in the discovery and dig stages is about 150 units across or more.
TEST_F(StageArt, TapTargetsAreBigEnoughForSmallFingers) {
  for (const char* location : kLocations) {
    const std::string l = location;
    for (const std::string& path :
         {"stages/discovery/" + l + "_entrance_hole.svg",
          "stages/discovery/" + l + "_entrance_glow.svg", "stages/discovery/" + l + "_pit.svg",
          "stages/dig/" + l + "_clod_1.svg", "stages/dig/" + l + "_clod_2.svg",
          "stages/dig/" + l + "_clod_3.svg", "stages/dig/" + l + "_piece_slot.svg"}) {
      TexturePtr target = Art(path);
      EXPECT_GE(target->Width(), 150) << path;
      EXPECT_GE(target->Height(), 150) << path;
    }
  }
}

// A dirt layer is laid over a piece and rubbed away through a mask: it must cover the whole
// tile with some see-through in it, and repeat without a seam.
TEST_F(StageArt, DirtLayersCoverTheTileTranslucentlyAndRepeat) {
  for (const char* name : {"dust", "crust", "mud"}) {
    const std::string path = std::string("stages/clean/dirt_") + name + ".svg";
    TexturePtr dirt = Art(path);
    const int w = dirt->Width(), h = dirt->Height();
    size_t bare = 0, translucent = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Color32 c = dirt->GetPixel(x, y);
        if (Transparent(c)) ++bare;
        if (!Opaque(c)) ++translucent;
      }
    }
    EXPECT_EQ(bare, 0u) << path << " leaves holes in the dirt";
    EXPECT_GT(translucent, size_t(w) * h / 50) << path << " has no see-through";
    // Neighbouring columns across the seam should match about as well as neighbours inside.
    auto columnDifference = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < h; ++y) {
        const Color32 p = dirt->GetPixel(a, y), q = dirt->GetPixel(b, y);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      }
      return sum / h;
    };
    auto rowDifference = [&](int a, int b) {
      double sum = 0;
      for (int x = 0; x < w; ++x) {
        const Color32 p = dirt->GetPixel(x, a), q = dirt->GetPixel(x, b);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      }
      return sum / w;
    };
    const double farColumns = columnDifference(0, w / 2), farRows = rowDifference(0, h / 2);
    EXPECT_LT(columnDifference(0, w - 1), farColumns / 2) << path << " shows a seam across";
    EXPECT_LT(rowDifference(0, h - 1), farRows / 2) << path << " shows a seam down";
  }
}

// A held tool sits under the finger by its grip; its working end touches the dirt. Both points
// (as the folder READMEs give them) lie on the tool itself.
TEST_F(StageArt, HeldToolsHaveInkAtTheirGripAndWorkingEnd) {
  struct Tool {
    const char* path;
    int gripX, gripY, endX, endY;
  };
  const Tool tools[] = {
      {"dig/pickaxe.svg", 340, 362, 30, 118},        {"dig/shovel.svg", 170, 82, 329, 357},
      {"clean/brush.svg", 200, 228, 48, 58},         {"clean/small_brush.svg", 190, 222, 68, 80},
      {"clean/awl.svg", 205, 210, 36, 36},           {"clean/air_gun.svg", 168, 230, 12, 138},
      {"clean/water_cup.svg", 246, 162, 140, 94},    {"clean/tweezers.svg", 203, 100, 56, 234},
      {"clean/water_gun.svg", 168, 230, 10, 139},    {"clean/potion_bottle.svg", 150, 210, 150, 24},
      {"repair/sponge.svg", 165, 150, 165, 230},     {"repair/writing_brush.svg", 210, 90, 24, 274},
      {"repair/varnish_brush.svg", 150, 80, 150, 274},
  };
  for (const Tool& tool : tools) {
    const std::string path = std::string("stages/") + tool.path;
    TexturePtr art = Art(path);
    EXPECT_TRUE(HasInk(*art, tool.gripX - 3, tool.gripY - 3, tool.gripX + 4, tool.gripY + 4))
        << path << " has nothing to hold at its grip";
    EXPECT_TRUE(HasInk(*art, tool.endX - 3, tool.endY - 3, tool.endX + 4, tool.endY + 4))
        << path << " has nothing at its working end";
  }
}

// The play happens in the middle of a stage, so the background keeps it calm: few sharp
// changes of colour there, whatever decorates the edges. And it covers the screen.
TEST_F(StageArt, BackgroundsAreOpaqueAndCalmInTheMiddle) {
  for (const char* name : {"jungle", "snowfield", "field", "workbench", "sink"}) {
    const std::string path = std::string("stages/") + name + ".svg";
    TexturePtr background = Art(path);
    ASSERT_EQ(background->Width(), 1920) << path;
    ASSERT_EQ(background->Height(), 1080) << path;
    size_t clear = 0, sharp = 0, probed = 0;
    for (int y = 0; y < 1080; y += 4) {
      for (int x = 0; x < 1920; x += 4) {
        if (!Opaque(background->GetPixel(x, y))) ++clear;
      }
    }
    for (int y = 270; y < 810; y += 2) {
      for (int x = 480; x < 1440; x += 2) {
        const Color32 a = background->GetPixel(x, y), b = background->GetPixel(x + 2, y),
                      c = background->GetPixel(x, y + 2);
        auto step = [](Color32 p, Color32 q) {
          return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        };
        if (std::max(step(a, b), step(a, c)) > 60) ++sharp;
        ++probed;
      }
    }
    EXPECT_EQ(clear, 0u) << path;
    EXPECT_LT(double(sharp) / probed, 0.03) << path << " is busy in the middle";
  }
}

// Each stage folder's README names every picture in it, so a developer can find how to place it.
TEST_F(StageArt, EveryStagePictureIsDescribedInItsFoldersReadme) {
  for (const char* folder : {"discovery", "dig", "clean", "repair"}) {
    const std::filesystem::path dir = ArtRoot() + "/stages/" + folder;
    std::ifstream file(dir / "README.md");
    ASSERT_TRUE(file) << dir << " has no README";
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    size_t pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() != ".svg") continue;
      ++pictures;
      const std::string name = entry.path().filename().string();
      EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name << " is not described";
    }
    EXPECT_GT(pictures, 0u) << dir;
  }
}

}  // namespace
