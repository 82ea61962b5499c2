#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "ArtSupport.h"
#include "RelicTable.h"
#include "engine/render/SdlRenderBackend.h"

using namespace engine;
using namespace arttest;

namespace {

// A quad over a rectangle given from the top-left of the screen.
DrawQuad QuadAt(float x, float y, float width, float height, const Texture* texture,
                Color color = Color::White()) {
  const float bottom = SdlRenderBackend::kHeadlessHeight - (y + height);
  const float top = SdlRenderBackend::kHeadlessHeight - y;
  DrawQuad quad;
  quad.corners = {glm::vec2(x, bottom), glm::vec2(x, top), glm::vec2(x + width, top),
                  glm::vec2(x + width, bottom)};
  quad.texture = texture;
  quad.color = color;
  return quad;
}

// A picture at its natural size centred on a screen point (from the top-left).
DrawQuad QuadCentredOn(float cx, float cy, const Texture& texture, float scale = 1) {
  const float w = texture.Width() * scale, h = texture.Height() * scale;
  return QuadAt(cx - w / 2, cy - h / 2, w, h, &texture);
}

class ContactSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = SdlRenderBackend::CreateHeadless();
    ASSERT_TRUE(backend);
    cache.SetRoot(ArtRoot());
    std::filesystem::create_directories(RELICYARD_CONTENT_OUTPUT_DIR);
  }

  std::unique_ptr<Texture> Render(const DrawList& quads, Color clear) {
    backend->BeginFrame(clear);
    backend->Draw(quads);
    backend->EndFrame();
    return backend->Capture();
  }

  TexturePtr Art(const std::string& path) { return cache.LoadTexture(path); }

  std::unique_ptr<SdlRenderBackend> backend;
  AssetCache cache;
};

// Every picture shrunk into a grid cell, on alternating grey cells so that transparency shows.
TEST_F(ContactSheet, AllPicturesOnOneSheet) {
  const std::vector<std::string> paths = AllArt();
  ASSERT_FALSE(paths.empty());
  const int columns = static_cast<int>(std::ceil(std::sqrt(paths.size() * 16.0 / 9.0)));
  const int rows = static_cast<int>((paths.size() + columns - 1) / columns);
  // Whole-pixel cell edges, so that neighbouring cells meet without a seam.
  auto edge = [](int index, int count, int length) {
    return std::round(index * float(length) / count);
  };
  const float pad = 8;
  DrawList quads;
  std::vector<TexturePtr> held;
  for (size_t i = 0; i < paths.size(); ++i) {
    const int column = static_cast<int>(i % columns), row = static_cast<int>(i / columns);
    const float x = edge(column, columns, 1920), y = edge(row, rows, 1080);
    const float cellW = edge(column + 1, columns, 1920) - x, cellH = edge(row + 1, rows, 1080) - y;
    const float grey = ((i % columns) + (i / columns)) % 2 == 0 ? 0.78f : 0.62f;
    quads.push_back(QuadAt(x, y, cellW, cellH, nullptr, {grey, grey, grey, 1}));
    TexturePtr art = Art(paths[i]);
    ASSERT_FALSE(cache.IsPlaceholder(*art)) << paths[i];
    held.push_back(art);
    const float scale =
        std::min((cellW - 2 * pad) / art->Width(), (cellH - 2 * pad) / art->Height());
    quads.push_back(QuadCentredOn(x + cellW / 2, y + cellH / 2, *art, std::min(scale, 1.0f)));
  }
  auto frame = Render(quads, {0.7f, 0.7f, 0.7f, 1});
  ASSERT_TRUE(frame);
  const std::string out = std::string(RELICYARD_CONTENT_OUTPUT_DIR) + "/contact-sheet.png";
  EXPECT_TRUE(SaveTexturePng(*frame, out)) << out;
}

