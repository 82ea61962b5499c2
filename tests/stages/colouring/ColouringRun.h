#pragma once

// The colouring demo scene played headless through real touches: a room with the easel and the
// wall of frames (standing in for the museum's), and the colouring screen from its prefab.
#include <cmath>
#include <string>

#include "e2e/RootSceneRun.h"
#include "engine/assets/AssetCache.h"
#include "engine/ui/Canvas.h"
#include "modes/CulturalRelic.h"
#include "modes/CulturalRelicCenter.h"
#include "persistence/User.h"
#include "stages/colouring/Brush.h"
#include "stages/colouring/ColorGamePlayScene.h"
#include "stages/colouring/ColorPicture.h"
#include "stages/colouring/ColouringEasel.h"
#include "stages/colouring/PaintingWall.h"
#include "shell/UIManager.h"

namespace colouring_test {

class ColouringRun : public e2e::RootSceneRun {
 protected:
  static constexpr const char* kRoom = "DemoRoom";
  static constexpr const char* kScreen = "ColorGamePlayScene";

  ColouringRun() { sceneFile = "scenes/colouring-demo.scene.json"; }

  void SetUp() override {
    // Every run starts with its pictures not made yet, whatever ran before it.
    engine::UnloadUnusedAssets();
    e2e::RootSceneRun::SetUp();
    Frames(2);
  }

  UIManager& UI() { return *scene->FindObjectOfType<UIManager>(); }
  ColorGamePlayScene& Screen() { return *scene->FindObjectOfType<ColorGamePlayScene>(true); }
  ColorPicture& Picture() { return *Screen().Picture(); }
  PaintingWall& Wall() { return *scene->FindObjectOfType<PaintingWall>(true); }
  User& Player() { return *GamePlayStatics::CurrentUser(); }

  // The easel tapped, and the screen given a frame to show.
  void OpenFromEasel() {
    Tap("Canvas/DemoRoom/Easel");
    ASSERT_TRUE(Screen().IsOpen());
  }

  // A swatch tapped: the nth (from 1) of the screen's swatches.
  void TapSwatch(int n) { Tap("Canvas/ColorGamePlayScene/Swatches/Swatch" + std::to_string(n)); }
  void TapButton(const std::string& name) { Tap("Canvas/ColorGamePlayScene/Buttons/" + name); }

  // The finger put down at painting pixel `at`, held still for some frames, and lifted.
  void HoldOnPainting(glm::vec2 at, float seconds = 0.2f) {
    TouchGoal goal;
    goal.kind = TouchGoal::Kind::Hold;
    goal.holdSeconds = seconds;
    goal.Add(Picture().PaintingToScreen(at));
    Play(goal);
  }

  // The finger drawn through painting pixels, a leg every `legSeconds`.
  void StrokeOnPainting(std::initializer_list<glm::vec2> points, float legSeconds = 0.2f) {
    TouchGoal goal;
    goal.kind = TouchGoal::Kind::Stroke;
    goal.holdSeconds = legSeconds;
    for (glm::vec2 point : points) goal.Add(Picture().PaintingToScreen(point));
    Play(goal);
  }

  // Painting pixels of exactly this colour.
  int CountColour(engine::Color colour) {
    const engine::Color32 wanted = engine::Color32::From(colour);
    int count = 0;
    for (engine::Color32 pixel : Picture().Painting()->Pixels()) count += pixel == wanted;
    return count;
  }
  bool PaintedAt(glm::vec2 at, engine::Color colour) {
    return Picture().Painting()->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)) ==
           engine::Color32::From(colour);
  }
  engine::Color SwatchColour(int n) { return Screen().Brushes()[static_cast<size_t>(n - 1)]->Color(); }
  // The middle of the painting, where every page has paper.
  glm::vec2 Middle() {
    return {Picture().Painting()->Width() * 0.5f, Picture().Painting()->Height() * 0.5f};
  }
};

}  // namespace colouring_test
