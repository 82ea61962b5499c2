// pace: plays the whole game with the self-playing child and says, for every level, how long it
// took, how long the full-screen cover stood over it (fading and holding, and fully black), and
// the longest stretch in which nothing on the screen changed (two frames whose drawing is the
// same in every quad, colour and picture), with where it happened.
//   pace [SEED [CONTENT_DIR]] [--timeline] [--targets]
// CONTENT_DIR is the game's content as the program sees it (default: the built program's).
// --timeline also prints the frame at which each state, stage and screen began: with seed 1 the
// run is the one `relicyard --headless --autoplay --seed 1` plays, so `--frames` with
// `--screenshot` shows any moment of it.
// --targets also lists every object the child was asked to touch, on which screen, with the size
// it is seen at (the box of its picture's opaque pixels) and the size it is hit in (its
// rectangle), in canvas units: measured when first asked for in each level, the smallest over the
// levels, with the level it was in.
#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "RootScene.h"
#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/SceneGoals.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/FrameSignature.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/render/DrawQuad.h"
#include "engine/ui/Canvas.h"
#include "modes/BackButton.h"
#include "modes/TransitionScene.h"
#include "shell/ITouchGoals.h"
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

struct TargetSize {
  std::string screen;
  std::string kind;
  glm::vec2 seen{0};
  glm::vec2 hit{0};
  size_t level = 0;  // the level it was measured in (0: before the first)
};

// The smaller side of what is seen, then of what is hit: which of two measures is the worse.
bool Smaller(const TargetSize& a, const TargetSize& b) {
  const float aSeen = std::min(a.seen.x, a.seen.y), bSeen = std::min(b.seen.x, b.seen.y);
  if (aSeen != bSeen) return aSeen < bSeen;
  return std::min(a.hit.x, a.hit.y) < std::min(b.hit.x, b.hit.y);
}

// The object's name under the nearest screen or stage host, without the copies' "(Clone)".
std::string TargetName(const engine::Object& object, std::string* screen) {
  std::string name;
  for (const engine::Object* at = &object; at; at = at->Parent()) {
    std::string part = at->Name();
    if (auto clone = part.find("(Clone)"); clone != std::string::npos) part.erase(clone);
    if (at->GetComponent<UIController>()) {
      *screen = part;
      return name;
    }
    name = name.empty() ? part : part + "/" + name;
  }
  return name;
}

// The box of the world corners of a rectangle, extended into box (x0, y0, x1, y1).
void Extend(const engine::RectTransform& rect, glm::vec4& box) {
  for (const glm::vec3& corner : rect.GetWorldCorners()) {
    box = {std::min(box.x, corner.x), std::min(box.y, corner.y), std::max(box.z, corner.x),
           std::max(box.w, corner.y)};
  }
}

// The box of an image's opaque pixels in the world, extended into box; its whole rectangle when
// it shows no picture.
void ExtendSeen(const engine::Image& image, glm::vec4& box) {
  const auto* rect = engine::RectTransform::Of(image.GetObject().GetTransform());
  if (!rect) return;
  const engine::Sprite* sprite = image.GetSprite().get();
  const engine::TexturePtr* texture = sprite ? &sprite->EnsureTexture() : nullptr;
  if (!texture || !*texture || sprite->rect.width <= 0 || sprite->rect.height <= 0) {
    Extend(*rect, box);
    return;
  }
  int x0 = sprite->rect.width, y0 = sprite->rect.height, x1 = -1, y1 = -1;
  for (int y = 0; y < sprite->rect.height; ++y)
    for (int x = 0; x < sprite->rect.width; ++x)
      if ((*texture)->GetPixel(sprite->rect.x + x, sprite->rect.y + y).a > 128) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return;
  // Where the picture lies in the rectangle (fitted when it keeps its aspect), y up.
  const auto corners = rect->GetWorldCorners();
  glm::vec2 low(corners[0]), size = glm::vec2(corners[2]) - glm::vec2(corners[0]);
  const glm::vec2 native = sprite->NativeSize();
  if (image.PreserveAspect()) {
    const float scale = std::min(size.x / native.x, size.y / native.y);
    low += (size - native * scale) * 0.5f;
    size = native * scale;
  }
  const glm::vec2 unit = size / native;
  box = {std::min(box.x, low.x + x0 * unit.x), std::min(box.y, low.y + (native.y - y1 - 1) * unit.y),
         std::max(box.z, low.x + (x1 + 1) * unit.x), std::max(box.w, low.y + (native.y - y0) * unit.y)};
}

