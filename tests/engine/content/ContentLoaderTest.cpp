#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/core/RectTransform.h"

using engine::ContentLoader;
using engine::Object;
using engine::Ref;
using engine::Scene;

namespace {

enum class ETestKind { First = 0, Second = 1, Unknown = 268435455 };

struct TestStep {
  float duration = 0;
  Ref<Object> target;
  static void Describe(engine::TypeBuilder<TestStep>& type) {
    type.Field("duration", &TestStep::duration).Field("target", &TestStep::target);
  }
};

class TestLabel : public engine::Component {
 public:
  std::string _text;
  Ref<Object> _owner;
  static void Describe(engine::TypeBuilder<TestLabel>& type) {
    type.Field("_text", &TestLabel::_text).Field("_owner", &TestLabel::_owner);
  }
};

class TestRoute : public engine::Component {
 public:
  int _count = 0;
  float _speed = 0;
  bool _loop = false;
  ETestKind _kind = ETestKind::Unknown;
  engine::Color _tint;
  glm::vec2 _offset{0};
  Ref<TestLabel> _label;
  std::vector<TestStep> _steps;
  std::vector<std::string> _names;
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

class ContentLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::Instance().Register<TestLabel>("TestLabel");
    engine::TypeRegistry::Instance().Register<TestRoute>("TestRoute");
  }
  std::string Problems() const {
    std::string text;
    for (const auto& problem : loader.Problems()) text += problem.ToString() + "\n";
    return text;
  }
  ContentLoader loader{RELICYARD_SOURCE_DIR "/tests/engine/content/data"};
  Scene scene;
};

TEST_F(ContentLoaderTest, BuildsObjectsComponentsFieldsAndReferences) {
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
  EXPECT_FLOAT_EQ(rect.GetRect().width, 1880);
  EXPECT_NEAR(rect.LocalEulerAngles().z, 15, 1e-3);
  auto* label = title->GetComponent<TestLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->_text, "标题");
  EXPECT_EQ(label->_owner, scene.Roots()[0].get());

  Object& routeObject = *scene.Roots()[1];
  EXPECT_EQ(routeObject.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(routeObject.GetTransform().LocalScale(), glm::vec3(2, 3, 1));
  auto* route = routeObject.GetComponent<TestRoute>();
  ASSERT_NE(route, nullptr);
  EXPECT_FALSE(route->Enabled());
  EXPECT_EQ(route->_count, 4);
  EXPECT_FLOAT_EQ(route->_speed, 2.5f);
  EXPECT_TRUE(route->_loop);
  EXPECT_EQ(route->_kind, ETestKind::Second);
  EXPECT_FLOAT_EQ(route->_tint.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(route->_tint.a, 128.0f / 255.0f);
  EXPECT_EQ(route->_offset, glm::vec2(3, -4));
  EXPECT_EQ(route->_label.Get(), label);
  ASSERT_EQ(route->_steps.size(), 2u);
  EXPECT_EQ(route->_steps[0].target, scene.Roots()[0].get());
  EXPECT_FALSE(route->_steps[1].target);
  EXPECT_EQ(route->_names, (std::vector<std::string>{"a", "b"}));
}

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
  Object* plain = canvas.Find("Badge");
  ASSERT_NE(gold, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(static_cast<engine::RectTransform&>(gold->GetTransform()).SizeDelta(), glm::vec2(120, 40));
  EXPECT_EQ(static_cast<engine::RectTransform&>(gold->GetTransform()).AnchoredPosition(), glm::vec2(10, 20));
  EXPECT_EQ(gold->Find("Icon")->GetComponent<TestLabel>()->_text, "gold");
  EXPECT_EQ(plain->Find("Icon")->GetComponent<TestLabel>()->_text, "icon");
  EXPECT_EQ(gold->GetComponent<TestLabel>()->_owner, &canvas) << "overridden to a scene object";
  EXPECT_EQ(gold->Find("Icon")->GetComponent<TestLabel>()->_owner, gold)
      << "references inside the prefab point into each copy";
  EXPECT_EQ(plain->GetComponent<TestLabel>()->_owner, plain);
}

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
       "broken.scene.json: A: TestRoute._label: the object has no component of the referenced type"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_typo": 1}]}]})",
       "broken.scene.json: A: TestRoute._typo: the type has no field \"_typo\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
       "broken.scene.json: A: unknown component type \"NoSuchThing\""},
      {R"({"objects": [{"name": "A", "colour": "red"}]})", "broken.scene.json: A: unknown key \"colour\""},
      {R"({"objects": [{"name": "A", "transform": {"anchoredPosition": [1, 2]}}]})",
       "broken.scene.json: A: transform: \"anchoredPosition\" is not a setting of a plain transform"},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestRoute", "_steps": [{"duration": true}]}]}]})",
       "broken.scene.json: A: TestRoute._steps: expected a number"},
      {R"({"objects": [{"prefab": "prefabs/none.prefab.json"}]})",
       "prefabs/none.prefab.json: cannot be opened"},
      {R"({"objects": [{"name": "A", "children": [{"prefab": "prefabs/loop.prefab.json"}]}]})",
       "prefabs/loop.prefab.json: the prefab contains itself"},
      {"{not json", "broken.scene.json: is not valid JSON"},
      {R"({"object": {}})", "broken.scene.json: a scene file is {\"objects\": [...]}"},
  };
  for (const Case& c : cases) {
    loader.ClearProblems();
    EXPECT_FALSE(loader.LoadSceneText("broken.scene.json", c.text, scene)) << c.text;
    ASSERT_FALSE(loader.Problems().empty()) << c.text;
    EXPECT_EQ(loader.Problems()[0].ToString().rfind(c.expected, 0), 0u)
        << "got: " << loader.Problems()[0].ToString() << "\nwanted: " << c.expected;
  }
  EXPECT_TRUE(scene.Roots().empty()) << "a file with problems adds nothing";
}

TEST_F(ContentLoaderTest, CheckAllReportsEveryBrokenFile) {
  EXPECT_FALSE(loader.CheckAll());
  std::string problems = Problems();
  EXPECT_NE(problems.find("prefabs/loop.prefab.json: the prefab contains itself"), std::string::npos)
      << problems;
  EXPECT_EQ(problems.find("badge"), std::string::npos) << problems;
}

}  // namespace
