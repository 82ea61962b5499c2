// Component lookups answer by the component's type id from a table filled on first sight of
// each type; these cases are where a wrong table entry would show: interfaces that sit at an
// offset inside the component, base classes shared by several types, and types asked about
// in different orders.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using engine::Component;
using engine::Object;

namespace {

class IScored {
 public:
  virtual ~IScored() = default;
  virtual int Score() const = 0;
};

class ILabelled {
 public:
  virtual ~ILabelled() = default;
  virtual const char* Label() const = 0;
};

class Piece : public Component {
 public:
  int weight = 1;
};

// Interfaces after the component base, so their part of the object is at an offset.
class ScoredPiece : public Piece, public IScored {
 public:
  int Score() const override { return weight * 10; }
};

class LabelledScoredPiece : public ScoredPiece, public ILabelled {
 public:
  const char* Label() const override { return "labelled"; }
};

class Plain : public Component {};

// Interfaces first and the component base last: the component part is the one at an offset.
class LabelFirst : public ILabelled, public Component {
 public:
  const char* Label() const override { return "first"; }
};

TEST(ComponentLookupTest, InterfacesAndBasesAreFoundWhereverTheyLieInTheComponent) {
  engine::Scene scene;
  Object& object = scene.CreateObject("pieces");
  Plain& plain = object.AddComponent<Plain>();
  ScoredPiece& scored = object.AddComponent<ScoredPiece>();
  LabelledScoredPiece& both = object.AddComponent<LabelledScoredPiece>();
  LabelFirst& first = object.AddComponent<LabelFirst>();
  scored.weight = 2;
  both.weight = 3;

  EXPECT_EQ(object.GetComponent<Plain>(), &plain);
  EXPECT_EQ(object.GetComponent<Piece>(), &scored) << "the first of the two pieces";
  EXPECT_EQ(object.GetComponent<IScored>(), static_cast<IScored*>(&scored));
  EXPECT_EQ(object.GetComponent<IScored>()->Score(), 20);
  EXPECT_EQ(object.GetComponent<ILabelled>(), static_cast<ILabelled*>(&both));
  EXPECT_STREQ(object.GetComponent<ILabelled>()->Label(), "labelled");
  EXPECT_EQ(object.GetComponent<LabelFirst>(), &first);
  EXPECT_EQ(object.GetComponent<engine::Transform>(), &object.GetTransform());

  std::vector<IScored*> scoredParts = object.GetComponents<IScored>();
  ASSERT_EQ(scoredParts.size(), 2u);
  EXPECT_EQ(scoredParts[1]->Score(), 30);
  std::vector<ILabelled*> labels = object.GetComponents<ILabelled>();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_STREQ(labels[1]->Label(), "first");
  EXPECT_EQ(object.GetComponents<Component>().size(), 5u) << "the transform and four more";
}

TEST(ComponentLookupTest, AnswersHoldForEveryObjectOfTheTypeAndForTypesSeenLater) {
  engine::Scene scene;
  // Asked about while only plain components exist, then again once scored ones appear.
  Object& early = scene.CreateObject("early");
  early.AddComponent<Plain>();
  EXPECT_EQ(early.GetComponent<IScored>(), nullptr);
  EXPECT_EQ(early.GetComponent<Piece>(), nullptr);

  Object& later = scene.CreateObject("later");
  later.AddComponent<Plain>();
  auto& scored = later.AddComponent<LabelledScoredPiece>();
  scored.weight = 4;
  EXPECT_EQ(later.GetComponent<Piece>(), &scored);
  EXPECT_EQ(later.GetComponent<IScored>()->Score(), 40);
  EXPECT_EQ(later.GetComponent<ILabelled>(), static_cast<ILabelled*>(&scored));

  // Another object of the same types, reached through children and parents.
  Object& child = later.CreateChild("child");
  auto& other = child.AddComponent<LabelledScoredPiece>();
  other.weight = 5;
  EXPECT_EQ(child.GetComponentInParent<IScored>()->Score(), 50);
  std::vector<IScored*> all = later.GetComponentsInChildren<IScored>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Score(), 40);
  EXPECT_EQ(all[1]->Score(), 50);
  EXPECT_EQ(early.GetComponent<ILabelled>(), nullptr);
}

TEST(ComponentLookupTest, EachComponentTypeHasItsOwnIdAndAComponentGetsItOnJoining) {
  Object template_("template");
  auto& a = template_.AddComponent<Plain>();
  auto& b = template_.AddComponent<Plain>();
  auto& c = template_.AddComponent<ScoredPiece>();
  EXPECT_NE(a.TypeId(), 0u);
  EXPECT_EQ(a.TypeId(), b.TypeId());
  EXPECT_NE(a.TypeId(), c.TypeId());
  EXPECT_NE(c.TypeId(), template_.GetTransform().TypeId());
  Plain loose;
  EXPECT_EQ(loose.TypeId(), 0u) << "not on an object yet";
}

}  // namespace
