/*
 * Feeds scene and prefab JSON to ContentLoader and checks both the objects it builds and the exact
 * problems it lists. The small components declared first give the loader fields of many kinds to
 * fill, and the fixture registers them under the names the JSON uses. Inline scene texts resolve
 * their prefabs and pictures against the loader's root, which is the checked-in data folder or a
 * temporary folder that a test fills. A load either adds its objects to the scene or adds nothing
 * and leaves problems in the loader, where they stay until ClearProblems or a new loader.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/Color.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

using engine::ContentLoader;
using engine::Object;
using engine::Ref;
using engine::Scene;

namespace {

// TestRoute starts out as Unknown, so a loaded 1 is seen to arrive as Second. Numbers outside the
// three members, such as 42 and -1, must be reported rather than cast.
enum class ETestKind { First = 0, Second = 1, Unknown = 268435455 };

// Not a component but the element type of TestRoute::_steps. Its own Describe lets the loader fill
// it from a nested JSON object, and a bad value inside it is reported under the outer field, as
// "TestRoute._steps: expected a number".
struct TestStep {
  float duration = 0;
  Ref<Object> target;
  static void Describe(engine::TypeBuilder<TestStep>& type) {
    type.Field("duration", &TestStep::duration).Field("target", &TestStep::target);
  }
};

// Carries the references under test, alone and in a list. In JSON a reference is a path of object
// names starting at a root, such as "Canvas/Badge/Icon".
class TestLabel : public engine::Component {
 public:
  std::string _text;
  Ref<Object> _owner;
  // A second assignment can reallocate this vector, so an address taken of one of its elements
  // does not stay good across two overrides of the field.
  std::vector<Ref<Object>> _friends;
  static void Describe(engine::TypeBuilder<TestLabel>& type) {
    type.Field("_text", &TestLabel::_text)
        .Field("_owner", &TestLabel::_owner)
        .Field("_friends", &TestLabel::_friends);
  }
};

// Covers the kinds of value a field may hold: numbers, flag, enumeration, colour, vector,
// component reference, list of structs and list of strings. The plain defaults differ from the
// values the first test loads, so a field that was skipped shows up.
class TestRoute : public engine::Component {
 public:
  int _count = 0;
  float _speed = 0;
  bool _loop = false;
  ETestKind _kind = ETestKind::Unknown;
  engine::Color _tint;
  glm::vec2 _offset{0};
  // A reference to a component, though the JSON names an object: the loader has to find the object
  // first and then a TestLabel on it. Either step can fail, and each has its own problem text.
  Ref<TestLabel> _label;
  std::vector<TestStep> _steps;
  std::vector<std::string> _names;
  // The strings are the keys the JSON must use. A key that is not listed here is a problem, as the
  // "_typo" case shows, so a renamed field needs its scene texts changed too.
  static void Describe(engine::TypeBuilder<TestRoute>& type) {
    type.Field("_count", &TestRoute::_count)
        .Field("_speed", &TestRoute::_speed)
        .Field("_loop", &TestRoute::_loop)
        .Field("_kind", &TestRoute::_kind)
        .Field("_tint", &TestRoute::_tint)
        .Field("_offset", &TestRoute::_offset)
        .Field("_label", &TestRoute::_label)
        .Field("_steps", &TestRoute::_steps)
        .Field("_names", &TestRoute::_names);
  }
};

// A content folder of files the test writes, removed afterwards.
class ScratchContent {
 public:
  // mkdtemp writes the name it chose over the X's in place, so the pattern has to be a writable
  // string of its own. The returned pointer points into that string, and _root takes a copy before
  // it goes.
  ScratchContent() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "relicyard-content-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) _root = made;
  }
  // The error_code overload keeps a failed removal from throwing out of a destructor, which would
  // end the whole test program.
  ~ScratchContent() {
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
  }
  std::string Root() const { return _root.string(); }
  // An ofstream creates no folders, so the parents are made first. The stream is a temporary and
  // closes at the end of the statement, which puts the full text on disk before a loader opens it.
  // Writing the same path again replaces the file.
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((_root / relative).parent_path());
    std::ofstream(_root / relative, std::ios::binary) << text;
  }

 private:
  std::filesystem::path _root;
};

// Objects nested depth deep, each the only child of the one above; the deepest holds innermost.
std::string NestedScene(int depth, const std::string& innermost = "") {
  // Built in flat loops, so a depth of 100000 costs string length and no recursion here.
  // NestedScene(2) gives {"objects": [{"name": "n", "children": [{"name": "n", "children":
  // []}]}]}.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
  text += innermost;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

// GoogleTest makes a new fixture object for each test, so the loader's problems and the scene's
// objects do not carry over from one test to the next. The type registry does, as it is reached
// through Instance().
class ContentLoaderTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so the same names are registered repeatedly in one
  // process. A component type used in an inline scene has to be listed here, or the loader answers
  // "unknown component type".
  void SetUp() override {
    engine::TypeRegistry::Instance().Register<TestLabel>("TestLabel");
    engine::TypeRegistry::Instance().Register<TestRoute>("TestRoute");
    engine::TypeRegistry::Instance().Register<engine::TweenAnimation>("TweenAnimation");
    engine::TypeRegistry::Instance().Register<engine::Image>("Image");
    engine::TypeRegistry::Instance().Register<engine::AudioSource>("AudioSource");
    engine::TypeRegistry::Instance().Register<engine::ParticleSystem>("ParticleSystem");
  }
  // Joins the problems one to a line, for printing behind a failed assertion.
  std::string Problems() const {
    std::string text;
    for (const auto& problem : loader.Problems()) text += problem.ToString() + "\n";
    return text;
  }
  // The checked-in folder supplies badge.prefab.json and the deliberately broken loop.prefab.json
  // that the tests below refer to.
  ContentLoader loader{RELICYARD_SOURCE_DIR "/tests/engine/content/data"};
  Scene scene;
};

TEST_F(ContentLoaderTest, BuildsObjectsComponentsFieldsAndReferences) {
  // "Canvas" and "Canvas/Title" are paths from the scene's roots. Title refers upwards to its own
  // parent, and Route refers across to another root's child, so references are not limited to an
  // object's own subtree.
  const char* text = R"({"objects": [
    {"name": "Canvas", "rect": true, "transform": {"sizeDelta": [1920, 1080]}, "children": [
      {"name": "Title", "rect": true, "active": false, "layer": 3,
       "transform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                     "anchoredPosition": [0, -20], "sizeDelta": [-40, 200], "rotation": 15},
       "components": [{"type": "TestLabel", "_text": "标题", "_owner": "Canvas"}]}
    ]},
    {"name": "Route", "transform": {"position": [1, 2, 3], "scale": [2, 3]},
     "components": [{"type": "TestRoute", "enabled": false, "_count": 4, "_speed": 2.5,
                     "_loop": true, "_kind": 1, "_tint": "#FF800080", "_offset": [3, -4],
                     "_label": "Canvas/Title",
                     "_steps": [{"duration": 0.5, "target": "Canvas"}, {"duration": 1}],
                     "_names": ["a", "b"]}]}
  ]})";
  ASSERT_TRUE(loader.LoadSceneText("inline.scene.json", text, scene)) << Problems();
  Object* title = scene.Roots()[0]->Find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->ActiveSelf());
  EXPECT_EQ(title->Layer(), 3);
  auto& rect = static_cast<engine::RectTransform&>(title->GetTransform());
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, -20));
  // The anchors span the parent's full width, so sizeDelta adds to it instead of setting it: 1920
  // - 40 = 1880.
  EXPECT_FLOAT_EQ(rect.GetRect().width, 1880);
  EXPECT_NEAR(rect.LocalEulerAngles().z, 15, 1e-3);
  auto* label = title->GetComponent<TestLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->_text, "标题");
  EXPECT_EQ(label->_owner, scene.Roots()[0].get());

  Object& routeObject = *scene.Roots()[1];
  EXPECT_EQ(routeObject.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  // The file gives two numbers for the scale, and z keeps 1.
  EXPECT_EQ(routeObject.GetTransform().LocalScale(), glm::vec3(2, 3, 1));
  auto* route = routeObject.GetComponent<TestRoute>();
  ASSERT_NE(route, nullptr);
  EXPECT_FALSE(route->Enabled());
  EXPECT_EQ(route->_count, 4);
  EXPECT_FLOAT_EQ(route->_speed, 2.5f);
  EXPECT_TRUE(route->_loop);
  EXPECT_EQ(route->_kind, ETestKind::Second);
  // "#FF800080" is read as red, green, blue, alpha: the second and fourth pairs are 0x80 = 128,
  // hence 128 / 255. Checking both shows that alpha is taken from the last pair.
  EXPECT_FLOAT_EQ(route->_tint.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(route->_tint.a, 128.0f / 255.0f);
  EXPECT_EQ(route->_offset, glm::vec2(3, -4));
  // The path named the object Canvas/Title, and the reference holds the TestLabel found on it.
  EXPECT_EQ(route->_label.Get(), label);
  ASSERT_EQ(route->_steps.size(), 2u);
  EXPECT_EQ(route->_steps[0].target, scene.Roots()[0].get());
  // The second step names no target, which is allowed and leaves the reference empty.
  EXPECT_FALSE(route->_steps[1].target);
  EXPECT_EQ(route->_names, (std::vector<std::string>{"a", "b"}));
}

// Two instances of one prefab stand side by side, one changed and one as it is, so an override
// that leaked into the shared prefab would show in the plain one. An override without a "path"
// applies to the instance's root object, one with a path to an object below it.
TEST_F(ContentLoaderTest, PrefabInstancesAreCopiesWithOverrides) {
  const char* text = R"({"objects": [
    {"name": "Canvas", "rect": true, "children": [
      {"prefab": "prefabs/badge.prefab.json", "name": "Gold",
       "transform": {"anchoredPosition": [10, 20]},
       "overrides": [{"path": "Icon", "component": "TestLabel", "field": "_text", "value": "gold"},
                     {"component": "TestLabel", "field": "_owner", "value": "Canvas"}]},
      {"prefab": "prefabs/badge.prefab.json"}
    ]}
  ]})";
  ASSERT_TRUE(loader.LoadSceneText("badges.scene.json", text, scene)) << Problems();
  Object& canvas = *scene.Roots()[0];
  Object* gold = canvas.Find("Gold");
  // The second instance gives no name and keeps the one from the prefab.
  Object* plain = canvas.Find("Badge");
  ASSERT_NE(gold, nullptr);
  ASSERT_NE(plain, nullptr);
  // The size comes from the prefab: the instance's transform block sets the position and leaves
  // the settings it does not mention alone.
  EXPECT_EQ(static_cast<engine::RectTransform&>(gold->GetTransform()).SizeDelta(), glm::vec2(120, 40));
  EXPECT_EQ(static_cast<engine::RectTransform&>(gold->GetTransform()).AnchoredPosition(), glm::vec2(10, 20));
  EXPECT_EQ(gold->Find("Icon")->GetComponent<TestLabel>()->_text, "gold");
  EXPECT_EQ(plain->Find("Icon")->GetComponent<TestLabel>()->_text, "icon");
  // The override's value is a path in the scene, so it can point outside the prefab.
  EXPECT_EQ(gold->GetComponent<TestLabel>()->_owner, &canvas) << "overridden to a scene object";
  EXPECT_EQ(gold->Find("Icon")->GetComponent<TestLabel>()->_owner, gold)
      << "references inside the prefab point into each copy";
  // Without the override, the same field refers to the root of its own copy, not to the other
  // instance or to the prefab.
  EXPECT_EQ(plain->GetComponent<TestLabel>()->_owner, plain);
}

// Each text holds one mistake, and the expected string fixes the wording: file, object path,
// component and field, then the message. Changing a message in the loader means changing it here.
TEST_F(ContentLoaderTest, ProblemsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "TestRoute", "_count": "many"}]}]}]})",
       "broken.scene.json: A/B: TestRoute._count: expected a whole number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_count": 1.5}]}]})",
       "broken.scene.json: A: TestRoute._count: expected a whole number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_tint": "red"}]}]})",
       "broken.scene.json: A: TestRoute._tint: wrong kind of value"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_label": "A/Missing"}]}]})",
       "broken.scene.json: A: TestRoute._label: no object at \"A/Missing\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_label": "A"}]}]})",
       "broken.scene.json: A: TestRoute._label: the object has no component of the referenced "
       "type"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_typo": 1}]}]})",
       "broken.scene.json: A: TestRoute._typo: the type has no field \"_typo\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
       "broken.scene.json: A: unknown component type \"NoSuchThing\""},
      {R"({"objects": [{"name": "A", "colour": "red"}]})",
       "broken.scene.json: A: unknown key \"colour\""},
      {R"({"objects": [{"name": "A", "transform": {"anchoredPosition": [1, 2]}}]})",
       "broken.scene.json: A: transform: \"anchoredPosition\" is not a setting of a plain "
       "transform"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_steps": [{"duration": true}]}]}]})",
       "broken.scene.json: A: TestRoute._steps: expected a number"},
      {R"({"objects": [{"prefab": "prefabs/none.prefab.json"}]})",
       "prefabs/none.prefab.json: cannot be opened"},
      {R"({"objects": [{"name": "A", "children": [{"prefab": "prefabs/loop.prefab.json"}]}]})",
       "prefabs/loop.prefab.json: the prefab contains itself"},
      {"{\n  \"objects\": [\n    {\"name\": }\n  ]\n}",
       "broken.scene.json:3:14: is not valid JSON"},
      {"", "broken.scene.json:1:1: is not valid JSON"},
      {R"({"objects": [{"name": "A", "rect": 1}]})",
       "broken.scene.json: A: \"rect\" must be true or false"},
      {R"({"objects": [{"name": 5}]})", "broken.scene.json: \"name\" must be text"},
      {R"({"objects": [{"name": "A", "layer": 4294967296}]})",
       "broken.scene.json: A: \"layer\" must be a number from 0 to 31"},
      {R"({"objects": [{"prefab": "prefabs/badge.prefab.json", "overrides": [{"component": 5, "field": "_text", "value": "x"}]}]})",
       "broken.scene.json: Badge: an override's \"component\" must be text"},
      {R"({"objects": [{"prefab": "prefabs/badge.prefab.json", "overrides": [{"component": "TestLabel", "field": 5, "value": "x"}]}]})",
       "broken.scene.json: Badge: an override's \"field\" must be text"},
      {R"({"objects": [{"prefab": "prefabs/badge.prefab.json", "overrides": [{"path": 5, "component": "TestLabel", "field": "_text", "value": "x"}]}]})",
       "broken.scene.json: Badge: an override's \"path\" must be text"},
      {R"({"objects": [{"prefab": "../prefabs/badge.prefab.json"}]})",
       "broken.scene.json: the prefab path \"../prefabs/badge.prefab.json\" leaves the content "
       "folder"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_kind": 42}]}]})",
       "broken.scene.json: A: TestRoute._kind: 42 is not a member of the enumeration"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_kind": -1}]}]})",
       "broken.scene.json: A: TestRoute._kind: -1 is not a member of the enumeration"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_count": 4294967297}]}]})",
       "broken.scene.json: A: TestRoute._count: 4294967297 is out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_count": 18446744073709551615}]}]})",
       "broken.scene.json: A: TestRoute._count: 18446744073709551615 is out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_speed": 1e300}]}]})",
       "broken.scene.json: A: TestRoute._speed: 1e+300 is out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_offset": [1e300, 0]}]}]})",
       "broken.scene.json: A: TestRoute._offset: wrong kind of value"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_tint": [1, 1e300, 1]}]}]})",
       "broken.scene.json: A: TestRoute._tint: wrong kind of value"},
      {R"({"objects": [{"name": "A", "transform": {"rotation": 1e300}}]})",
       "broken.scene.json: A: transform: \"rotation\" has a wrong value"},
      {R"({"objects": [{"name": "A", "rect": true, "transform": {"sizeDelta": [1e39, 0]}}]})",
       "broken.scene.json: A: transform: \"sizeDelta\" has a wrong value"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TweenAnimation", "duration": 1e-10, "loops": -1}]}]})",
       "broken.scene.json: A: TweenAnimation.duration: a duration is at least 0.001 s"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TweenAnimation", "duration": 0}]}]})",
       "broken.scene.json: A: TweenAnimation.duration: a duration is at least 0.001 s"},
      {R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "_duration": 1e-10, "_loop": true}]}]})",
       "broken.scene.json: A: ParticleSystem._duration: a duration is at least 0.001 s"},
      {R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "_maxParticles": 2147483647}]}]})",
       "broken.scene.json: A: ParticleSystem._maxParticles: a count of particles is from 0 to 10000"},
      {R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "_bursts": [{"time": 0, "count": 2147483647}]}]}]})",
       "broken.scene.json: A: ParticleSystem._bursts: a count of particles is from 0 to 10000"},
      {R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "_emissionRate": 1e30}]}]})",
       "broken.scene.json: A: ParticleSystem._emissionRate: an emission rate is from 0 to 10000 a second"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TweenAnimation", "animationType": 99}]}]})",
       "broken.scene.json: A: TweenAnimation.animationType: 99 is not a member of the enumeration"},
      {R"({"object": {}})", "broken.scene.json: a scene file is {\"objects\": [...]}"},
  };
  for (const Case& c : cases) {
    // Problems add up over loads, and the check below looks at the first one, which would
    // otherwise belong to an earlier case.
    loader.ClearProblems();
    EXPECT_FALSE(loader.LoadSceneText("broken.scene.json", c.text, scene)) << c.text;
    ASSERT_FALSE(loader.Problems().empty()) << c.text;
    // rfind with position 0 can match at the start only, so this asks whether the problem begins
    // with the expected text. The rest may differ, such as the detail after "is not valid JSON",
    // and problems after the first are not compared.
    EXPECT_EQ(loader.Problems()[0].ToString().rfind(c.expected, 0), 0u)
        << "got: " << loader.Problems()[0].ToString() << "\nwanted: " << c.expected;
  }
  // All cases load into the same scene, so one object left behind by any of them is caught here.
  EXPECT_TRUE(scene.Roots().empty()) << "a file with problems adds nothing";
}

// Walks the checked-in data folder, whose loop prefab is broken on purpose, so the overall answer
// has to be false.
TEST_F(ContentLoaderTest, CheckAllReportsEveryBrokenFile) {
  EXPECT_FALSE(loader.CheckAll());
  std::string problems = Problems();
  EXPECT_NE(problems.find("prefabs/loop.prefab.json: the prefab contains itself"), std::string::npos)
      << problems;
  // The sound prefab must not be mentioned at all: a broken neighbour does not spoil it. The whole
  // text is searched, so a new broken data file with "badge" in its path would fail here too.
  EXPECT_EQ(problems.find("badge"), std::string::npos) << problems;
}

TEST_F(ContentLoaderTest, ALaterOverrideOfAListOfReferencesReplacesTheEarlierOne) {
  // The second list is long enough to move the field's elements; the first one's fix-ups must
  // not write into the old ones.
  std::string longer;
  // Forty paths, alternating: even places name Canvas/Badge/Icon and odd ones Canvas. The
  // alternation makes a shifted or overwritten element visible in the loop at the end.
  for (int i = 0; i < 40; ++i)
    longer += std::string(i ? ", " : "") + (i % 2 ? "\"Canvas\"" : "\"Canvas/Badge/Icon\"");
  std::string text = R"({"objects": [{"name": "Canvas", "rect": true, "children": [
    {"prefab": "prefabs/badge.prefab.json", "overrides": [
      {"component": "TestLabel", "field": "_friends", "value": ["Canvas"]},
      {"component": "TestLabel", "field": "_friends", "value": [)" +
                     longer + R"(]}]}]}]})";
  ASSERT_TRUE(loader.LoadSceneText("friends.scene.json", text, scene)) << Problems();
  Object& canvas = *scene.Roots()[0];
  const auto& friends = canvas.Find("Badge")->GetComponent<TestLabel>()->_friends;
  // Forty and not forty-one: the second list replaces the first instead of being appended to it.
  ASSERT_EQ(friends.size(), 40u);
  for (size_t i = 0; i < friends.size(); ++i) {
    // Icon lies under Badge, so Find has to reach past the canvas's direct children here.
    EXPECT_EQ(friends[i].Get(), i % 2 ? &canvas : canvas.Find("Icon")) << i;
  }
}

TEST_F(ContentLoaderTest, NestingIsLimitedTo256Levels) {
  // The limit is inclusive: 256 nested objects load.
  ASSERT_TRUE(loader.LoadSceneText("deep.scene.json", NestedScene(256), scene)) << Problems();
  // One level too many, and far too many. Both must end in a single problem, not one for each
  // level beyond the limit.
  for (int depth : {257, 100000}) {
    loader.ClearProblems();
    EXPECT_FALSE(loader.LoadSceneText("deep.scene.json", NestedScene(depth), scene)) << depth;
    ASSERT_EQ(loader.Problems().size(), 1u) << Problems();
    EXPECT_EQ(loader.Problems()[0].message, "objects are nested deeper than 256 levels");
  }
}

TEST_F(ContentLoaderTest, PrefabsCountTowardsTheLimitsOfTheFileUsingThem) {
  // Each prefab instances the next twice: the first would expand to 2^21 - 1 objects.
  ScratchContent content;
  // Prefab number i expands to 2^(21 - i) - 1 objects: p20 is one object, p19 three, p5 65535 and
  // p4 131071. The files themselves stay tiny, so a limit on file size or on objects per file
  // would not notice them.
  for (int i = 0; i < 21; ++i) {
    std::string next = "prefabs/p" + std::to_string(i + 1) + ".prefab.json";
    std::string children = i == 20 ? ""
                                   : R"({"prefab": ")" + next + R"(", "name": "a"}, {"prefab": ")" +
                                         next + R"(", "name": "b"})";
    content.Write("prefabs/p" + std::to_string(i) + ".prefab.json",
                  R"({"object": {"name": "p", "children": [)" + children + "]}}");
  }
  // A chain of prefabs deeper than the nesting limit, each holding the next.
  for (int i = 0; i < 300; ++i) {
    // Prefab c(i) nests 300 - i objects deep: c299 is a single object, c100 is 200 deep, and c0 is
    // 300 deep and over the limit, although no single file nests deeply.
    content.Write(
        "prefabs/c" + std::to_string(i) + ".prefab.json",
        R"({"object": {"name": "c", "children": [)" +
            (i == 299 ? ""
                      : R"({"prefab": "prefabs/c)" + std::to_string(i + 1) + R"(.prefab.json"})") +
            "]}}");
  }
  ContentLoader scratch(content.Root());
  EXPECT_EQ(scratch.LoadPrefab("prefabs/p0.prefab.json"), nullptr);
  // p5 is part of the refused p0, yet it loads by itself: a prefab is not held to be broken
  // because one that uses it is.
  EXPECT_NE(scratch.LoadPrefab("prefabs/p5.prefab.json"), nullptr) << "65535 objects are allowed";
  EXPECT_EQ(scratch.LoadPrefab("prefabs/c0.prefab.json"), nullptr);
  std::string problems;
  for (const auto& problem : scratch.Problems()) problems += problem.ToString() + "\n";
  // p4 is the one named because it is the smallest that passes the limit: 2 * 65535 + 1 = 131071
  // objects.
  EXPECT_NE(problems.find("prefabs/p4.prefab.json: the file expands to more than 100000 objects"),
            std::string::npos)
      << problems;
  EXPECT_NE(problems.find("objects are nested deeper than 256 levels"), std::string::npos)
      << problems;

  // c100 nests 200 deep: an instance of it fits 57 levels down, not 58. (A fresh loader: the
  // first one keeps the chain from c0 as broken.)
  ContentLoader fresh(content.Root());
  const std::string instance = R"({"prefab": "prefabs/c100.prefab.json"})";
  // 56 levels above the instance and 200 within it make exactly 256.
  EXPECT_TRUE(fresh.LoadSceneText("deep.scene.json", NestedScene(56, instance), scene));
  // One more level above makes 257, though neither the scene nor the prefab is too deep alone.
  EXPECT_FALSE(fresh.LoadSceneText("deep.scene.json", NestedScene(57, instance), scene));
  // The load that succeeded just before left no problems, so the single one belongs to the failed
  // load.
  ASSERT_EQ(fresh.Problems().size(), 1u);
  EXPECT_EQ(fresh.Problems()[0].message, "objects are nested deeper than 256 levels");
}

TEST_F(ContentLoaderTest, PicturesAndSoundsMustBeReadableFilesInsideTheContentFolder) {
  ScratchContent content;
  // Declares 10 x 20 pixels. The case that asks for a width of 8000 relies on this shape: the
  // height follows in proportion to 16000 and is too large, although the width asked for is within
  // 8192.
  content.Write(
      "art/fine.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20"><rect width="10" height="20" fill="red"/></svg>)");
  // Has a viewBox but no width or height. It still loads when the scene asks for a width, unlike
  // sizeless.svg, which has neither.
  content.Write("art/box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 30"/>)");
  content.Write("art/big.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"/>)");
  content.Write("art/nan.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="NaN" height="NaN"/>)");
  content.Write("art/huge.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e38" height="1e38"/>)");
  content.Write("art/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
  content.Write("art/garbage.svg", "this is not a picture");
  content.Write("art/empty.svg", "");
  content.Write("art/garbage.png", "this is not a picture either");
  content.Write("art/empty.png", "");
  content.Write("audio/click.wav", "RIFF");
  struct Case {
    std::string value;
    std::string expected;  // empty: loads
  };
  // Reported when a side asked for in the scene is itself out of range, before the picture comes
  // into it. 4294967297 is among the cases because it would pass as 1 if cut to 32 bits.
  const std::string side = "a picture's side is from 0 to 8192 pixels";
  // A path is judged by where it ends up, not by the dots in it: "art/../art/fine.svg" stays
  // inside and loads, "art/../../outside.svg" does not. Absolute paths are refused as well.
  const std::string leaves = "the path leaves the content folder";
  const Case cases[] = {
      {R"("art/fine.svg")", ""},
      {R"("art/../art/fine.svg")", ""},
      {R"({"path": "art/fine.svg", "width": 100, "height": 100})", ""},
      {R"({"path": "art/box.svg", "width": 60})", ""},
      {R"({"path": "art/fine.svg", "width": 2147483647})", side},
      {R"({"path": "art/fine.svg", "width": 4294967297})", side},
      {R"({"path": "art/fine.svg", "height": -1})", side},
      {R"({"path": "art/fine.svg", "width": 8000})",
       "the picture \"art/fine.svg\" cannot be read: it would be drawn 8000 x 16000 pixels, more "
       "than 8192 a side"},
      {R"("art/big.svg")",
       "the picture \"art/big.svg\" cannot be read: it would be drawn 100000 x 100000 pixels, more "
       "than 8192 a side"},
      {R"("art/nan.svg")",
       "the picture \"art/nan.svg\" cannot be read: the SVG's size is not a positive number"},
      {R"("art/huge.svg")", "the picture \"art/huge.svg\" cannot be read: it would be drawn"},
      {R"("art/sizeless.svg")",
       "the picture \"art/sizeless.svg\" cannot be read: the SVG declares no size"},
      {R"("art/garbage.svg")",
       "the picture \"art/garbage.svg\" cannot be read: not an SVG picture"},
      {R"("art/empty.svg")", "the picture \"art/empty.svg\" cannot be read: the file is empty"},
      {R"("art/garbage.png")", "the picture \"art/garbage.png\" cannot be read: not a PNG picture"},
      {R"("art/empty.png")", "the picture \"art/empty.png\" cannot be read: the file is empty"},
      {R"("../../../../etc/passwd")", leaves},
      {R"("art/../../outside.svg")", leaves},
      {R"("/etc/passwd")", leaves},
      {R"({"path": "../fine.svg", "width": 10})", leaves},
  };
  for (const Case& c : cases) {
    // A new loader and scene for each value, so that exactly one problem can be demanded below.
    ContentLoader scratch(content.Root());
    Scene pictures;
    std::string text =
        R"({"objects": [{"name": "A", "rect": true, "components": [{"type": "Image", "_sprite": )" +
        c.value + "}]}]}";
    bool loaded = scratch.LoadSceneText("pictures.scene.json", text, pictures);
    if (c.expected.empty()) {
      EXPECT_TRUE(loaded) << c.value;
      // Loading is not enough: a good picture must leave no problem behind either. Listing them
      // with ADD_FAILURE shows their text.
      for (const auto& problem : scratch.Problems())
        ADD_FAILURE() << c.value << ": " << problem.ToString();
      continue;
    }
    EXPECT_FALSE(loaded) << c.value;
    ASSERT_EQ(scratch.Problems().size(), 1u) << c.value;
    // Compared as a beginning, which lets the huge.svg case stop at "it would be drawn" and leave
    // out the enormous numbers.
    EXPECT_EQ(scratch.Problems()[0].ToString().rfind(
                  "pictures.scene.json: A: Image._sprite: " + c.expected, 0),
              0u)
        << "got: " << scratch.Problems()[0].ToString() << "\nwanted: " << c.expected;
  }
  // Sounds obey the same folder rule as pictures, with the same wording.
  ContentLoader scratch(content.Root());
  Scene sounds;
  EXPECT_FALSE(scratch.LoadSceneText(
      "sounds.scene.json",
      R"({"objects": [{"name": "A", "components": [{"type": "AudioSource", "clip": "../../etc/passwd"}]}]})",
      sounds));
  ASSERT_EQ(scratch.Problems().size(), 1u);
  EXPECT_EQ(scratch.Problems()[0].ToString(), "sounds.scene.json: A: AudioSource.clip: " + leaves);
}

TEST_F(ContentLoaderTest, PicturesLoadFromAContentFolderGivenRelatively) {
  // The program sets the asset cache's root to the same folder as the loader's.
  std::string relative =
      std::filesystem::relative(RELICYARD_SOURCE_DIR "/tests/engine/assets/fixtures").string();
  auto& cache = engine::AssetCache::Shared();
  // The cache is shared by the whole test process, so the root it had must be put back for the
  // tests that run later.
  std::string savedRoot = cache.Root();
  cache.SetRoot(relative);
  ContentLoader fixtures(relative);
  Scene pictures;
  bool loaded = fixtures.LoadSceneText(
      "relative.scene.json",
      R"({"objects": [{"name": "A", "rect": true, "components": [{"type": "Image", "_sprite": "halves.svg"}]}]})",
      pictures);
  // Comes before the assertions on purpose: a failed ASSERT returns from the test at once and
  // would leave the changed root in place.
  cache.SetRoot(savedRoot);
  ASSERT_TRUE(loaded);
  const auto& sprite = pictures.Roots()[0]->GetComponent<engine::Image>()->GetSprite();
  ASSERT_TRUE(sprite);
  // A successful load and a non-null sprite do not show that the file was found, since the cache
  // can hand out a placeholder texture.
  EXPECT_FALSE(cache.IsPlaceholder(*sprite->texture));
}

TEST_F(ContentLoaderTest, CheckAllListsEachProblemOnceAndNeedsTheStartScene) {
  ScratchContent content;
  // Two scenes use this broken prefab. Its own mistake must be listed once, while each scene gets
  // a line of its own saying that it cannot use the prefab.
  content.Write("prefabs/broken.prefab.json", R"({"object": {"name": "Broken", "colour": "red"}})");
  const std::string user =
      R"({"objects": [{"name": "A", "children": [{"prefab": "prefabs/broken.prefab.json"}]}]})";
  content.Write("scenes/a.scene.json", user);
  content.Write("scenes/b.scene.json", user);
  ContentLoader scratch(content.Root());
  EXPECT_FALSE(scratch.CheckAll("scenes/main.scene.json"));
  std::vector<std::string> problems;
  for (const auto& problem : scratch.Problems()) problems.push_back(problem.ToString());
  // Compares the whole list, so the order counts too: prefabs, then scenes by name, then the
  // missing start scene.
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                "prefabs/broken.prefab.json: Broken: unknown key \"colour\"",
                "scenes/a.scene.json: A: the prefab \"prefabs/broken.prefab.json\" cannot be used",
                "scenes/b.scene.json: A: the prefab \"prefabs/broken.prefab.json\" cannot be used",
                "scenes/main.scene.json: the start scene is missing",
            }));

  // An empty list of objects is enough for the start scene, which has to exist but need not
  // contain anything.
  content.Write("scenes/main.scene.json", R"({"objects": []})");
  content.Write("prefabs/broken.prefab.json", R"({"object": {"name": "Mended"}})");
  // The files have changed on disk, and the earlier loader still holds what it found out about the
  // broken prefab, so the second check needs a new one.
  ContentLoader again(content.Root());
  EXPECT_TRUE(again.CheckAll("scenes/main.scene.json"));
  EXPECT_TRUE(again.Problems().empty());
}

// Every value of a shipped scene in turn becomes an extreme or a wrong one: the loader must
// load the whole file or report its problems and add nothing, never throw or crash.
TEST(ContentLoaderMutationTest, EveryValueOfTheDemoSceneReplacedIsLoadedOrReported) {
  // This test does not use the fixture, so nothing has been registered for it. The demo scene
  // needs the engine's real component types.
  engine::RegisterEngineTypes();
  const std::string root = RELICYARD_SOURCE_DIR "/content";
  std::ifstream file(root + "/scenes/demo.scene.json");
  const nlohmann::json shipped = nlohmann::json::parse(file);
  std::vector<nlohmann::json::json_pointer> leaves;
  // flatten gives one object whose keys are JSON pointers, such as /objects/0/name, and whose
  // values are the leaves. Empty arrays and objects count as leaves too. The result needs a name
  // because items() refers to it throughout the loop.
  const nlohmann::json flat = shipped.flatten();
  for (const auto& [pointer, value] : flat.items()) leaves.emplace_back(pointer);
  // Guards against an empty run: with few or no leaves, the loops below would pass without testing
  // much.
  ASSERT_GT(leaves.size(), 100u);
  // Limits of int, numbers just beyond 32 bits that would wrap to 1 and -1, a double too large for
  // a float, a path that leaves the folder, and values of the wrong kind. Some of them are valid
  // for some fields, so a load may succeed.
  const nlohmann::json replacements[] = {2147483647,  4294967297ll, -4294967297ll, 1e300, -1, 0,
                                         "../../x.svg", true,         nullptr,       "x"};
  for (const auto& leaf : leaves) {
    for (const auto& replacement : replacements) {
      // A fresh copy each time, so that a single value differs from the shipped scene and a
      // failure names its cause.
      nlohmann::json mutated = shipped;
      mutated[leaf] = replacement;
      ContentLoader loader(root);
      Scene scene;
      bool loaded = loader.LoadSceneText("demo.scene.json", mutated.dump(), scene);
      // Replacing a leaf does not change how many entries the objects array has, so the shipped
      // count is right for the changed file too. Anything between that count and zero means a
      // half-loaded scene.
      EXPECT_EQ(scene.Roots().size(), loaded ? shipped["objects"].size() : 0u)
          << leaf.to_string() << " = " << replacement << ": all objects or none";
      for (const auto& problem : loader.Problems()) {
        EXPECT_FALSE(problem.file.empty() || problem.message.empty()) << problem.ToString();
      }
    }
  }
}

}  // namespace

// One file checked from text, as the content fuzzer feeds it: nothing is kept, so the same name
// can be checked again with other text.
TEST_F(ContentLoaderTest, CheckFileTextChecksOneSceneOrPrefabAndKeepsNothing) {
  ScratchContent content;
  content.Write("prefabs/part.prefab.json", R"({"object": {"name": "Part"}})");
  // One loader serves all the cases, which reuse the same two file names. If it remembered a name
  // from an earlier case, a later text would be judged by the older one.
  ContentLoader scratch(content.Root());
  struct Case {
    const char* file;
    const char* text;
    const char* problem;  // empty: sound
  };
  // The last case tells the two uses of a name apart: the prefab refers to its own file name, but
  // the text being checked is not stored under it and the folder has no such file, hence "cannot
  // be opened" and not "the prefab contains itself". 3001e309 is valid JSON syntax but beyond a
  // double, and has its own message.
  const Case cases[] = {
      {"scenes/x.scene.json", R"({"objects": [{"prefab": "prefabs/part.prefab.json"}]})", ""},
      {"prefabs/x.prefab.json", R"({"object": {"name": "X", "children": [{"name": "Y"}]}})", ""},
      {"prefabs/x.prefab.json", R"({"objects": []})", "a prefab file is {\"object\": {...}}"},
      {"scenes/x.scene.json", R"({"object": {}})", "a scene file is {\"objects\": [...]}"},
      {"scenes/x.scene.json", R"({"objects": [)", "is not valid JSON"},
      {"scenes/x.scene.json", R"({"objects": [{"layer": 3001e309}]})", "a number is too large"},
      {"prefabs/x.prefab.json", R"({"object": {"prefab": "prefabs/x.prefab.json"}})",
       "cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    scratch.ClearProblems();
    const bool sound = scratch.CheckFileText(c.file, c.text);
    EXPECT_EQ(sound, *c.problem == '\0');
    // The return value and the list of problems must agree: a refusal without a reason is a
    // failure, and so is a reason without a refusal.
    EXPECT_EQ(sound, scratch.Problems().empty());
    if (!sound) {
      ASSERT_FALSE(scratch.Problems().empty());
      std::string all;
      for (const auto& problem : scratch.Problems()) all += problem.ToString() + "\n";
      // Searched for anywhere in the joined text, as the problem may come with a file name, a
      // position or further problems around it.
      EXPECT_NE(all.find(c.problem), std::string::npos) << all;
    }
  }
}
