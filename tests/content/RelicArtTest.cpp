#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "ArtSupport.h"
#include "RelicTable.h"

using namespace engine;
using namespace arttest;

namespace {

class RelicPictures : public ArtPictures {};

bool Covered(Color32 c) { return c.a > 128; }

// One colour laid over another by its alpha.
Color32 Over(Color32 top, Color32 below) {
  const float a = top.a / 255.0f, b = below.a / 255.0f * (1 - a), out = a + b;
  if (out <= 0) return {};
  auto mix = [&](uint8_t t, uint8_t u) {
    return static_cast<uint8_t>(std::lround((t * a + u * b) / out));
  };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b),
          static_cast<uint8_t>(std::lround(out * 255))};
}

int CoveredCount(const Texture& t) {
  int count = 0;
  for (Color32 c : t.Pixels()) count += Covered(c);
  return count;
}

// The mean colour of the covered pixels.
std::array<double, 3> MeanColour(const Texture& t) {
  std::array<double, 3> sum{};
  int count = 0;
  for (Color32 c : t.Pixels()) {
    if (!Covered(c)) continue;
    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
    ++count;
  }
  for (double& channel : sum) channel /= std::max(count, 1);
  return sum;
}

// The picture's coverage at its natural size, centred on a 600 × 600 frame and sampled every
// 10 units, as the child sees it on the screen.
std::vector<bool> Silhouette(const Texture& t) {
  std::vector<bool> mask;
  for (int v = 5; v < 600; v += 10) {
    for (int u = 5; u < 600; u += 10) {
      const int x = u - (600 - t.Width()) / 2, y = v - (600 - t.Height()) / 2;
      mask.push_back(x >= 0 && y >= 0 && x < t.Width() && y < t.Height() &&
                     Covered(t.GetPixel(x, y)));
    }
  }
  return mask;
}

// How far two shards' outlines agree when laid one on the other by their centres of mass: the
// covered pixels they share over the pixels either covers.
double Overlap(const Texture& a, const Texture& b) {
  auto centre = [](const Texture& t) {
    double x = 0, y = 0;
    int count = 0;
    for (int v = 0; v < t.Height(); ++v) {
      for (int u = 0; u < t.Width(); ++u) {
        if (Covered(t.GetPixel(u, v))) x += u, y += v, ++count;
      }
    }
    return std::pair{x / std::max(count, 1), y / std::max(count, 1)};
  };
  const auto [ax, ay] = centre(a);
  const auto [bx, by] = centre(b);
  const int dx = static_cast<int>(std::lround(bx - ax)),
            dy = static_cast<int>(std::lround(by - ay));
  int both = 0;
  for (int v = 0; v < a.Height(); ++v) {
    for (int u = 0; u < a.Width(); ++u) {
      const int x = u + dx, y = v + dy;
      if (Covered(a.GetPixel(u, v)) && x >= 0 && y >= 0 && x < b.Width() && y < b.Height() &&
          Covered(b.GetPixel(x, y))) {
        ++both;
      }
    }
  }
  const int either = CoveredCount(a) + CoveredCount(b) - both;
  return static_cast<double>(both) / std::max(either, 1);
}

// Laying every piece at its place rebuilds the finished picture: the same outline and, away from
// the cracks' own outlines, the same colours. A piece placed a few units off, or a piece table
// that has drifted from the pictures, breaks the match.
TEST_F(RelicPictures, PiecesLaidOnTheirPlacesRebuildTheFinishedPicture) {
  for (const RelicArt& relic : Relics()) {
    const std::string folder = std::string("relics/") + relic.folder + "/";
    TexturePtr complete = Art(folder + "complete.svg");
    ASSERT_EQ(complete->Width(), relic.width) << folder;
    ASSERT_EQ(complete->Height(), relic.height) << folder;
    ASSERT_GE(relic.pieces.size(), 3u);
    ASSERT_LE(relic.pieces.size(), 5u);

    std::vector<Color32> assembled(static_cast<size_t>(relic.width) * relic.height);
    for (size_t i = 0; i < relic.pieces.size(); ++i) {
      const std::string path = folder + "piece_" + std::to_string(i + 1) + ".svg";
      TexturePtr piece = Art(path);
      // The picture is sized to its shard: mostly filled, never the whole relic's canvas.
      EXPECT_GT(CoveredCount(*piece), piece->Width() * piece->Height() * 2 / 5) << path;
      EXPECT_LT(piece->Width() * piece->Height(), relic.width * relic.height * 2 / 3) << path;
      for (int y = 0; y < piece->Height(); ++y) {
        for (int x = 0; x < piece->Width(); ++x) {
          const int u = relic.pieces[i].x + x, v = relic.pieces[i].y + y;
          if (u < 0 || v < 0 || u >= relic.width || v >= relic.height) continue;
          Color32& at = assembled[static_cast<size_t>(v) * relic.width + u];
          at = Over(piece->GetPixel(x, y), at);
        }
      }
    }

    int relicPixels = 0, holes = 0, spills = 0, sameColour = 0;
    for (int v = 0; v < relic.height; ++v) {
      for (int u = 0; u < relic.width; ++u) {
        const Color32 want = complete->GetPixel(u, v);
        const Color32 got = assembled[static_cast<size_t>(v) * relic.width + u];
        if (Covered(want)) {
          ++relicPixels;
          if (!Covered(got)) ++holes;
          if (Near(got, want, 30)) ++sameColour;
        } else if (Covered(got)) {
          ++spills;
        }
      }
    }
    ASSERT_GT(relicPixels, relic.width * relic.height / 3) << folder;
    EXPECT_LT(holes, relicPixels / 200) << folder << ": the pieces leave gaps";
    EXPECT_LT(spills, relicPixels / 100) << folder << ": the pieces reach past the relic";
    EXPECT_GT(sameColour, relicPixels * 4 / 5) << folder << ": the pieces show another picture";
  }
}

