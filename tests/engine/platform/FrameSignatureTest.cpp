// A window skips a frame only when nothing it would draw has changed.
#include "engine/platform/FrameSignature.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Material.h"

namespace {

using engine::DrawList;
using engine::FrameSignature;

// Two quads over the same picture, the second with a material. "dirt" is reached through that
// material alone, so it tests whether a signature looks past the quad itself.
struct Frame {
  std::shared_ptr<engine::Texture> picture = std::make_shared<engine::Texture>(4, 4, "picture");
  std::shared_ptr<engine::Texture> dirt = std::make_shared<engine::Texture>(4, 4, "dirt");
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("UI/Default");
  // The quads hold raw pointers from get(), so the shared pointers above must live as long as this
  // list.
  DrawList quads;

  Frame() {
    material->SetTexture("_DirtTex", dirt);
    engine::DrawQuad quad;
    quad.corners = {glm::vec2(0, 0), glm::vec2(0, 10), glm::vec2(10, 10), glm::vec2(10, 0)};
    quad.texture = picture.get();
    quads.push_back(quad);
    quad.material = material.get();
    quads.push_back(quad);
  }
  FrameSignature Signature(int width = 1920, int height = 1080) const {
    return FrameSignature(quads, width, height);
  }
};

TEST(FrameSignature, TheSameFrameMatchesAndOtherPicturesDoNot) {
  Frame frame;
  EXPECT_EQ(frame.Signature(), frame.Signature());
  // Its textures have equal size and name but are other objects, so it is which texture a quad
  // uses that counts, not how alike they look.
  Frame lookalike;  // the same quads over pictures of its own
  EXPECT_FALSE(lookalike.Signature() == frame.Signature());
}

TEST(FrameSignature, AnyChangeThatShowsMakesItDiffer) {
  struct Case {
    const char* name;
    std::function<void(Frame&)> change;
  };
  const Case cases[] = {
      {"a quad moved", [](Frame& f) { f.quads[0].corners[2].x += 0.5f; }},
      {"a colour faded", [](Frame& f) { f.quads[1].color.a = 0.5f; }},
      {"another part of the picture", [](Frame& f) { f.quads[0].uv[0].y = 0.5f; }},
      {"a clip set", [](Frame& f) { f.quads[0].clipped = true; }},
      {"a picture's pixels",
       [](Frame& f) {
         // The quad still points to the same texture, so comparing pointers would miss this
         // change.
         f.picture->SetPixel(1, 1, {255, 0, 0, 255});
       }},
      {"a material property", [](Frame& f) { f.material->SetFloat("_DustFactor", 0.5f); }},
      {"a material texture's pixels",
       [](Frame& f) {
         // Two steps away from the quad, through its material to the texture, and it must still
         // count.
         f.dirt->SetPixel(0, 0, {0, 0, 0, 0});
       }},
      {"a quad more", [](Frame& f) { f.quads.push_back(f.quads[0]); }},
      {"the order of quads", [](Frame& f) { std::swap(f.quads[0], f.quads[1]); }},
  };
  for (const Case& c : cases) {
    Frame frame;
    // Both signatures come from one frame. Two frames would differ by their textures alone, and
    // every row would pass without its change.
    const FrameSignature before = frame.Signature();
    c.change(frame);
    EXPECT_FALSE(frame.Signature() == before) << c.name;
  }
  Frame frame;
  // The same quads at another window size need drawing again.
  EXPECT_FALSE(frame.Signature(1280, 720) == frame.Signature()) << "the window's size";
}

}  // namespace
