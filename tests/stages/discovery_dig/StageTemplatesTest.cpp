// The shipped discovery and dig templates, placed on a canvas as a host places them: every
// location's stage can be played and fits small fingers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/RectUtility.h"
#include "stages/discovery_dig/StagePieces.h"
#include "stages/discovery_dig/StageRig.h"

namespace discovery_dig_test {
namespace {

// The limit is on the shorter side, so a target 400 wide and 120 high still fails.
constexpr float kSmallestTarget = 150.0f;
const char* const kLocations[] = {"jungle", "snowfield", "field"};

std::string ContentDir() { return std::string(RELICYARD_SOURCE_DIR) + "/content"; }

// The template's copy placed full screen on the rig's canvas.
engine::Object& Place(StageRig& rig, const std::string& prefab) {
  // The loader lives only as long as this call; what the tests go on using is the copy made under
  // the rig's stage object.
  engine::ContentLoader loader(ContentDir());
  const engine::Object* original = loader.LoadPrefab(prefab);
  EXPECT_NE(original, nullptr) << prefab;
  // Each problem the loader has noted becomes its own failure, so a template that loads with
  // complaints does not pass.
  for (const auto& problem : loader.Problems()) ADD_FAILURE() << problem.ToString();
  engine::Object& copy = engine::Instantiate(*original, rig.stageObject);
  copy.SetActive(true);
  RectOf(copy).SetSizeDelta({0, 0});
  return copy;
}

void ExpectFingerSized(const engine::Component& target) {
  // Corners 0 and 2 are opposite ones, so their difference is width and height in one step.
  const auto corners = RectOf(target.GetObject()).GetWorldCorners();
  const glm::vec2 size = glm::vec2(corners[2] - corners[0]);
  EXPECT_GE(std::min(size.x, size.y), kSmallestTarget) << target.GetObject().Name();
  EXPECT_NE(target.GetComponent<engine::Button>(), nullptr) << target.GetObject().Name();
}

// Each location gets a fresh rig. A failed ASSERT leaves the whole test, so the locations after it
// go unchecked; a failed EXPECT lets the loop go on.
TEST(StageTemplatesTest, EachDiscoveryTemplateHidesEveryEntranceUnderBarriersThatAFingerCanBreak) {
  for (const char* location : kLocations) {
    SCOPED_TRACE(location);
    StageRig rig;
    engine::Object& stage =
        Place(rig, std::string("prefabs/stages/discovery-") + location + ".prefab.json");
    auto* discovery = stage.GetComponent<DiscoveryGamePlayScene>();
    ASSERT_NE(discovery, nullptr);
    auto entrances = ShownUnder<Entrance>(stage);
    auto barriers = ShownUnder<DestroyableBarrier>(stage);
    EXPECT_GE(entrances.size(), 2u);
    EXPECT_LE(entrances.size(), 3u);
    for (Entrance* entrance : entrances) {
      ExpectFingerSized(*entrance);
      // Only a barrier that holds the entrance's whole rectangle is counted, not one that merely
      // overlaps it. With two required, breaking one still leaves the entrance covered.
      const int covering = static_cast<int>(
          std::count_if(barriers.begin(), barriers.end(), [&](DestroyableBarrier* barrier) {
            return Tessel::RectUtility::Contains(*barrier->GetRect(),
                                                 RectOf(entrance->GetObject()));
          }));
      EXPECT_GE(covering, 2) << entrance->GetObject().Name() << " lies hidden";
    }
    for (DestroyableBarrier* barrier : barriers) ExpectFingerSized(*barrier);
    ASSERT_FALSE(ShownUnder<ClickAnimation>(stage).empty());
  }
}

TEST(StageTemplatesTest, EachDigTemplateHasASlotForEveryPieceUnderAClodAndATrayTarget) {
  for (const char* location : kLocations) {
    SCOPED_TRACE(location);
    StageRig rig;
    engine::Object& stage =
        Place(rig, std::string("prefabs/stages/dig-") + location + ".prefab.json");
    auto* dig = stage.GetComponent<DigGamePlayScene>();
    ASSERT_NE(dig, nullptr);
    auto slots = ShownUnder<DiggableItemPiece>(stage);
    auto clods = ShownUnder<DestroyableBarrier>(stage);
    // Every relic of the catalogue has five pieces; a slot more leaves the deal a choice.
    EXPECT_GE(slots.size(), 6u);
    for (DiggableItemPiece* slot : slots) {
      ExpectFingerSized(*slot);
      // Checked before the comparison below, because slots that all lacked a target would compare
      // equal and pass.
      ASSERT_NE(slot->GetFlyTarget(), nullptr);
      EXPECT_EQ(slot->GetFlyTarget(), slots.front()->GetFlyTarget()) << "one tray target";
      EXPECT_TRUE(std::any_of(clods.begin(), clods.end(),
                              [&](DestroyableBarrier* clod) {
                                return Tessel::RectUtility::Contains(*clod->GetRect(),
                                                                     RectOf(slot->GetObject()));
                              }))
          << slot->GetObject().Name() << " lies buried";
    }
    for (DestroyableBarrier* clod : clods) ExpectFingerSized(*clod);

    // Played with the level's relic of five pieces, the bar and the tray are found.
    rig.SetPieces(5);
    // The rig's Start helpers would add a second scene, so the template's own is wired by hand in
    // the order Start uses: mascot and callback first, Init after them. No frame is run, so play
    // is not switched on.
    rig.played = dig;
    dig->SetTiboScene(rig.mascot);
    dig->SetFinishCallback([&rig] { ++rig.finishes; });
    dig->Init(rig.relic);
    EXPECT_EQ(dig->Count(), 5);
    // The tray belongs to the rig's mascot and is unknown to the template, so this parent can only
    // come from the wiring above.
    EXPECT_EQ(dig->GetFlyTarget()->GetObject().Parent(), rig.mascot->tray);
    EXPECT_FLOAT_EQ(dig->Progress(), 0.0f);
  }
}

// Every relic's piece pictures, as paths under the content folder, sorted.
std::vector<std::string> RelicPieces() {
  std::vector<std::string> pieces;
  const std::filesystem::path root = ContentDir();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "art/relics")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("piece_") && entry.path().extension() == ".svg")
      pieces.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(pieces.begin(), pieces.end());
  return pieces;
}