// The title screen put together roughly as the scene lays it out, to judge the pictures together.
TEST_F(ContactSheet, StartScreenMockUp) {
  TexturePtr background = Art("start/title_background.svg");
  TexturePtr banner = Art("start/title_banner_cn.svg");
  TexturePtr start = Art("start/start_button.svg");
  TexturePtr settings = Art("start/settings_button.svg");
  TexturePtr promotion = Art("start/cross_promotion_button.svg");
  DrawList quads{QuadAt(0, 0, 1920, 1080, background.get()), QuadCentredOn(960, 250, *banner),
                 QuadCentredOn(960, 640, *start), QuadCentredOn(1810, 110, *settings),
                 QuadCentredOn(110, 110, *promotion)};
  auto frame = Render(quads, Color::Black());
  ASSERT_TRUE(frame);
  // The button sits on the background where the scene puts it: the play triangle shows.
  EXPECT_TRUE(Near(frame->GetPixel(960, 640), {255, 255, 255, 255}));
  EXPECT_TRUE(
      SaveTexturePng(*frame, std::string(RELICYARD_CONTENT_OUTPUT_DIR) + "/start-mockup.png"));
}

// The three title banners one above the other on the background.
TEST_F(ContactSheet, TitleBannersMockUp) {
  TexturePtr background = Art("start/title_background.svg");
  DrawList quads{QuadAt(0, 0, 1920, 1080, background.get())};
  std::vector<TexturePtr> held;
  const char* banners[] = {"start/title_banner_cn.svg", "start/title_banner_cnt.svg",
                           "start/title_banner_en.svg"};
  for (int i = 0; i < 3; ++i) {
    held.push_back(Art(banners[i]));
    quads.push_back(QuadCentredOn(960, 190 + i * 340.0f, *held.back(), 0.9f));
  }
  auto frame = Render(quads, Color::Black());
  ASSERT_TRUE(frame);
  EXPECT_TRUE(
      SaveTexturePng(*frame, std::string(RELICYARD_CONTENT_OUTPUT_DIR) + "/banners-mockup.png"));
}

// The settings page: its card, the two link buttons and the way back.
TEST_F(ContactSheet, SettingsMockUp) {
  TexturePtr background = Art("start/title_background.svg");
  TexturePtr panel = Art("settings/panel.svg");
  TexturePtr privacy = Art("settings/privacy_button.svg");
  TexturePtr support = Art("settings/support_button.svg");
  TexturePtr back = Art("settings/back_button.svg");
  DrawList quads{QuadAt(0, 0, 1920, 1080, background.get()), QuadCentredOn(960, 540, *panel),
                 QuadCentredOn(960, 470, *privacy), QuadCentredOn(960, 680, *support),
                 QuadCentredOn(110, 110, *back)};
  auto frame = Render(quads, Color::Black());
  ASSERT_TRUE(frame);
  EXPECT_TRUE(
      SaveTexturePng(*frame, std::string(RELICYARD_CONTENT_OUTPUT_DIR) + "/settings-mockup.png"));
}

// The parental gate with the question 3 + 5 and nine answer buttons.
TEST_F(ContactSheet, GateMockUp) {
  TexturePtr background = Art("start/title_background.svg");
  TexturePtr panel = Art("gate/panel.svg");
  TexturePtr exit = Art("gate/exit_button.svg");
  TexturePtr answer = Art("gate/answer_button.svg");
  std::vector<TexturePtr> digits;
  for (int d = 1; d <= 9; ++d) digits.push_back(Art("gate/digit_" + std::to_string(d) + ".svg"));
  TexturePtr plus = Art("gate/plus.svg");
  DrawList quads{QuadAt(0, 0, 1920, 1080, background.get()),
                 QuadAt(0, 0, 1920, 1080, nullptr, {0, 0, 0, 0.45f}),
                 QuadCentredOn(960, 540, *panel)};
  const float panelLeft = 960 - panel->Width() / 2.0f, panelTop = 540 - panel->Height() / 2.0f;
  quads.push_back(QuadCentredOn(panelLeft + panel->Width() - 40, panelTop + 40, *exit));
  // The question in the panel's sunken slot, the answers in a row beneath it.
  const float questionY = panelTop + 314;
  quads.push_back(QuadCentredOn(830, questionY, *digits[2]));
  quads.push_back(QuadCentredOn(960, questionY, *plus));
  quads.push_back(QuadCentredOn(1090, questionY, *digits[4]));
  for (int i = 0; i < 9; ++i) {
    const float x = 960 + (i - 4) * 118.0f;
    quads.push_back(QuadCentredOn(x, panelTop + 580, *answer, 108.0f / answer->Width()));
    quads.push_back(QuadCentredOn(x, panelTop + 576, *digits[i], 0.6f));
  }
  auto frame = Render(quads, Color::Black());
  ASSERT_TRUE(frame);
  EXPECT_TRUE(
      SaveTexturePng(*frame, std::string(RELICYARD_CONTENT_OUTPUT_DIR) + "/gate-mockup.png"));
}

