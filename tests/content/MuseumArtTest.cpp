#include <gtest/gtest.h>

#include <algorithm>

#include "ArtSupport.h"

using namespace engine;
using namespace arttest;

namespace {

class MuseumArt : public ArtPictures {
 protected:
  TexturePtr Art(const std::string& name) { return ArtPictures::Art("museum/" + name); }
};

int Brightness(Color32 c) { return c.r + c.g + c.b; }

// A thing's two looks swap on one object, so they must line up unit for unit.
TEST_F(MuseumArt, EachThingsStatesShareOneSize) {
  const std::pair<const char*, const char*> pairs[] = {
      {"curtains_open.svg", "curtains_closed.svg"},
      {"door_closed.svg", "door_open.svg"},
      {"aircon_off.svg", "aircon_on.svg"},
      {"ceiling_lamp_off.svg", "ceiling_lamp_on.svg"},
      {"desk_lamp_off.svg", "desk_lamp_on.svg"},
      {"cabinet_closed.svg", "cabinet_open.svg"},
      {"drawer_open_inside.svg", "drawer_open_front.svg"},
      {"glass_case_back.svg", "glass_case_front.svg"},
      {"tap_off.svg", "tap_running.svg"},
      {"candle_unlit.svg", "candle_lit.svg"},
      {"jug_empty.svg", "jug_full.svg"},
      {"watering_can_empty.svg", "watering_can_full.svg"},
      {"room_panel_1.svg", "darkness_veil.svg"},
  };
  for (const auto& [first, second] : pairs) {
    TexturePtr a = Art(first), b = Art(second);
    EXPECT_EQ(a->Width(), b->Width()) << first << " and " << second;
    EXPECT_EQ(a->Height(), b->Height()) << first << " and " << second;
  }
}

// A small child's finger must find what it picks up.
TEST_F(MuseumArt, CarryableThingsAreBigEnoughToGrab) {
  const char* carryable[] = {"toy_duck.svg",          "toy_ball.svg",       "toy_top.svg",
                             "toy_cube.svg",          "toy_skateboard.svg", "cup_red.svg",
                             "cup_blue.svg",          "candle_unlit.svg",   "flower_pink.svg",
                             "flower_yellow.svg",     "vase.svg",           "jug_empty.svg",
                             "watering_can_empty.svg"};
  for (const char* name : carryable) {
    TexturePtr t = Art(name);
    EXPECT_GE(t->Width(), 150) << name;
    EXPECT_GE(t->Height(), 150) << name;
  }
}

// The room's screens are laid side by side: each is opaque, and along every seam the wall,
// its stripes, the rail and the floor's planks run on into the next.
TEST_F(MuseumArt, RoomPanelsAreOpaqueAndMeetWithoutASeam) {
  const char* panels[] = {"room_panel_1.svg", "room_panel_2.svg", "room_panel_3.svg",
                          "room_panel_4.svg"};
  for (const char* name : panels) {
    TexturePtr t = Art(name);
    ASSERT_EQ(t->Width(), 1920) << name;
    ASSERT_EQ(t->Height(), 1080) << name;
    for (int y = 0; y < 1080; y += 15) {
      for (int x = 0; x < 1920; x += 15) {
        ASSERT_TRUE(Opaque(t->GetPixel(x, y))) << name << " at " << x << ", " << y;
      }
    }
  }
  for (int i = 0; i + 1 < 4; ++i) {
    TexturePtr left = Art(panels[i]), right = Art(panels[i + 1]);
    int matching = 0;
    for (int y = 0; y < 1080; ++y) {
      if (Near(left->GetPixel(1919, y), right->GetPixel(0, y), 10)) ++matching;
    }
    // The rug lies inside each panel; everything else crosses the seam.
    EXPECT_GE(matching, 1080 * 95 / 100) << panels[i] << " and " << panels[i + 1];
  }
}

// The veil dims the room but never blacks it out, and it is darker towards the edges.
TEST_F(MuseumArt, DarknessVeilDimsWithoutHiding) {
  TexturePtr veil = Art("darkness_veil.svg");
  const Color32 middle = veil->GetPixel(960, 540), corner = veil->GetPixel(4, 4);
  EXPECT_GT(middle.a, 120);
  EXPECT_LT(middle.a, 200);
  EXPECT_GT(corner.a, middle.a);
  EXPECT_LT(Brightness(middle), 3 * 80);
}

// Where the notes say a part is, it is there: a plinth's top, a frame's open middle, the tap's
// water below its spout only while it runs, the flame above the wick only while lit.
TEST_F(MuseumArt, PartsAreWhereTheNotesPlaceThem) {
  struct Probe {
    const char* name;
    int x, y;
    bool ink;
    const char* what;
  };
  const Probe probes[] = {
      {"plinth_star.svg", 170, 66, true, "the plinth's top face"},
      {"plinth_plain.svg", 170, 66, true, "the plinth's top face"},
      {"plinth_water.svg", 170, 30, false, "the clear space above the top"},
      {"plinth_dots.svg", 170, 30, false, "the clear space above the top"},
      {"frame_wide.svg", 220, 230, false, "the frame's open middle"},
      {"frame_tall.svg", 170, 280, false, "the frame's open middle"},
      {"frame_square.svg", 180, 240, false, "the frame's open middle"},
      {"frame_wide.svg", 36, 200, true, "the frame's side"},
      {"tap_running.svg", 100, 300, true, "the water below the spout"},
      {"tap_off.svg", 100, 300, false, "no water while off"},
      {"candle_lit.svg", 90, 60, true, "the flame above the wick"},
      {"candle_unlit.svg", 90, 40, false, "no flame while unlit"},
      {"cabinet_open.svg", 310, 220, true, "the inside of the open cupboard"},
      {"drawer_open_front.svg", 240, 100, false, "the view into the drawer above its lip"},
      {"bubble.svg", 220, 120, true, "the bubble's plain inside"},
  };
  for (const Probe& p : probes) {
    TexturePtr t = Art(p.name);
    EXPECT_EQ(t->GetPixel(p.x, p.y).a > 200, p.ink) << p.name << ": " << p.what;
  }
  // Open and closed cupboards differ where the doors were.
  TexturePtr open = Art("cabinet_open.svg"), closed = Art("cabinet_closed.svg");
  EXPECT_LT(Brightness(open->GetPixel(310, 220)), Brightness(closed->GetPixel(310, 220)));
}

// A lamp that is on looks brighter than the same lamp off.
TEST_F(MuseumArt, LitLampsGlow) {
  const std::pair<const char*, const char*> lamps[] = {
      {"ceiling_lamp_off.svg", "ceiling_lamp_on.svg"},
      {"desk_lamp_off.svg", "desk_lamp_on.svg"},
  };
  auto lightness = [](const Texture& t) {
    long total = 0;
    for (int y = 0; y < t.Height(); y += 2) {
      for (int x = 0; x < t.Width(); x += 2) {
        const Color32 c = t.GetPixel(x, y);
        total += static_cast<long>(c.a) * std::min(c.r, std::min(c.g, c.b)) / 255;
      }
    }
    return total;
  };
  for (const auto& [off, on] : lamps) {
    EXPECT_GT(lightness(*Art(on)), lightness(*Art(off)) * 11 / 10) << on;
  }
}

}  // namespace
