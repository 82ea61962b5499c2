#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"
#include "engine/skeleton/SkeletonTestSupport.h"

namespace engine {
namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// root at (10, 0) turned 90°; upper 20 along it, scaled 2 in x; lower 5 along upper, turned -90°.
constexpr const char* kChain = R"({
  "bones": [
    {"name": "root", "x": 10, "rotation": 90},
    {"name": "upper", "parent": "root", "x": 20, "scaleX": 2},
    {"name": "lower", "parent": "upper", "x": 5, "rotation": -90}
  ],
  "slots": [{"name": "tip", "bone": "lower", "attachment": "tip"}],
  "skins": {"default": {"tip": {"tip": {"x": 3, "width": 2, "height": 4}}}}
})";

TEST(Skeleton, WorldTransformsOfAThreeBoneChain) {
  Skeleton skeleton(testing::ParseSkeleton(kChain));
  skeleton.UpdateWorldTransform();
  const Bone& root = *skeleton.FindBone("root");
  const Bone& upper = *skeleton.FindBone("upper");
  const Bone& lower = *skeleton.FindBone("lower");
  ExpectNear(root.WorldPosition(), {10, 0}, "root");
  // Root's x axis points up, so upper sits 20 above it.
  ExpectNear(upper.WorldPosition(), {10, 20}, "upper");
  EXPECT_NEAR(upper.WorldRotationX(), 90, 1e-3f);
  // Upper's scale of 2 in x doubles the 5 along its x axis.
  ExpectNear(lower.WorldPosition(), {10, 30}, "lower");
  EXPECT_NEAR(lower.WorldRotationX(), 0, 1e-3f);
  // A point 1 along lower's x axis: lower points right, but upper's x scale (now vertical) does
  // not stretch it, and the point 1 along lower's y axis is stretched by 2.
  ExpectNear(lower.LocalToWorld({1, 0}), {11, 30}, "lower x axis");
  ExpectNear(lower.LocalToWorld({0, 1}), {10, 32}, "lower y axis");

  // Moving and mirroring the whole skeleton carries every bone along.
  skeleton.SetPosition({100, 50});
  skeleton.SetScale({-1, 1});
  skeleton.UpdateWorldTransform();
  ExpectNear(lower.WorldPosition(), {90, 80}, "mirrored lower");
}

TEST(Skeleton, DrawListPutsPicturesOnTheirBones) {
  Skeleton skeleton(testing::ParseSkeleton(kChain));
  skeleton.UpdateWorldTransform();
  skeleton.Slots()[0].color = {1, 1, 1, 0.5f};
  SkeletonDrawList list;
  list.Build(skeleton);
  ASSERT_EQ(list.Items().size(), 1u);
  const SkeletonDrawItem& item = list.Items()[0];
  EXPECT_EQ(item.Image(), "tip");
  EXPECT_FLOAT_EQ(item.color.a, 0.5f);
  // The 2 × 4 picture is centred 3 along lower's x axis, i.e. at (13, 30); lower's y axis is
  // stretched by 2, so the picture is 2 wide and 8 high there.
  ExpectNear(item.corners[0], {12, 26}, "bottom-left");
  ExpectNear(item.corners[1], {14, 26}, "bottom-right");
  ExpectNear(item.corners[2], {14, 34}, "top-right");
  ExpectNear(item.corners[3], {12, 34}, "top-left");

  // Through an object's matrix (moved by 100 in x).
  list.Build(skeleton, glm::mat4{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {100, 0, 0, 1}});
  ExpectNear(list.Items()[0].corners[0], {112, 26}, "moved bottom-left");

  // Hidden and transparent slots are not drawn.
  skeleton.Slots()[0].color.a = 0;
  list.Build(skeleton);
  EXPECT_TRUE(list.Items().empty());
}

class SkinSwap : public ::testing::Test {
 protected:
  SkinSwap()
      : data(SkeletonJson::ReadFile(testing::ContentSkeleton("waver.json")).data), skeleton(data) {}

  const Attachment* Shown(const char* slot) { return skeleton.FindSlot(slot)->attachment.get(); }
  const Attachment* InSkin(const char* skin, const char* slot, const char* name) {
    return data->FindSkin(skin)->GetAttachment(data->FindSlotIndex(slot), name).get();
  }

  std::shared_ptr<const SkeletonData> data;
  Skeleton skeleton;
};

TEST_F(SkinSwap, WithoutASkinAttachmentsComeFromTheDefaultSkin) {
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(skeleton.GetSkin(), nullptr);
  EXPECT_EQ(Shown("hat"), InSkin("default", "hat", "hat"));
  EXPECT_EQ(skeleton.GetAttachment("hand", "fist").get(), InSkin("default", "hand", "fist"));
  EXPECT_EQ(skeleton.GetAttachment("hand", "nothing"), nullptr);
}

