#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <tuple>

#include "ColouringRun.h"
#include "engine/ui/Text.h"
#include "pieces/IntroduceBoard.h"
#include "stages/colouring/PaintingStore.h"

namespace colouring_test {
namespace {

using ColouringScreen = ColouringRun;

TEST_F(ColouringScreen, TheEaselOpensTheLastRestoredRelicAndBackReturnsToTheRoomAsItWas) {
  Player().CulturalRelicUnlocked(3);  // the bell, after the cauldron
  // Something in the room moved by the child before going to the easel.
  engine::Object* frame = scene->Find("Canvas/DemoRoom/PaintingWall/Frame2");
  frame->GetTransform().SetLocalPosition({55, -12, 0});
  // The room's own back action (the museum's: leave for the start screen).
  int roomBacks = 0;
  UI().SetOnBackCallback(Tessel::Function<>([&roomBacks] { ++roomBacks; }));
  const auto roomBack = UI().OnBackCallback();

  OpenFromEasel();
  EXPECT_TRUE(UI().IsActive(kScreen));
  EXPECT_FALSE(UI().IsActive(kRoom));
  ASSERT_NE(Screen().GetCulturalRelic(), nullptr);
  EXPECT_EQ(Screen().GetCulturalRelic()->GetID(), 3);
  EXPECT_EQ(Picture().Painting()->Width(), 631);  // the bell's page

  Tap("Canvas/ColorGamePlayScene/Back");
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_FALSE(UI().IsActive(kScreen));
  EXPECT_TRUE(UI().IsActive(kRoom));
  EXPECT_EQ(frame->GetTransform().LocalPosition(), glm::vec3(55, -12, 0));
  EXPECT_TRUE(UI().OnBackCallback() == roomBack);

  // The device back key leads back the same way.
  OpenFromEasel();
  PressBack();
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_TRUE(UI().IsActive(kRoom));
  EXPECT_TRUE(UI().OnBackCallback() == roomBack);
  EXPECT_EQ(roomBacks, 0);  // neither way back left the room
}

// Back at the easel the unfinished painting waits as it was left; a newly restored relic gets a
// fresh page of its own.
TEST_F(ColouringScreen, TheEaselOpensThePaintingAsItWasLeft) {
  OpenFromEasel();
  TapSwatch(3);
  HoldOnPainting(Middle());
  const int painted = CountColour(SwatchColour(3));
  ASSERT_GT(painted, 0);
  Tap("Canvas/ColorGamePlayScene/Back");
  OpenFromEasel();
  EXPECT_EQ(CountColour(SwatchColour(3)), painted);
  Tap("Canvas/ColorGamePlayScene/Back");
  Player().CulturalRelicUnlocked(4);
  OpenFromEasel();
  EXPECT_EQ(Screen().GetCulturalRelic()->GetID(), 4);
  EXPECT_EQ(CountColour(SwatchColour(3)), 0);
}

// A screen hidden from outside (the flow leaving the museum hides every screen) gives the back
// action back, so the back key never stays with a screen nobody sees.
TEST_F(ColouringScreen, HiddenFromOutsideItGivesTheBackActionBack) {
  UI().SetOnBackCallback(Tessel::Function<>([] {}));
  const auto roomBack = UI().OnBackCallback();
  OpenFromEasel();
  EXPECT_FALSE(UI().OnBackCallback() == roomBack);
  UI().DeactiveAllController();
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_TRUE(UI().OnBackCallback() == roomBack);
}

TEST_F(ColouringScreen, WithNoRelicRestoredTheEaselOnlyShakes) {
  Player().Reset();
  engine::Object* easel = scene->Find("Canvas/DemoRoom/Easel");
  Tap("Canvas/DemoRoom/Easel");
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_FALSE(UI().IsActive(kScreen));
  EXPECT_TRUE(UI().IsActive(kRoom));
  EXPECT_NE(easel->GetTransform().LocalEulerAngles().z, 0.0f);  // shaking now
  Frames(60);
  EXPECT_NEAR(easel->GetTransform().LocalEulerAngles().z, 0.0f, 0.01f);
}

TEST_F(ColouringScreen, ATapOnASwatchSelectsItsColour) {
  OpenFromEasel();
  EXPECT_EQ(Picture().CurrentColor(), engine::Color::Clear());  // none chosen at first
  ASSERT_GE(Screen().Brushes().size(), 8u);
  for (int n : {3, 1, 8, 10}) {
    SCOPED_TRACE(n);
    TapSwatch(n);
    EXPECT_EQ(Picture().CurrentColor(), SwatchColour(n));
  }
  // Each swatch paints its own colour.
  std::set<std::tuple<float, float, float>> colours;
  for (const auto& brush : Screen().Brushes())
    colours.insert({brush->Color().r, brush->Color().g, brush->Color().b});
  EXPECT_EQ(colours.size(), Screen().Brushes().size());
}

TEST_F(ColouringScreen, AStrokeWithEachBrushSizeColoursADiscOfItsRadius) {
  OpenFromEasel();
  TapSwatch(2);
  struct Case {
    float radius;
    int brushTaps;  // taps on the brush button before painting
  };
  for (Case size : {Case{20, 0}, Case{50, 1}}) {
    SCOPED_TRACE(size.radius);
    TapButton("Wipe");
    for (int i = 0; i < size.brushTaps; ++i) TapButton("BrushSize");
    EXPECT_EQ(Picture().BrushSize(), size.radius);
    HoldOnPainting(Middle(), 0.3f);
    const float area = 3.14159265f * size.radius * size.radius;
    EXPECT_NEAR(CountColour(SwatchColour(2)), area, area * 0.05f);
    EXPECT_TRUE(PaintedAt(Middle() + glm::vec2(size.radius - 2, 0), SwatchColour(2)));
    EXPECT_FALSE(PaintedAt(Middle() + glm::vec2(size.radius + 2, 0), SwatchColour(2)));
  }
  // Twice the button: back to the small brush.
  TapButton("BrushSize");
  EXPECT_EQ(Picture().BrushSize(), 20.0f);
  EXPECT_EQ(Picture().BrushStyle(), EBrushStyle::SmallCircle);
}

TEST_F(ColouringScreen, AFastFingerLeavesALineWithoutGaps) {
  OpenFromEasel();
  TapSwatch(6);
  const glm::vec2 from = Middle() - glm::vec2(300, 0), to = Middle() + glm::vec2(300, 0);
  // Three frames for 600 units: 200 a frame, ten times the small brush's radius.
  StrokeOnPainting({from, to}, 3.0f / 60);
  for (float x = from.x + 20; x <= to.x - 20; x += 5)
    EXPECT_TRUE(PaintedAt({x, from.y}, SwatchColour(6))) << x;
}

TEST_F(ColouringScreen, UndoPutsBackThePaintingBeforeTheLastStroke) {
  OpenFromEasel();
  TapSwatch(1);
  StrokeOnPainting({Middle() - glm::vec2(200, 0), Middle() + glm::vec2(200, 0)});
  std::vector<engine::Color32> afterFirst(Picture().Painting()->Pixels().begin(),
                                          Picture().Painting()->Pixels().end());
  TapSwatch(4);
  StrokeOnPainting({Middle() - glm::vec2(0, 200), Middle() + glm::vec2(0, 200)});
  ASSERT_TRUE(PaintedAt(Middle(), SwatchColour(4)));
  TapButton("Undo");
  EXPECT_TRUE(std::equal(afterFirst.begin(), afterFirst.end(), Picture().Painting()->Pixels().begin()));
  EXPECT_TRUE(PaintedAt(Middle(), SwatchColour(1)));
}

TEST_F(ColouringScreen, WipeClearsTheLayerAndKeepsTheColour) {
  OpenFromEasel();
  TapSwatch(5);
  HoldOnPainting(Middle());
  ASSERT_GT(CountColour(SwatchColour(5)), 0);
  TapButton("Wipe");
  auto paint = Picture().Painting()->Pixels();
  auto page = Picture().Page()->Pixels();
  EXPECT_TRUE(std::equal(paint.begin(), paint.end(), page.begin(), page.end()));
  EXPECT_EQ(Picture().CurrentColor(), SwatchColour(5));
  HoldOnPainting(Middle());
  EXPECT_GT(CountColour(SwatchColour(5)), 0);
}

TEST_F(ColouringScreen, TouchingBeforeARelicIsSetPaintsNothing) {
  // The screen shown without a relic: swatches work, the picture has nothing to paint.
  UI().ActiveController(kScreen);
  Frames(2);
  TapSwatch(1);
  EXPECT_EQ(Picture().CurrentColor(), SwatchColour(1));
  EXPECT_EQ(Picture().Painting(), nullptr);
  Tap("Canvas/ColorGamePlayScene/Picture");
  Tap("Canvas/ColorGamePlayScene/Picture");
  EXPECT_EQ(Picture().Painting(), nullptr);
  EXPECT_EQ(Picture().StrokeCount(), 0);
}

TEST_F(ColouringScreen, TheBoardComesToTheFrontWithTheRelicsTextsAndGoesAwayAgain) {
  OpenFromEasel();
  auto* board = scene->Find("Canvas/ColorGamePlayScene/Board")->GetComponent<IntroduceBoard>();
  auto* canvas = board->GetComponent<engine::Canvas>();
  EXPECT_FALSE(board->NeedShow());
  EXPECT_EQ(canvas->SortingOrder(), IntroduceBoard::kBehindOrder);
  CulturalRelic* relic = Screen().GetCulturalRelic();
  auto* intro = scene->Find("Canvas/ColorGamePlayScene/Board/Text/Label")->GetComponent<engine::Text>();
  auto* name = scene->Find("Canvas/ColorGamePlayScene/Board/Name")->GetComponent<engine::Text>();
  EXPECT_EQ(intro->GetText(), relic->Introduce());
  EXPECT_EQ(name->GetText(), relic->Name());
  EXPECT_NE(intro->GetText(), "Test Use");

  TapButton("Board");
  EXPECT_TRUE(board->NeedShow());
  EXPECT_EQ(canvas->SortingOrder(), IntroduceBoard::kInFrontOrder);
  Frames(3);  // the board's update leaves it in front
  EXPECT_EQ(canvas->SortingOrder(), IntroduceBoard::kInFrontOrder);
  // In front it takes the touches over the picture; the same button puts it away.
  ExpectRayHits(Picture().PaintingToScreen(Middle()), board->GetObject());
  TapButton("Board");
  EXPECT_FALSE(board->NeedShow());
  EXPECT_EQ(canvas->SortingOrder(), IntroduceBoard::kBehindOrder);
}

TEST_F(ColouringScreen, AKeptPaintingSurvivesARestartAndAKillDuringItsWrite) {
  OpenFromEasel();
  TapSwatch(7);
  StrokeOnPainting({Middle() - glm::vec2(150, 100), Middle() + glm::vec2(150, 100)});
  TapButton("Done");
  const std::string kept = Screen().LastKeptPath();
  ASSERT_FALSE(kept.empty());
  auto composed = Picture().Composed();
  // Done again without a new stroke keeps nothing new.
  TapButton("Done");
  EXPECT_EQ(PaintingStore::Latest(10).size(), 1u);

  // The game is killed while a second painting is being written: the first stays whole and no
  // half-written painting is ever listed.
  StrokeOnPainting({Middle(), Middle() + glm::vec2(0, 200)});
  auto second = Picture().Composed();
  EXPECT_TRUE(PaintingStore::Keep(*second, [] { return false; }).empty());
  TearDownScene();
  LoadScene();
  Frames(2);
  EXPECT_EQ(PaintingStore::Latest(10), std::vector<std::string>{kept});
  // After the restart the wall shows the kept painting, pixel for pixel.
  ASSERT_FALSE(Wall().Shown().empty());
  EXPECT_EQ(Wall().Shown()[0], kept);
  auto shown = Wall().Frames()[0]->GetSprite()->EnsureTexture();
  ASSERT_TRUE(shown);
  auto a = shown->Pixels();
  auto b = composed->Pixels();
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
  EXPECT_FALSE(Wall().Frames()[1]->GetObject().ActiveSelf());  // an empty frame stays empty
}

TEST_F(ColouringScreen, TheWallShowsTheLatestPaintingsNewestFirst) {
  engine::Texture picture(30, 20);
  std::vector<std::string> kept;
  for (int i = 0; i < 5; ++i) {
    picture.Fill({static_cast<uint8_t>(40 * i), 100, 200, 255});
    kept.push_back(PaintingStore::Keep(picture));
  }
  Wall().Refresh();
  ASSERT_EQ(Wall().Shown().size(), 3u);
  EXPECT_EQ(Wall().Shown(), (std::vector<std::string>{kept[4], kept[3], kept[2]}));
}

// Where pictures are made ahead, a tap on the easel has the screen's pictures and the relic's page
// made first, and the screen opens whole once they are ready; pictures that never come in time
// keep it waiting two seconds at most (and are then made as the screen is drawn).
TEST_F(ColouringScreen, TheEaselOpensTheScreenOnceItsPicturesAreReady) {
  engine::AssetCache& cache = engine::AssetCache::Shared();
  // Made only when the test says (a slice a frame, with no frame loop adopting them).
  cache.SetPreparation(engine::AssetCache::Preparation::kSlices);
  Tap("Canvas/DemoRoom/Easel");
  EXPECT_FALSE(Screen().IsOpen()) << "opened before its pictures were made";
  EXPECT_GT(cache.PreparationsPending(), 0u);
  Tap("Canvas/DemoRoom/Easel");  // a second tap while it is on its way changes nothing
  while (cache.PreparationsPending() > 0) cache.AdoptPrepared();
  cache.TexturesToUpload().clear();
  Frames(1);
  EXPECT_TRUE(Screen().IsOpen());
  const engine::SpritePtr& page = Picture().GetComponent<engine::Image>()->GetSprite();
  EXPECT_TRUE(page && page->texture) << "the page was made before the screen opened";
  cache.SetPreparation(engine::AssetCache::Preparation::kWhenDrawn);
}

TEST_F(ColouringScreen, TheEaselWaitsForThePicturesTwoSecondsAtMost) {
  engine::AssetCache& cache = engine::AssetCache::Shared();
  cache.SetPreparation(engine::AssetCache::Preparation::kSlices);
  Tap("Canvas/DemoRoom/Easel");
  ASSERT_GT(cache.PreparationsPending(), 0u);
  int frames = 3;  // the tap's
  while (!Screen().IsOpen() && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(Screen().IsOpen());
  EXPECT_NEAR(frames / 60.0f, 2.0f, 4.0f / 60.0f);
  cache.SetPreparation(engine::AssetCache::Preparation::kWhenDrawn);
  cache.TexturesToUpload().clear();
}

// The self-playing child finds its way from the easel through the screen and back to the room.
TEST_F(ColouringScreen, PlayingTheTouchGoalsPaintsKeepsAndComesBack) {
  auto& easel = *scene->FindObjectOfType<ColouringEasel>();
  EXPECT_TRUE(PlayGoals(easel, [&] { return Screen().IsOpen(); }, 5));
  EXPECT_TRUE(PlayGoals(Screen(), [&] { return !Screen().IsOpen(); }, 30));
  EXPECT_TRUE(UI().IsActive(kRoom));
  EXPECT_EQ(PaintingStore::Latest(5).size(), 1u);
  EXPECT_EQ(Wall().Shown()[0], PaintingStore::Latest(1)[0]);
  TouchGoal again;
  EXPECT_FALSE(easel.NextTouchGoal(again)) << "the relic is painted: the room's own play goes on";
}

}  // namespace
}  // namespace colouring_test

namespace colouring_test {
namespace {

// With the disk full the painting cannot be kept: nothing half-written is left, the screen goes
// on, and the self-playing child does not tap "keep" for ever but goes back.
TEST_F(ColouringScreen, AFullDiskKeepsNothingAndLocksNothing) {
  OpenFromEasel();
  engine::SafeFileWriter::SimulateWriteFailure(ENOSPC);
  EXPECT_TRUE(PlayGoals(Screen(), [&] { return !Screen().IsOpen(); }, 30));
  engine::SafeFileWriter::SimulateWriteFailure(0);
  EXPECT_TRUE(PaintingStore::Latest(5).empty());
  EXPECT_TRUE(UI().IsActive(kRoom));
  // With room on the disk again, paintings are kept.
  OpenFromEasel();
  TapSwatch(2);
  HoldOnPainting(Middle());
  EXPECT_TRUE(Screen().KeepPainting());
}

}  // namespace
}  // namespace colouring_test
