// After a whole level, in the museum: the easel opens the colouring screen with the relic just
// restored, the child paints and keeps the painting, and both ways back (the control and the
// device back key) return to the room as it was, whose wall now shows the painting.
#include <gtest/gtest.h>

#include "e2e/LevelRun.h"
#include "museum/InteractiveItem.h"
#include "museum/MuseumGamePlayScene.h"
#include "stages/colouring/ColorGamePlayScene.h"
#include "stages/colouring/PaintingStore.h"
#include "stages/colouring/PaintingWall.h"

namespace {

constexpr const char* kRoom = "Canvas/MuseumGamePlayScene/Scroller/WorkRoom";
constexpr const char* kScreen = "Canvas/ColorGamePlayScene";

class MuseumColouringRun : public e2e::LevelRun {
 protected:
  ColorGamePlayScene& Screen() {
    return *UIManager::Instance()->Controller<ColorGamePlayScene>("ColorGamePlayScene");
  }
  // The finger drawn across the middle of the picture.
  void Stroke(float height) {
    ColorPicture& picture = *Screen().Picture();
    const float w = static_cast<float>(picture.Painting()->Width());
    const float h = static_cast<float>(picture.Painting()->Height());
    TouchGoal goal;
    goal.kind = TouchGoal::Kind::Stroke;
    goal.holdSeconds = 0.2f;
    for (float x : {0.3f, 0.5f, 0.7f}) goal.Add(picture.PaintingToScreen({w * x, h * height}));
    Play(goal);
  }
};

TEST_F(MuseumColouringRun, TheEaselPaintsTheRestoredRelicAndBothWaysBackLeadToTheRoom) {
  PlayFirstLevel();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitForState("museumscreen", 15)) << FlowState();
  engine::Object* room = scene->Find(kRoom);
  ASSERT_NE(room, nullptr);
  // Found from the room down: a relic not yet brought is hidden.
  auto* relic = room->Find("Items/Relic1")->GetComponent<InteractiveItem>();
  for (int frame = 0; frame < 900 && relic->IsLocked(); ++frame) Frames(1);
  ASSERT_FALSE(relic->IsLocked()) << "the relic arrived";
  // The child scrolls the room to the easel.
  room->GetTransform().SetLocalPosition({180, 0, 0});
  Frames(2);
  const glm::vec3 relicPlace = relic->GetTransform().LocalPosition();

  Tap(std::string(kRoom) + "/Furniture/Easel");
  ASSERT_TRUE(Screen().IsOpen());
  EXPECT_EQ(Screen().GetCulturalRelic()->GetID(), 0);
  EXPECT_FALSE(UIManager::Instance()->IsActive("MuseumGamePlayScene"));
  Tap(std::string(kScreen) + "/Swatches/Swatch1");
  Stroke(0.45f);
  Tap(std::string(kScreen) + "/Buttons/BrushSize");
  Tap(std::string(kScreen) + "/Swatches/Swatch6");
  Stroke(0.55f);
  Shot("museum-colouring", "painting");
  Tap(std::string(kScreen) + "/Buttons/Done");
  ASSERT_EQ(PaintingStore::Latest(5).size(), 1u);

  Tap(std::string(kScreen) + "/Back");
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_TRUE(UIManager::Instance()->IsActive("MuseumGamePlayScene"));
  EXPECT_EQ(FlowState(), "museumscreen");
  EXPECT_EQ(room->GetTransform().LocalPosition(), glm::vec3(180, 0, 0));
  EXPECT_EQ(relic->GetTransform().LocalPosition(), relicPlace);
  auto* wall = room->Find("Furniture/PaintingWall")->GetComponent<PaintingWall>();
  ASSERT_FALSE(wall->Shown().empty());
  EXPECT_EQ(wall->Shown()[0], PaintingStore::Latest(1)[0]);
  EXPECT_TRUE(room->Find("Furniture/PaintingWall/PaintingWide")->ActiveSelf());
  EXPECT_FALSE(room->Find("Furniture/PaintingWall/PaintingSquare")->ActiveSelf());
  Shot("museum-colouring", "wall");

  // The device back key in the colouring screen goes back to the room, not out of the museum.
  Tap(std::string(kRoom) + "/Furniture/Easel");
  ASSERT_TRUE(Screen().IsOpen());
  PressBack();
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_TRUE(UIManager::Instance()->IsActive("MuseumGamePlayScene"));
  EXPECT_EQ(FlowState(), "museumscreen");
}

}  // namespace