TEST_F(SkinSwap, FirstSkinReplacesSetupAttachmentsItHas) {
  skeleton.SetSkin("party");
  EXPECT_EQ(Shown("hat"), InSkin("party", "hat", "hat"));
  EXPECT_EQ(Shown("hand"), InSkin("party", "hand", "hand"));
  // The party skin has no head: the slot keeps the default skin's.
  EXPECT_EQ(Shown("head"), InSkin("default", "head", "head"));
  // Lookups go to the current skin first, then to the default skin.
  EXPECT_EQ(skeleton.GetAttachment("hat", "hat").get(), InSkin("party", "hat", "hat"));
  EXPECT_EQ(skeleton.GetAttachment("hand", "fist").get(), InSkin("default", "hand", "fist"));
}

TEST_F(SkinSwap, ChangingSkinSwapsOnlyWhatTheOldSkinShows) {
  skeleton.SetSkin("default");
  skeleton.SetAttachment("hand", "fist");  // shown from the default skin under "fist"
  skeleton.SetSkin("party");
  // "hat" was the default skin's and party has a "hat": swapped.
  EXPECT_EQ(Shown("hat"), InSkin("party", "hat", "hat"));
  // The hand shows default's "fist"; party has no "fist": kept.
  EXPECT_EQ(Shown("hand"), InSkin("default", "hand", "fist"));

  // A slot whose attachment did not come from the old skin is left alone.
  skeleton.FindSlot("hat")->attachment = nullptr;
  skeleton.SetSkin("default");
  EXPECT_EQ(Shown("hat"), nullptr);
}

TEST_F(SkinSwap, EditedSkinShowsAfterSetSlotsToSetupPose) {
  // Equipping a tool: a new skin takes another slot's picture under this slot's name.
  auto custom = std::make_shared<Skin>("custom");
  const int hat = skeleton.FindSlotIndex("hat");
  custom->SetAttachment(hat, "hat",
                        data->DefaultSkin()->GetAttachment(skeleton.FindSlotIndex("hand"), "fist"));
  skeleton.SetSkin("default");
  skeleton.SetSkin(custom);
  EXPECT_EQ(Shown("hat"), InSkin("default", "hand", "fist"));

  // Setting the same skin again does nothing, even after editing it.
  custom->SetAttachment(hat, "hat", data->FindSkin("party")->GetAttachment(hat, "hat"));
  skeleton.SetSkin(custom);
  EXPECT_EQ(Shown("hat"), InSkin("default", "hand", "fist"));
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(Shown("hat"), InSkin("party", "hat", "hat"));
}

TEST_F(SkinSwap, UnknownNamesAreLoggedAndChangeNothing) {
  LogCapture log;
  EXPECT_FALSE(skeleton.SetSkin("no such skin"));
  EXPECT_EQ(skeleton.GetSkin(), nullptr);
  EXPECT_FALSE(skeleton.SetAttachment("no such slot", "hat"));
  EXPECT_FALSE(skeleton.SetAttachment("hat", "no such attachment"));
  EXPECT_EQ(Shown("hat"), InSkin("default", "hat", "hat"));
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
  // An empty name clears the slot.
  EXPECT_TRUE(skeleton.SetAttachment("hat", ""));
  EXPECT_EQ(Shown("hat"), nullptr);
  EXPECT_EQ(skeleton.FindSlotIndex("no such slot"), -1);
}

TEST(Skin, EntriesAreKeyedBySlotAndName) {
  Skin skin("s");
  auto a = std::make_shared<const Attachment>("a", "a", Attachment::Placement{});
  auto b = std::make_shared<const Attachment>("b", "b", Attachment::Placement{});
  skin.SetAttachment(2, "x", a);
  skin.SetAttachment(0, "x", b);
  EXPECT_EQ(skin.GetAttachment(2, "x"), a);
  EXPECT_EQ(skin.GetAttachment(0, "x"), b);
  EXPECT_EQ(skin.GetAttachment(1, "x"), nullptr);
  EXPECT_EQ(skin.GetAttachment(7, "x"), nullptr);
  skin.SetAttachment(2, "x", b);  // replaces
  EXPECT_EQ(skin.GetAttachment(2, "x"), b);
  {
    LogCapture log;
    skin.SetAttachment(2, "x", nullptr);  // refused
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  }
  EXPECT_EQ(skin.GetAttachment(2, "x"), b);
  skin.RemoveAttachment(2, "x");
  EXPECT_EQ(skin.GetAttachment(2, "x"), nullptr);
  Skin copy("copy");
  copy.AddSkin(skin);
  EXPECT_EQ(copy.GetAttachment(0, "x"), b);
}

}  // namespace
}  // namespace engine