// What a finger can hit of an object (its own and its children's ray-cast images, as the ray
// cast reaches them) and what is seen of those images.
void Measure(const engine::Object& object, glm::vec4& hit, glm::vec4& seen) {
  if (!object.ActiveSelf()) return;
  if (const auto* image = object.GetComponent<engine::Image>(); image && image->Enabled() &&
                                                              image->RaycastTarget()) {
    if (const auto* rect = engine::RectTransform::Of(object.GetTransform())) Extend(*rect, hit);
    ExtendSeen(*image, seen);
  }
  for (const auto& child : object.Children()) Measure(*child, hit, seen);
}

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
  const bool targets = std::erase(args, "--targets") > 0;
  std::map<std::string, TargetSize> sizes;
  std::set<std::string> measuredInLevel;
  std::mt19937_64 random(1);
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
    // What the child is asked to touch, and every way back shown (never asked for, always there
    // to be touched): the back buttons, and the way out a screen offers a child done with it (the
    // museum's back to the map, which the child is asked for only once nothing is left to move).
    std::vector<std::pair<const engine::Object*, std::string>> asked;
    if (SceneGoals::Found found; targets && goals.Next(&found, 0, random) && found.goal.expected) {
      asked.emplace_back(found.goal.expected, found.goal.kind == TouchGoal::Kind::Tap    ? "tap"
                                              : found.goal.kind == TouchGoal::Kind::Hold ? "hold"
                                                                                         : "stroke");
    }
    if (targets && frame % 30 == 0 && !covered) {
      for (const BackButton* back : scene.FindObjectsOfType<BackButton>())
        if (back->GetObject().ActiveInHierarchy()) asked.emplace_back(&back->GetObject(), "tap (back)");
      for (const engine::Component* shown : scene.FindObjectsOfType<engine::Component>()) {
        const auto* screen = dynamic_cast<const ITouchGoals*>(shown);
        if (TouchGoal way; screen && screen->LeaveTouchGoal(way) && way.expected &&
                           way.pointCount > 0 && goals.RayHits(way.points[0], *way.expected))
          asked.emplace_back(way.expected, "tap (back)");
      }
    }
    for (const auto& [objectAsked, kind] : asked) {
      const engine::Object& object = *objectAsked;
      std::string screen;
      const std::string name = TargetName(object, &screen);
      // Measured when first asked for in each level (a cover being rubbed away shrinks
      // afterwards), and the smallest of the levels kept: a dig slot shows another relic's
      // pieces in every level.
      const std::string key = screen + " " + name;
      if (!measuredInLevel.insert(key).second) continue;
      TargetSize size;
      size.screen = screen;
      size.kind = kind;
      size.level = levels.size();
      glm::vec4 hit(1e9f, 1e9f, -1e9f, -1e9f), seen = hit;
      Measure(object, hit, seen);
      size.hit = glm::max(glm::vec2(hit.z - hit.x, hit.w - hit.y), glm::vec2(0));
      size.seen = glm::max(glm::vec2(seen.z - seen.x, seen.w - seen.y), glm::vec2(0));
      if (auto [at, added] = sizes.try_emplace(key, size); !added && Smaller(size, at->second))
        at->second = size;
    }
    if (timeline) {
      std::string now = goals.States() + "; " + goals.Stage() + "; " + goals.Screens();
      if (now != shown) std::printf("frame %d  %s\n", frame + 1, now.c_str());
      shown = std::move(now);
    }
    // A level runs from the cover that leaves the map to the end of the cover that leaves its
    // last stage.
    if (!inLevel && covered && flow == "levelscreen") {
      levels.emplace_back();
      measuredInLevel.clear();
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
  if (targets) {
    std::printf("\n| Screen | Target | Touch | Seen (w x h) | Hit (w x h) | Level |\n"
                "|---|---|---|---|---|---|\n");
    for (const auto& [key, size] : sizes) {
      std::printf("| %s | %s | %s | %.0f x %.0f | %.0f x %.0f | %zu |\n", size.screen.c_str(),
                  key.substr(size.screen.size() + 1).c_str(), size.kind.c_str(), size.seen.x,
                  size.seen.y, size.hit.x, size.hit.y, size.level);
    }
  }
  return autoplay->GetOutcome() == AutoplayInput::Outcome::Finished ? 0 : 1;
}
