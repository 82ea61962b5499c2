/*
 * Checks how Instantiate copies a tree of objects and how described types are looked up by name.
 * Route and ExpressRoute list their authored fields in a static Describe; a test fills those
 * fields on a prefab, copies it, then finds the copied objects by name and compares. References to
 * something inside the prefab must lead to its counterpart in the copy, while references to
 * anything outside keep their target. The last test works on the type registry directly, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/RectTransform.h"

using engine::Object;
using engine::Ref;
using engine::Scene;

namespace {

struct Waypoint {
  float weight = 0;
  Ref<Object> marker;
  // A plain struct describes its fields too, so the references nested inside a vector of Waypoints
  // can be reached and redirected.
  static void Describe(engine::TypeBuilder<Waypoint>& type) {
    type.Field("weight", &Waypoint::weight).Field("marker", &Waypoint::marker);
  }
};

// An authored component with references of every shape; _visits is run-time state.
class Route : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Route";
  std::string _label;
  Ref<Object> _start;
  Ref<Route> _next;
  Ref<engine::Transform> _anchor;
  std::vector<Ref<Object>> _stops;
  std::vector<Waypoint> _waypoints;
  int _visits = 0;

  // Only fields named here take part in the copy; _visits is not among them, so a copied Route
  // starts from its initial value of 0.
  static void Describe(engine::TypeBuilder<Route>& type) {
    type.Field("_label", &Route::_label)
        .Field("_start", &Route::_start)
        .Field("_next", &Route::_next)
        .Field("_anchor", &Route::_anchor)
        .Field("_stops", &Route::_stops)
        .Field("_waypoints", &Route::_waypoints);
  }
};

class ExpressRoute : public Route {
 public:
  float _speed = 1;
  static void Describe(engine::TypeBuilder<ExpressRoute>& type) {
    // Inherit brings in the fields of Route; without it a copied ExpressRoute would keep _speed
    // but lose _next and _start.
    type.Inherit<Route>().Field("_speed", &ExpressRoute::_speed);
  }
};

class Unregistrable : public engine::Component {
 public:
  // The sole constructor needs an argument, so a fresh instance cannot be made from the type
  // alone.
  explicit Unregistrable(int) {}
};

class InstantiateTest : public ::testing::Test {
 protected:
  Scene scene;
};

TEST_F(InstantiateTest, InternalReferencesPointIntoTheCopyAndOutsideOnesStay) {
  Object& outside = scene.CreateObject("outside");
  Object& prefab = scene.CreateObject("prefab");
  Object& a = prefab.CreateChild("a");
  Object& b = prefab.CreateChild("b");
  auto& routeA = a.AddComponent<Route>();
  auto& routeB = b.AddComponent<ExpressRoute>();
  routeA._label = "scenic";
  routeA._start = &b;
  // The two routes refer to each other, so whichever is copied first refers to a component that
  // has no copy yet.
  routeA._next = &routeB;
  routeA._anchor = &prefab.GetTransform();
  // One stop of each kind: outside stays, a is redirected to its copy, and the empty one must keep
  // its slot so that the size is still 3.
  routeA._stops = {&outside, &a, nullptr};
  routeA._waypoints = {{0.5f, &b}, {2.0f, &outside}};
  routeA._visits = 7;
  routeB._next = &routeA;
  routeB._speed = 3;
  routeB._start = &outside;

  Object& copy = engine::Instantiate(prefab);
  Object* copyA = copy.Find("a");
  Object* copyB = copy.Find("b");
  ASSERT_NE(copyA, nullptr);
  ASSERT_NE(copyB, nullptr);
  auto* copiedA = copyA->GetComponent<Route>();
  auto* copiedB = copyB->GetComponent<ExpressRoute>();
  ASSERT_NE(copiedA, nullptr);
  ASSERT_NE(copiedB, nullptr);

  EXPECT_EQ(copiedA->_label, "scenic");
  EXPECT_EQ(copiedA->_start, copyB);
  EXPECT_EQ(copiedA->_next.Get(), copiedB);
  EXPECT_EQ(copiedA->_anchor.Get(), &copy.GetTransform());
  ASSERT_EQ(copiedA->_stops.size(), 3u);
  EXPECT_EQ(copiedA->_stops[0], &outside);
  EXPECT_EQ(copiedA->_stops[1], copyA);
  EXPECT_FALSE(copiedA->_stops[2]);
  ASSERT_EQ(copiedA->_waypoints.size(), 2u);
  EXPECT_EQ(copiedA->_waypoints[0].marker, copyB);
  EXPECT_FLOAT_EQ(copiedA->_waypoints[0].weight, 0.5f);
  EXPECT_EQ(copiedA->_waypoints[1].marker, &outside);
  EXPECT_EQ(copiedA->_visits, 0) << "run-time state is not authored and not copied";
  EXPECT_EQ(copiedB->_next.Get(), copiedA);
  EXPECT_EQ(copiedB->_start, &outside);
  EXPECT_FLOAT_EQ(copiedB->_speed, 3.0f) << "fields of the derived type are copied";
  // The original is untouched.
  EXPECT_EQ(routeA._start, &b);
  EXPECT_EQ(routeB._next.Get(), &routeA);
}

TEST_F(InstantiateTest, CopyKeepsNamesActivityEnabledFlagsAndPlacement) {
  Object& prefab = scene.CreateObject("card", engine::TransformKind::Rect);
  auto& rect = static_cast<engine::RectTransform&>(prefab.GetTransform());
  rect.SetAnchoredPosition({12, -4});
  rect.SetSizeDelta({300, 80});
  rect.SetPivot({0, 1});
  Object& hidden = prefab.CreateChild("hidden");
  hidden.SetActive(false);
  hidden.SetLayer(5);
  hidden.GetTransform().SetLocalScale({2, 2, 1});
  prefab.AddComponent<Route>().SetEnabled(false);

  Object& parent = scene.CreateObject("parent");
  Object& copy = engine::Instantiate(prefab, &parent);
  EXPECT_EQ(copy.Parent(), &parent);
  EXPECT_EQ(copy.Name(), "card");
  // The copy must get a RectTransform again; with another kind the anchored position, size and
  // pivot would have nowhere to go.
  auto* copyRect = dynamic_cast<engine::RectTransform*>(&copy.GetTransform());
  ASSERT_NE(copyRect, nullptr);
  EXPECT_EQ(copyRect->AnchoredPosition(), glm::vec2(12, -4));
  EXPECT_EQ(copyRect->SizeDelta(), glm::vec2(300, 80));
  EXPECT_EQ(copyRect->Pivot(), glm::vec2(0, 1));
  ASSERT_NE(copy.Find("hidden"), nullptr);
  EXPECT_FALSE(copy.Find("hidden")->ActiveSelf());
  EXPECT_EQ(copy.Find("hidden")->Layer(), 5);
  EXPECT_EQ(copy.Find("hidden")->GetTransform().LocalScale(), glm::vec3(2, 2, 1));
  EXPECT_FALSE(copy.GetComponent<Route>()->Enabled());
}

TEST_F(InstantiateTest, DetachedTemplatesCanBeCopiedIntoTheScene) {
  auto prefab = Object::Create("prefab");
  // The template refers to itself, so the redirected reference must be the root of the copy.
  prefab->AddComponent<Route>()._start = prefab.get();
  Object& copy = engine::Instantiate(*prefab);
  // The template has no scene to take over and no parent is passed, yet the copy lands in the
  // fixture's scene.
  EXPECT_EQ(copy.GetScene(), &scene);
  EXPECT_EQ(copy.GetComponent<Route>()->_start, &copy);
}

TEST_F(InstantiateTest, ComponentThatCannotBeMadeIsReportedAndSkipped) {
  engine::LogCapture log;
  Object& prefab = scene.CreateObject("prefab");
  prefab.AddComponent<Unregistrable>(1);
  prefab.AddComponent<Route>();
  Object& copy = engine::Instantiate(prefab);
  EXPECT_EQ(copy.GetComponent<Unregistrable>(), nullptr);
  EXPECT_NE(copy.GetComponent<Route>(), nullptr);
  // One component is left out with one error logged, and the Route added after it is still copied.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(TypeRegistryTest, TypesAreFoundByNameAndFieldsInspectedByName) {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Route>("Route");
  const engine::TypeInfo* info = registry.Find("Route");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->type, std::type_index(typeid(Route)));
  // The created component belongs to the caller and sits on no object, which is enough for reading
  // its fields by name.
  auto made = info->create();
  auto* route = dynamic_cast<Route*>(made.get());
  ASSERT_NE(route, nullptr);
  route->_label = "x";
  // FieldValue answers with a pointer, null when the name is unknown or the asked type is not the
  // field's own.
  EXPECT_EQ(*info->FieldValue<std::string>(*route, "_label"), "x");
  EXPECT_EQ(info->FieldValue<int>(*route, "_label"), nullptr) << "wrong type";
  EXPECT_EQ(info->FieldValue<std::string>(*route, "_missing"), nullptr);
  EXPECT_EQ(registry.Find("NoSuchType"), nullptr);
}

}  // namespace
