/*
 * Checks that skeleton JSON loads into the expected bones, slots, skins and animations, and that
 * faulty input gives an error that says where the fault is. Good data comes from a content file
 * and from a generated chain of bones at the size limit. Faulty data is mostly JSON text built
 * here, partly by With and the Many functions, and run through one parameterised test. The table
 * at the end pairs each text with a part of its message and points into the strings above it, so
 * these must stay alive for the whole run.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "TestCaseName.h"

#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonTestSupport.h"

namespace engine {
namespace {

using testing::ContentSkeleton;
using testing::TestData;

// Parents are stored as indices into the bone list, so they are compared with FindBoneIndex and
// not by name.
TEST(SkeletonJson, LoadsTheWavingFigure) {
  SkeletonLoadResult result = SkeletonJson::ReadFile(ContentSkeleton("waver.json"));
  // The assert stops the test with the loader's message before the data is dereferenced below.
  ASSERT_TRUE(result) << result.error;
  const SkeletonData& data = *result.data;
  EXPECT_EQ(data.Name(), "waver");
  ASSERT_EQ(data.Bones().size(), 6u);
  const BoneData* forearm = data.FindBone("forearm");
  ASSERT_NE(forearm, nullptr);
  EXPECT_EQ(forearm->parent, data.FindBoneIndex("upperArm"));
  EXPECT_FLOAT_EQ(data.FindBone("upperArm")->rotation, -60.0f);
  EXPECT_EQ(data.FindSlotIndex("hand"), 3);
  EXPECT_EQ(data.FindSlotIndex("no such slot"), -1);
  ASSERT_NE(data.DefaultSkin(), nullptr);
  // Attachments are looked up by slot index and then by name. The party skin keeps the name "hat"
  // but shows a different picture.
  auto partyHat = data.FindSkin("party")->GetAttachment(data.FindSlotIndex("hat"), "hat");
  ASSERT_NE(partyHat, nullptr);
  EXPECT_EQ(partyHat->Image(), "waver/party-hat");
  EXPECT_FLOAT_EQ(partyHat->GetPlacement().height, 34.0f);

  const Animation* wave = data.FindAnimation("wave");
  ASSERT_NE(wave, nullptr);
  EXPECT_FLOAT_EQ(wave->Duration(), 1.5f);  // its last key
  EXPECT_FLOAT_EQ(data.FindAnimation("idle")->Duration(), 2.0f);
  ASSERT_EQ(wave->Events().size(), 2u);
  EXPECT_EQ(wave->Events()[1].name, "done");
  EXPECT_EQ(wave->Events()[1].intValue, 1);
  // A property id joins the kind of timeline with the bone's index. The same bone answers yes for
  // Rotate and no for Translate, so the kind must count.
  EXPECT_TRUE(
      wave->Keys(Timeline::PropertyIdOf(TimelineKind::Rotate, data.FindBoneIndex("upperArm"))));
  EXPECT_FALSE(
      wave->Keys(Timeline::PropertyIdOf(TimelineKind::Translate, data.FindBoneIndex("upperArm"))));
}

// The message is searched for and not compared whole, because the path in front of the file name
// depends on where the tests run.
TEST(SkeletonJson, AMissingFileIsAnError) {
  SkeletonLoadResult result = SkeletonJson::ReadFile(TestData("does-not-exist.json"));
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("does-not-exist.json: cannot open the file"), std::string::npos)
      << result.error;
}

TEST(SkeletonJson, AFaultInAFileNamesTheFile) {
  SkeletonLoadResult result = SkeletonJson::ReadFile(TestData("broken-parent.json"));
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(
                "broken-parent.json: bones[1].parent: bone \"pelvis\" is not defined before"),
            std::string::npos)
      << result.error;
}

// Holds plain pointers and owns nothing: json points into the namespace-level strings below, so a
// case must not be given the c_str() of a temporary.
struct MalformedCase {
  const char* what;
  const char* json;
  const char* message;  // part of the expected error
};
// Prints just the label. The JSON of some cases has thousands of bones and would swamp the output.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.what; }

class SkeletonJsonMalformed : public ::testing::TestWithParam<MalformedCase> {};

// A failed parse gives no data at all, not a partly filled skeleton. rfind with position 0 tests
// that the message starts with the given source name; the rest may match anywhere.
TEST_P(SkeletonJsonMalformed, GivesAClearError) {
  const MalformedCase& c = GetParam();
  SkeletonLoadResult result = SkeletonJson::Parse(c.json, "bad.json");
  EXPECT_FALSE(result) << c.what;
  EXPECT_EQ(result.data, nullptr);
  EXPECT_EQ(result.error.rfind("bad.json: ", 0), 0u) << result.error;
  EXPECT_NE(result.error.find(c.message), std::string::npos) << c.what << ": " << result.error;
}

// A fragment without outer braces, to be joined by With.
constexpr const char* kBones = R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])";
constexpr const char* kSlot = R"("slots": [{"name": "hand", "bone": "arm"}])";

// Wraps a valid skeleton, with bones "root" and "arm" and slot "hand", around the part under test,
// so that part holds the one fault. rest must be empty or start with a comma, as it follows the
// slots directly.
std::string With(const std::string& rest) {
  return std::string("{") + kBones + ", " + kSlot + rest + "}";
}

const std::string kNotJson = "{\"bones\": [";
const std::string kTopArray = "[]";
// The largest double is about 1.8e308, so this is well-formed text whose number cannot be held.
const std::string kHugeNumber = R"({"bones": [{"name": "root", "x": 1e309}]})";
const std::string kNoBones = R"({"slots": []})";
const std::string kNoBoneName = R"({"bones": [{"parent": "root"}]})";
const std::string kTwiceBone = R"({"bones": [{"name": "a"}, {"name": "a"}]})";
const std::string kWrongType = R"({"bones": [{"name": "root", "x": "ten"}]})";
// The misspelling is the point of the case, and the expected message repeats it.
const std::string kUnknownField = R"({"bones": [{"name": "root", "rotaton": 5}]})";
const std::string kSlotBone =
    R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "leg"}]})";
const std::string kSkinSlot =
    With(R"(, "skins": {"default": {"foot": {"a": {"width": 1, "height": 1}}}})");
const std::string kNoWidth = With(R"(, "skins": {"default": {"hand": {"a": {"height": 1}}}})");
const std::string kBadColor = With(
    R"(, "skins": {}, "animations": {"a": {"slots": {"hand": {"color": [{"color": "red"}]}}}})");
const std::string kOrder =
    With(R"(, "animations": {"a": {"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}}})");
const std::string kNegative =
    With(R"(, "animations": {"a": {"bones": {"arm": {"rotate": [{"time": -1}]}}}})");
const std::string kCurveName =
    With(R"(, "animations": {"a": {"bones": {"arm": {"rotate": [{"curve": "bouncy"}]}}}})");
// Of the four numbers, the first and third are x values. The first, 1.5, is the one out of range.
const std::string kCurveX =
    With(R"(, "animations": {"a": {"bones": {"arm": {"rotate": [{"curve": [1.5, 0, 0.5, 1]}]}}}})");
const std::string kAnimBone =
    With(R"(, "animations": {"a": {"bones": {"leg": {"rotate": [{}]}}}})");
const std::string kEmptyTimeline =
    With(R"(, "animations": {"a": {"bones": {"arm": {"scale": []}}}})");
const std::string kEventName = With(R"(, "animations": {"a": {"events": [{"time": 1}]}})");
// A parent must come earlier in the list than its child, which a bone can never do for itself.
const std::string kSelfParent = R"({"bones": [{"name": "root"}, {"name": "a", "parent": "a"}]})";
// a and b each other's parent: a cycle can only be written with a parent named after its child.
const std::string kCycle =
    R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})";
// Makes a chain in which each bone hangs on the one before: a count of 3 gives b0, b1 with parent
// b0, and b2 with parent b1. The first bone is written before the loop, so a count of 0 still
// gives one.
std::string ManyBones(size_t count) {
  std::string json = R"({"bones": [{"name": "b0"})";
  for (size_t i = 1; i < count; ++i)
    json += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) + "\"}";
  return json + "]}";
}
// One more than allowed, while the chain test below uses exactly the limit; together they pin both
// sides of it.
const std::string kTooManyBones = ManyBones(SkeletonJson::kMaxBones + 1);
// Puts a0, a1 and so on into the one slot "hand" of the default skin, since the limit is counted
// per slot. The separator goes before each entry but the first, because JSON allows no trailing
// comma.
std::string ManyAttachments(size_t count) {
  std::string attachments;
  for (size_t i = 0; i < count; ++i)
    attachments += std::string(i ? ", " : "") + "\"a" + std::to_string(i) +
                   R"(": {"width": 1, "height": 1})";
  return With(R"(, "skins": {"default": {"hand": {)" + attachments + "}}}");
}
const std::string kTooManyAttachments = ManyAttachments(SkeletonJson::kMaxAttachmentsPerSlot + 1);

// Exactly at the limit must still load, and a long chain shows that each link is resolved to the
// right index.
TEST(SkeletonJson, AChainOfBonesAtTheLimitLoadsWithEveryParent) {
  SkeletonLoadResult result = SkeletonJson::Parse(ManyBones(SkeletonJson::kMaxBones), "chain.json");
  ASSERT_TRUE(result) << result.error;
  const auto& bones = result.data->Bones();
  ASSERT_EQ(bones.size(), SkeletonJson::kMaxBones);
  // An assert, so that a wrong parent stops the loop at the first failure and does not report
  // thousands.
  for (size_t i = 1; i < bones.size(); ++i) ASSERT_EQ(bones[i].parent, static_cast<int>(i) - 1);
  // Names count from 0, so the last of the 10000 bones is b9999 and b10000 does not exist.
  EXPECT_EQ(result.data->FindBoneIndex("b9999"), 9999);
  EXPECT_EQ(result.data->FindBoneIndex("b10000"), -1);
}

// The last two messages spell out the limits and the counts one above them, 10001 and 65, so
// changing kMaxBones or kMaxAttachmentsPerSlot means changing these texts as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonJsonMalformed,
    ::testing::Values(
        MalformedCase{"not JSON", kNotJson.c_str(), "not valid JSON"},
        MalformedCase{"number beyond a double", kHugeNumber.c_str(), "not valid JSON"},
        MalformedCase{"top level array", kTopArray.c_str(),
                      "skeleton: expected an object at the top"},
        MalformedCase{"no bones", kNoBones.c_str(), "skeleton: missing \"bones\""},
        MalformedCase{"bone without a name", kNoBoneName.c_str(), "bones[0]: missing \"name\""},
        MalformedCase{"bone twice", kTwiceBone.c_str(), "bones[1]: bone \"a\" is defined twice"},
        MalformedCase{"string for a number", kWrongType.c_str(), "bones[0].x: expected a number"},
        MalformedCase{"misspelt field", kUnknownField.c_str(),
                      "bones[0]: unknown field \"rotaton\""},
        MalformedCase{"slot on a missing bone", kSlotBone.c_str(),
                      "slots[0].bone: no bone \"leg\""},
        MalformedCase{"skin for a missing slot", kSkinSlot.c_str(),
                      "skins.default.foot: no slot \"foot\""},
        MalformedCase{"picture without width", kNoWidth.c_str(),
                      "skins.default.hand.a: missing \"width\""},
        MalformedCase{"bad colour", kBadColor.c_str(),
                      "animations.a.slots.hand.color[0].color: expected a colour"},
        MalformedCase{"keys out of order", kOrder.c_str(),
                      "animations.a.bones.arm.rotate[1].time: keys out of order"},
        MalformedCase{"negative time", kNegative.c_str(), "rotate[0].time: must not be negative"},
        MalformedCase{"unknown curve", kCurveName.c_str(),
                      "rotate[0].curve: unknown curve \"bouncy\""},
        MalformedCase{"bezier x outside 0..1", kCurveX.c_str(),
                      "x values must lie between 0 and 1"},
        MalformedCase{"animation of a missing bone", kAnimBone.c_str(),
                      "animations.a.bones.leg: no bone \"leg\""},
        MalformedCase{"timeline without keys", kEmptyTimeline.c_str(),
                      "scale: a timeline needs at least one key"},
        MalformedCase{"event without a name", kEventName.c_str(), "events[0]: missing \"name\""},
        MalformedCase{"bone its own parent", kSelfParent.c_str(),
                      "bones[1].parent: bone \"a\" is not defined before \"a\""},
        MalformedCase{"bones in a cycle", kCycle.c_str(),
                      "bones[1].parent: bone \"b\" is not defined before \"a\""},
        MalformedCase{"too many bones", kTooManyBones.c_str(), "10001 bones, more than the 10000"},
        MalformedCase{"too many attachments in a slot", kTooManyAttachments.c_str(),
                      "skins.default.hand: 65 attachments, more than the 64"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) {
      // The labels contain spaces and dots, which gtest does not accept in a test name. Names must
      // also be unique, so two cases should not share a label.
      return TestCaseName(info.param.what);
    });

}  // namespace
}  // namespace engine
