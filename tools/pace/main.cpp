// pace: plays the whole game with the self-playing child and says, for every level, how long it
// took, how long the full-screen cover stood over it (fading and holding, and fully black), and
// the longest stretch in which nothing on the screen changed (two frames whose drawing is the
// same in every quad, colour and picture), with where it happened.
//   pace [SEED [CONTENT_DIR]] [--timeline]
// CONTENT_DIR is the game's content as the program sees it (default: the built program's).
// --timeline also prints the frame at which each state, stage and screen began: with seed 1 the
// run is the one `relicyard --headless --autoplay --seed 1` plays, so `--frames` with
// `--screenshot` shows any moment of it.
#include <glm/common.hpp>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "RootScene.h"
#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/SceneGoals.h"
#include "engine/platform/FrameSignature.h"
#include "engine/render/DrawQuad.h"
#include "engine/ui/Canvas.h"
#include "modes/TransitionScene.h"
#include "shell/UIManager.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

struct Level {
  int frames = 0;
  int coveredFrames = 0;  // the cover shown, fading or holding
  int blackFrames = 0;    // the cover fully opaque
  int longestStill = 0;
  std::string longestStillAt;
  int longestStillCovered = 0;  // the longest still stretch while the cover stands
};

const TransitionScene* Cover() {
  const UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  return ui ? ui->Controller<TransitionScene>("TransitionScene") : nullptr;
}

double Seconds(int frames) { return frames * kFrameSeconds; }

// Drops what an opaque full-screen solid quad (the cover at its darkest) hides: what is seen.
void KeepSeen(engine::DrawList& quads, glm::vec2 screen) {
  for (size_t i = quads.size(); i-- > 0;) {
    const engine::DrawQuad& quad = quads[i];
    if (quad.texture || quad.color.a < 1.0f) continue;
    if (quad.clipped && (quad.clipMin.x > 0 || quad.clipMin.y > 0 || quad.clipMax.x < screen.x ||
                         quad.clipMax.y < screen.y))
      continue;
    glm::vec2 low = quad.corners[0], high = quad.corners[0];
    for (const glm::vec2& corner : quad.corners) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
    if (low.x <= 0 && low.y <= 0 && high.x >= screen.x && high.y >= screen.y) {
      quads.erase(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool timeline = std::erase(args, "--timeline") > 0;
  const unsigned long long seed = !args.empty() ? std::strtoull(args[0].c_str(), nullptr, 10) : 3;
  const std::string content = args.size() > 1 ? args[1] : RELICYARD_BUILT_CONTENT_DIR;
  bench::RootScene root(false, {}, content);
  engine::Scene& scene = root.Get().GetScene();
  auto source = std::make_unique<AutoplayInput>(scene, seed);
  source->SetQuitWhenDone(false);
  AutoplayInput* autoplay = source.get();
  root.Get().UseInput(std::move(source));
  SceneGoals goals(scene);

  std::vector<Level> levels;
  bool inLevel = false;
  bool wasPlayed = false;  // the level's stages have been reached
  engine::DrawList quads;
  engine::FrameSignature last;
  int still = 0;
  int stillCovered = 0;
  std::string stillAt;
  std::string shown;
  for (int frame = 0; frame < 60 * 60 * 20 &&
                      autoplay->GetOutcome() == AutoplayInput::Outcome::Playing; ++frame) {
    root.Step(1);
    const TransitionScene* cover = Cover();
    const bool covered = cover && cover->IsBusy();
    const std::string flow = goals.FlowState();
    if (timeline) {
      std::string now = goals.States() + "; " + goals.Stage() + "; " + goals.Screens();
      if (now != shown) std::printf("frame %d  %s\n", frame + 1, now.c_str());
      shown = std::move(now);
    }
    // A level runs from the cover that leaves the map to the end of the cover that leaves its
    // last stage.
    if (!inLevel && covered && flow == "levelscreen") {
      levels.emplace_back();
      inLevel = true;
      wasPlayed = false;
      still = 0;
    }
    if (!inLevel) continue;
    if (flow == "game") wasPlayed = true;
    Level& level = levels.back();
    ++level.frames;
    if (covered) ++level.coveredFrames;
    if (covered && cover->Alpha() >= 1.0f) ++level.blackFrames;

    quads.clear();
    engine::Canvas::BuildDrawList(scene, quads);
    KeepSeen(quads, {1920, 1080});
    engine::FrameSignature now(quads, 1920, 1080);
    if (now == last) {
      stillCovered = covered ? stillCovered + 1 : 0;
      if (stillCovered > level.longestStillCovered) level.longestStillCovered = stillCovered;
      if (still++ == 0) stillAt = goals.States() + "; " + goals.Stage();
      if (still > level.longestStill) {
        level.longestStill = still;
        level.longestStillAt = stillAt;
      }
    } else {
      still = 0;
      stillCovered = 0;
    }
    last = std::move(now);
    if (wasPlayed && flow != "game" && !covered) inLevel = false;
  }
  std::printf("%s\n", autoplay->Report().c_str());
  std::printf("level  seconds  covered  black  still-under-cover  longest-still  where\n");
  double total = 0, totalCovered = 0, totalBlack = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    const Level& level = levels[i];
    std::printf("%5zu  %7.1f  %7.1f  %5.1f  %17.2f  %13.2f  %s\n", i + 1, Seconds(level.frames),
                Seconds(level.coveredFrames), Seconds(level.blackFrames),
                Seconds(level.longestStillCovered), Seconds(level.longestStill),
                level.longestStillAt.c_str());
    total += Seconds(level.frames);
    totalCovered += Seconds(level.coveredFrames);
    totalBlack += Seconds(level.blackFrames);
  }
  std::printf("all    %7.1f  %7.1f  %5.1f\n", total, totalCovered, totalBlack);
  return autoplay->GetOutcome() == AutoplayInput::Outcome::Finished ? 0 : 1;
}