// The six relics with their pieces pulled a little apart from their places and their decoys
// beside them, to judge that the pieces belong to their relic and the decoys look alike.
TEST_F(ContactSheet, RelicPiecesMockUp) {
  DrawList quads{QuadAt(0, 0, 1920, 1080, nullptr, {1.0f, 0.96f, 0.88f, 1})};
  std::vector<TexturePtr> held;
  const float scale = 0.55f, spread = 1.18f;
  for (int r = 0; r < 6; ++r) {
    const RelicArt& relic = Relics()[r];
    const float cellX = (r % 3) * 640.0f, cellY = (r / 3) * 540.0f;
    const float cx = cellX + 300, cy = cellY + 270;
    const std::string folder = std::string("relics/") + relic.folder + "/";
    held.push_back(Art(folder + "complete.svg"));
    quads.push_back(QuadCentredOn(cellX + 560, cellY + 90, *held.back(), 0.22f));
    for (size_t i = 0; i < relic.pieces.size(); ++i) {
      held.push_back(Art(folder + "piece_" + std::to_string(i + 1) + ".svg"));
      const Texture& piece = *held.back();
      const float px = relic.pieces[i].x + piece.Width() / 2.0f - relic.width / 2.0f;
      const float py = relic.pieces[i].y + piece.Height() / 2.0f - relic.height / 2.0f;
      quads.push_back(
          QuadCentredOn(cx + px * scale * spread, cy + py * scale * spread, piece, scale));
    }
    for (int d = 1; d <= relic.decoys; ++d) {
      held.push_back(Art(folder + "decoy_" + std::to_string(d) + ".svg"));
      quads.push_back(QuadCentredOn(cellX + 560, cellY + 180 + d * 110.0f, *held.back(), 0.4f));
    }
  }
  auto frame = Render(quads, Color::Black());
  ASSERT_TRUE(frame);
  // The jade disc's hole stays open between its pieces.
  EXPECT_TRUE(Near(frame->GetPixel(1280 + 300, 540 + 270), {255, 245, 224, 255}, 8));
  EXPECT_TRUE(
      SaveTexturePng(*frame, std::string(RELICYARD_CONTENT_OUTPUT_DIR) + "/relics-mockup.png"));
}

// The black transition screen's three pictures laid out as the notes suggest, each quarter a
// screen at half size, and the repair hint over a relic in the last quarter.
TEST_F(ContactSheet, TransitionAndHintMockUp) {
  DrawList quads;
  std::vector<TexturePtr> held;
  // A quarter of the screen: (x, y) anchored from that quarter's centre with y up, half size.
  auto place = [&](int quarter, float x, float y, const std::string& path, float scale = 1) {
    held.push_back(Art(path));
    const float qx = (quarter % 2) * 960.0f + 480, qy = (quarter / 2) * 540.0f + 270;
    quads.push_back(QuadCentredOn(qx + x * 0.5f, qy - y * 0.5f, *held.back(), scale * 0.5f));
  };
  place(0, 0, 40, "transition/car.svg");
  place(1, 0, -390, "transition/ground.svg");
  place(1, -420, -190, "transition/soil.svg");
  place(1, 0, 0, "transition/path.svg");
  place(1, 170, 136, "transition/shovel.svg");
  const char* tools[] = {"pickaxe",  "shovel",    "brush",  "awl",           "air_gun",      "cup",
                         "tweezers", "water_gun", "sponge", "writing_brush", "varnish_brush"};
  for (int i = 0; i < 11; ++i) {
    const float bob = 36 * std::sin(i * 2 * 3.14159265f / 11);
    place(2, (i - 5) * 170.0f, bob, std::string("transition/tools/") + tools[i] + ".svg", 0.8f);
  }
  quads.push_back(QuadAt(960, 540, 960, 540, nullptr, {0.55f, 0.8f, 0.42f, 1}));
  place(3, -200, 0, "relics/relic_02_painted_jar/complete.svg", 0.9f);
  place(3, -200, 0, "hints/ghost.svg", 0.8f);
  place(3, 330, -120, "relics/relic_02_painted_jar/piece_3.svg");
  place(3, 250, -20, "hints/hand.svg");
  place(3, 360, 260, "hints/sparkle_ring.svg");
  auto frame = Render(quads, Color::Black());
  ASSERT_TRUE(frame);
  // The transition quarters stay black around their pictures.
  EXPECT_TRUE(Near(frame->GetPixel(20, 20), {0, 0, 0, 255}, 4));
  EXPECT_TRUE(Near(frame->GetPixel(940, 20), {0, 0, 0, 255}, 4));
  EXPECT_TRUE(
      SaveTexturePng(*frame, std::string(RELICYARD_CONTENT_OUTPUT_DIR) + "/transition-mockup.png"));
}