// The clean and repair stages show a piece at its natural size and the child drags it by what
// it sees, so the box of its covered pixels is about 150 units across both ways.
TEST_F(RelicPictures, EveryPieceIsFingerSizedAtItsNaturalSize) {
  for (const RelicArt& relic : Relics()) {
    for (size_t i = 0; i < relic.pieces.size(); ++i) {
      const std::string path =
          std::string("relics/") + relic.folder + "/piece_" + std::to_string(i + 1) + ".svg";
      TexturePtr piece = Art(path);
      int x0 = piece->Width(), y0 = piece->Height(), x1 = -1, y1 = -1;
      for (int y = 0; y < piece->Height(); ++y) {
        for (int x = 0; x < piece->Width(); ++x) {
          if (!Covered(piece->GetPixel(x, y))) continue;
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
      }
      EXPECT_GE(std::min(x1 + 1 - x0, y1 + 1 - y0), 150)
          << path << " is seen " << x1 + 1 - x0 << " x " << y1 + 1 - y0;
    }
  }
}

// A decoy is cut from the same material (its main colour is one the relic shows) but is not one
// of the pieces: laid on any piece, their outlines disagree.
TEST_F(RelicPictures, DecoysLookLikeTheRelicButMatchNoPiece) {
  for (const RelicArt& relic : Relics()) {
    const std::string folder = std::string("relics/") + relic.folder + "/";
    TexturePtr complete = Art(folder + "complete.svg");
    std::vector<TexturePtr> pieces;
    for (size_t i = 0; i < relic.pieces.size(); ++i) {
      pieces.push_back(Art(folder + "piece_" + std::to_string(i + 1) + ".svg"));
    }
    ASSERT_GE(relic.decoys, 1);
    for (int d = 1; d <= relic.decoys; ++d) {
      const std::string path = folder + "decoy_" + std::to_string(d) + ".svg";
      TexturePtr decoy = Art(path);
      std::map<uint32_t, int> counts;  // colours quantised to 16 levels a channel
      for (Color32 c : decoy->Pixels()) {
        if (Opaque(c)) ++counts[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)];
      }
      ASSERT_FALSE(counts.empty()) << path;
      const uint32_t main = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                              return a.second < b.second;
                            })->first;
      const Color32 mainColour{static_cast<uint8_t>((main >> 8 & 15) * 16 + 8),
                               static_cast<uint8_t>((main >> 4 & 15) * 16 + 8),
                               static_cast<uint8_t>((main & 15) * 16 + 8), 255};
      int shared = 0;
      for (Color32 c : complete->Pixels()) shared += Near(c, mainColour, 16);
      EXPECT_GT(shared, CoveredCount(*complete) / 50) << path << " is not the relic's material";
      for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_LT(Overlap(*decoy, *pieces[i]), 0.75)
            << path << " fits piece " << i + 1 << "'s place";
      }
    }
  }
}