// What a child sees of the picture an image shows: the box of its opaque pixels, as the image
// draws it (fitted into its rectangle when it keeps its aspect), in canvas units.
glm::vec2 SeenSize(const engine::Image& image) {
  const engine::Sprite& sprite = *image.GetSprite();
  const engine::Texture& texture = *sprite.EnsureTexture();
  int x0 = texture.Width(), y0 = texture.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < texture.Height(); ++y)
    for (int x = 0; x < texture.Width(); ++x)
      if (texture.GetPixel(x, y).a > 128)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < 0) return {0, 0};
  const auto corners = RectOf(image.GetObject()).GetWorldCorners();
  glm::vec2 drawn = glm::vec2(corners[2] - corners[0]);
  const glm::vec2 picture(texture.Width(), texture.Height());
  if (image.PreserveAspect()) drawn = picture * std::min(drawn.x / picture.x, drawn.y / picture.y);
  return glm::vec2(x1 + 1 - x0, y1 + 1 - y0) / picture * drawn;
}

// A dig slot fits a piece larger than itself into its rectangle: whichever relic's piece it is
// dealt, in whichever location, the child still sees it about 150 across both ways.
TEST(StageTemplatesTest, EveryRelicPieceDealtIntoADigSlotIsSeenFingerSized) {
  const std::vector<std::string> pieces = RelicPieces();
  ASSERT_GE(pieces.size(), 5u);
  engine::AssetCache pictures;
  pictures.SetRoot(ContentDir());
  for (const char* location : kLocations) {
    SCOPED_TRACE(location);
    StageRig rig;
    engine::Object& stage =
        Place(rig, std::string("prefabs/stages/dig-") + location + ".prefab.json");
    const auto slots = ShownUnder<DiggableItemPiece>(stage);
    ASSERT_FALSE(slots.empty());
    for (DiggableItemPiece* slot : slots) {
      slot->Init();
      engine::RectTransform& rect = RectOf(slot->GetObject());
      const glm::vec2 slotSize = rect.SizeDelta();
      for (const std::string& piece : pieces) {
        rect.SetSizeDelta(slotSize);  // the slot as authored, before this piece is dealt
        slot->SetImage(pictures.LoadSprite(piece));
        const glm::vec2 seen = SeenSize(*slot->GetComponent<engine::Image>());
        EXPECT_GE(std::min(seen.x, seen.y), kSmallestTarget)
            << piece << " in " << slot->GetObject().Name() << " is seen " << seen.x << " x "
            << seen.y;
      }
    }
  }
}

}  // namespace
}  // namespace discovery_dig_test