// The museum room (three screens wide) shrunk to a third, three times over: everything lit and
// open, everything off and closed, and that closed room dark under its veils with one lamp on.
TEST_F(ContactSheet, MuseumRoomMockUp) {
  // What is drawn while on and while off; an empty name draws nothing in that state.
  struct Placement {
    const char* on;
    const char* off;
    float x, y, scale;
  };
  const char* const kNone = "";
  const Placement room[] = {
      {"museum/room_panel_1.svg", nullptr, 0, 0, 1},
      {"museum/room_panel_2.svg", nullptr, 1920, 0, 1},
      {"museum/room_panel_3.svg", nullptr, 3840, 0, 1},
      {"museum/window.svg", nullptr, 1240, 110, 1},
      {"museum/curtains_open.svg", "museum/curtains_closed.svg", 1140, 70, 1},
      {"museum/aircon_on.svg", "museum/aircon_off.svg", 2000, 70, 1},
      {"museum/frame_wide.svg", nullptr, 2000, 330, 1},
      {"museum/frame_tall.svg", nullptr, 2540, 250, 1},
      {"museum/frame_square.svg", nullptr, 2960, 300, 1},
      {"museum/shelf.svg", nullptr, 4960, 260, 1},
      {"museum/cup_red.svg", nullptr, 5048, 80, 1},
      {"museum/cup_blue.svg", nullptr, 5288, 80, 1},
      {"museum/ladder.svg", nullptr, 20, 110, 1},
      {"museum/cabinet_open.svg", "museum/cabinet_closed.svg", 120, 190, 1},
      {kNone, "museum/drawer_closed.svg", 300, 750, 1},
      {"museum/drawer_open_inside.svg", kNone, 260, 650, 1},
      {"museum/toy_ball.svg", kNone, 400, 660, 0.8f},
      {"museum/drawer_open_front.svg", kNone, 260, 650, 1},
      {"museum/plinth_star.svg", nullptr, 860, 450, 1},
      {"relics/relic_05_vase/complete.svg", nullptr, 950, 270, 0.4f},
      {"museum/table.svg", nullptr, 1120, 560, 1},
      {"museum/desk_lamp_on.svg", "museum/desk_lamp_off.svg", 1640, 234, 1},
      {"museum/candle_holder.svg", nullptr, 1260, 408, 1},
      {"museum/candle_lit.svg", "museum/candle_unlit.svg", 1280, 162, 1},
      {"museum/easel.svg", nullptr, 2440, 200, 1},
      {"museum/plinth_dots.svg", nullptr, 1980, 520, 1},
      {"relics/relic_01_cauldron/complete.svg", nullptr, 2030, 356, 0.4f},
      {"museum/flower_pink.svg", nullptr, 2820, 380, 1},
      {"museum/flower_yellow.svg", nullptr, 2880, 400, 1},
      {"museum/vase.svg", nullptr, 2790, 620, 1},
      {"museum/plinth_plain.svg", nullptr, 2980, 560, 1},
      {"relics/relic_04_bell/complete.svg", nullptr, 3062, 380, 0.4f},
      {"museum/door_open.svg", "museum/door_closed.svg", 3260, 150, 1},
      {"museum/sink.svg", nullptr, 4180, 420, 1},
      {"museum/tap_running.svg", "museum/tap_off.svg", 4380, 200, 1},
      {"museum/plinth_water.svg", nullptr, 4800, 500, 1},
      {"relics/relic_02_painted_jar/complete.svg", nullptr, 4858, 320, 0.4f},
      {"museum/glass_case_back.svg", nullptr, 5100, 420, 1},
      {"relics/relic_06_jade_disc/complete.svg", nullptr, 5170, 680, 0.4f},
      {"museum/glass_case_front.svg", nullptr, 5100, 420, 1},
      {"museum/plinth_diamond.svg", nullptr, 5420, 480, 1},
      {"relics/relic_03_ear_cup/complete.svg", nullptr, 5470, 392, 0.4f},
      {"museum/ceiling_lamp_on.svg", "museum/ceiling_lamp_off.svg", 560, 20, 1},
      {"museum/ceiling_lamp_on.svg", "museum/ceiling_lamp_off.svg", 2700, 0, 1},
      {"museum/ceiling_lamp_on.svg", "museum/ceiling_lamp_off.svg", 4500, 0, 1},
      {"museum/toy_duck.svg", nullptr, 720, 830, 1},
      {"museum/toy_cube.svg", nullptr, 1000, 860, 1},
      {"museum/watering_can_full.svg", "museum/watering_can_empty.svg", 1500, 850, 1},
      {"museum/toy_skateboard.svg", nullptr, 1990, 908, 1},
      {"museum/jug_full.svg", "museum/jug_empty.svg", 4400, 760, 1},
      {"museum/toy_top.svg", nullptr, 4700, 850, 1},
      {"museum/back_button.svg", nullptr, 40, 40, 1},
      {"museum/arrow.svg", nullptr, 990, 40, 1},
      {"museum/bubble.svg", nullptr, 3780, 200, 1},
  };
  constexpr float kShrink = 1.0f / 3, kRow = 360;
  DrawList quads;
  std::vector<TexturePtr> held;
  auto draw = [&](const std::string& path, float x, float y, float scale, int row) {
    held.push_back(Art(path));
    const Texture& t = *held.back();
    quads.push_back(QuadAt(x * kShrink, row * kRow + y * kShrink, t.Width() * scale * kShrink,
                           t.Height() * scale * kShrink, &t));
  };
  for (int row = 0; row < 3; ++row) {
    for (const Placement& p : room) {
      const std::string path = row >= 1 && p.off ? p.off : p.on;
      if (!path.empty()) draw(path, p.x, p.y, p.scale, row);
    }
  }
  for (int panel = 0; panel < 3; ++panel) {
    draw("museum/darkness_veil.svg", panel * 1920.0f, 0, 1, 2);
  }
  // One lamp switched on in the dark room: its glow above the veil, the lamp above that.
  draw("museum/light_pool.svg", 2910 - 400, 300 - 400, 1, 2);
  draw("museum/ceiling_lamp_on.svg", 2700, 0, 1, 2);
  auto frame = Render(quads, Color::Black());
  ASSERT_TRUE(frame);
  // A bare piece of wall between the lamps: lit, then under the veil, much darker.
  const int wallX = 1080 / 3, wallY = 120 / 3;
  const Color32 lit = frame->GetPixel(wallX, wallY), dark = frame->GetPixel(wallX, 720 + wallY);
  EXPECT_LT(dark.r + dark.g + dark.b, (lit.r + lit.g + lit.b) / 2);
  // The lamp's glow lifts the veil on the wall below it.
  const Color32 glow = frame->GetPixel(2910 / 3, 720 + 480 / 3);
  EXPECT_GT(glow.r + glow.g + glow.b, dark.r + dark.g + dark.b + 60);
  EXPECT_TRUE(
      SaveTexturePng(*frame, std::string(RELICYARD_CONTENT_OUTPUT_DIR) + "/museum-mockup.png"));
}

}  // namespace