// At a glance no two relics are alike: they differ by colour, or, two of the same metal or glaze,
// clearly by outline.
TEST_F(RelicPictures, NoTwoRelicsLookAlike) {
  std::vector<std::pair<std::string, TexturePtr>> relics;
  for (const RelicArt& relic : Relics()) {
    const std::string path = std::string("relics/") + relic.folder + "/complete.svg";
    relics.emplace_back(path, Art(path));
  }
  for (size_t i = 0; i < relics.size(); ++i) {
    const auto colourI = MeanColour(*relics[i].second);
    const auto shapeI = Silhouette(*relics[i].second);
    for (size_t j = i + 1; j < relics.size(); ++j) {
      const auto colourJ = MeanColour(*relics[j].second);
      const auto shapeJ = Silhouette(*relics[j].second);
      double colourDistance = 0;
      for (int c = 0; c < 3; ++c) colourDistance += std::abs(colourI[c] - colourJ[c]);
      int shapeDifference = 0;
      for (size_t k = 0; k < shapeI.size(); ++k) shapeDifference += shapeI[k] != shapeJ[k];
      EXPECT_TRUE(colourDistance > 60 || shapeDifference > static_cast<int>(shapeI.size() / 5))
          << relics[i].first << " and " << relics[j].first << ": colours " << colourDistance
          << " apart, outlines " << shapeDifference << " of " << shapeI.size() << " apart";
    }
  }
}

// The transition's tool badges: one per tool, the same round badge size, and no two alike.
TEST_F(RelicPictures, EveryToolHasItsOwnBadge) {
  const char* tools[] = {"pickaxe",  "shovel",    "brush",  "awl",           "air_gun",      "cup",
                         "tweezers", "water_gun", "sponge", "writing_brush", "varnish_brush"};
  std::vector<std::pair<std::string, TexturePtr>> badges;
  for (const char* tool : tools) {
    const std::string path = std::string("transition/tools/") + tool + ".svg";
    TexturePtr badge = Art(path);
    ASSERT_EQ(badge->Width(), 200) << path;
    ASSERT_EQ(badge->Height(), 200) << path;
    EXPECT_TRUE(Transparent(badge->GetPixel(2, 2))) << path << " is round, not a box";
    badges.emplace_back(path, badge);
  }
  for (size_t i = 0; i < badges.size(); ++i) {
    for (size_t j = i + 1; j < badges.size(); ++j) {
      int differing = 0;
      for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
          differing +=
              !Near(badges[i].second->GetPixel(x, y), badges[j].second->GetPixel(x, y), 40);
        }
      }
      EXPECT_GT(differing, 200 * 200 / 10) << badges[i].first << " and " << badges[j].first;
    }
  }
}

// The hint pictures and the transition's pictures show their parts where their notes say.
TEST_F(RelicPictures, HintAndTransitionPicturesShowTheirParts) {
  struct Probe {
    const char* path;
    int x, y;
    bool covered;
    const char* what;
  };
  const Probe probes[] = {
      {"hints/hand.svg", 84, 22, true, "the fingertip"},
      {"hints/hand.svg", 84, 6, false, "just above the fingertip"},
      {"hints/hand.svg", 130, 240, true, "the sleeve"},
      {"hints/hand.svg", 30, 40, false, "beside the finger"},
      {"hints/sparkle_ring.svg", 242, 242, true, "the ring"},
      {"hints/sparkle_ring.svg", 160, 160, false, "the middle, where the spot shows through"},
      {"hints/sparkle_ring.svg", 3, 3, false, "a corner"},
      {"transition/car.svg", 122, 240, true, "a wheel"},
      {"transition/car.svg", 210, 160, true, "the car's middle"},
      {"transition/car.svg", 10, 20, false, "a corner"},
      {"transition/shovel.svg", 120, 390, true, "the blade's tip"},
      {"transition/shovel.svg", 10, 390, false, "beside the blade"},
      {"transition/soil.svg", 240, 200, true, "the heap"},
      {"transition/soil.svg", 20, 30, false, "the sky above the heap's side"},
      {"transition/ground.svg", 960, 200, true, "the earth"},
  };
  for (const Probe& probe : probes) {
    const Color32 seen = Art(probe.path)->GetPixel(probe.x, probe.y);
    EXPECT_EQ(Covered(seen), probe.covered)
        << probe.path << " at (" << probe.x << ", " << probe.y << "), " << probe.what;
  }
  // The place glow is faint: clear in the middle, drawn only by its ring and twinkles.
  TexturePtr ghost = Art("hints/ghost.svg");
  EXPECT_LT(ghost->GetPixel(100, 100).a, 160);
  EXPECT_TRUE(HasInk(*ghost, 0, 0, ghost->Width(), ghost->Height()));
  // The ground strip is solid below its grass edge, all across the screen.
  TexturePtr ground = Art("transition/ground.svg");
  for (int x = 0; x < ground->Width(); x += 8) {
    ASSERT_TRUE(Opaque(ground->GetPixel(x, 120))) << "ground at x " << x;
  }
}

}  // namespace
