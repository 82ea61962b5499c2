/*
 * Checks a board's text and its place behind or in front by calling its methods by hand, without a
 * frame loop. Init comes first in each test; ChangeState brings the board forward, and Hide
 * followed by OnUpdate sends it back. The place is read from the sorting order of the canvas on
 * the same object, and NeedShow has to agree with it.
 */
#include "pieces/IntroduceBoard.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/AuthoredFields.h"

namespace {

struct Board {
  engine::Scene scene;
  engine::Object& object = scene.CreateObject("Board", engine::TransformKind::Rect);
  engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
  IntroduceBoard& board = object.AddComponent<IntroduceBoard>();
  engine::Text& label =
      object.CreateChild("Text", engine::TransformKind::Rect)
          .CreateChild("Label", engine::TransformKind::Rect)
          .AddComponent<engine::Text>();

  Board() {
    engine::Scene::SetActive(&scene);
    // The field points at the "Text" object, while the text component sits on its child "Label",
    // so Init has to look below the object it is given.
    testsupport::SetField(board, "_text", engine::Ref<engine::Object>(object.Find("Text")));
  }
  // The active scene is cleared before the scene member is destroyed, so no pointer to it stays
  // behind.
  ~Board() { engine::Scene::SetActive(nullptr); }
};

TEST(IntroduceBoard, InitShowsTheTextAndWaitsBehind) {
  Board world;
  // Switched off first, so that the ActiveSelf check proves Init switches it on.
  world.object.SetActive(false);
  world.board.Init("A bronze bell that rang in tunes.");
  EXPECT_EQ(world.label.GetText(), "A bronze bell that rang in tunes.");
  EXPECT_TRUE(world.object.ActiveSelf());
  EXPECT_TRUE(world.canvas.OverrideSorting());
  EXPECT_EQ(world.canvas.SortingOrder(), IntroduceBoard::kBehindOrder);
  EXPECT_FALSE(world.board.NeedShow());
}

// Brought forward before its first update, the board stays in front: the update only sends a
// board that was never placed behind.
TEST(IntroduceBoard, BroughtForwardItStaysInFrontThroughUpdatesAndRepeatedRequests) {
  Board world;
  world.board.Init("text");
  world.board.ChangeState();
  world.board.OnUpdate();
  world.board.ChangeState();
  world.board.OnUpdate();
  EXPECT_TRUE(world.board.NeedShow());
  EXPECT_EQ(world.canvas.SortingOrder(), IntroduceBoard::kInFrontOrder);
  EXPECT_EQ(world.board.ShowStep(), IntroduceBoard::EShowStep::ReadyToShow);

  world.board.Hide();
  world.board.OnUpdate();
  EXPECT_FALSE(world.board.NeedShow());
  EXPECT_EQ(world.canvas.SortingOrder(), IntroduceBoard::kBehindOrder);
  // Once hidden, the board can be brought forward again without another Init.
  world.board.ChangeState();
  EXPECT_EQ(world.canvas.SortingOrder(), IntroduceBoard::kInFrontOrder);
}

}  // namespace
