#pragma once

// A canvas with an event system and an engine frame loop for the dirt mask: a picture made of
// plain pixels (opaque inside a clear border), shown at any size, and a finger that is held,
// moved and lifted frame by frame as the input layer reports it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFixture.h"
#include "pieces/DirtShader.h"
#include "pieces/MaskPicture.h"
#include "support/AuthoredFields.h"

namespace pieces_test {

// width × height, opaque (an earthy orange) except a clear border `border` pixels wide.
inline engine::TexturePtr BorderedPicture(int width, int height, int border) {
  auto texture = std::make_shared<engine::Texture>(width, height, "bordered");
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool inside = x >= border && y >= border && x < width - border && y < height - border;
      texture->SetPixel(x, y, inside ? engine::Color32{210, 120, 60, 255} : engine::Color32{});
    }
  }
  texture->MakeReadOnly();  // as a cached picture is
  return texture;
}

inline engine::MaterialPtr DirtMaterial(bool dust, bool rock, bool dirt) {
  auto material = std::make_shared<engine::Material>(DirtShader::kName);
  material->SetFloat("_DustFactor", dust ? 1.0f : 0.0f);
  material->SetFloat("_RockFactor", rock ? 1.0f : 0.0f);
  material->SetFloat("_DirtyFactor", dirt ? 1.0f : 0.0f);
  return material;
}

inline int64_t CountClearPixels(const engine::Texture& texture) {
  int64_t clear = 0;
  for (const engine::Color32& pixel : texture.Pixels()) clear += pixel.a == 0 ? 1 : 0;
  return clear;
}

class MaskWorld {
 public:
  // The reference canvas fitted to a screen of this size.
  explicit MaskWorld(glm::vec2 screen = {1920, 1080}) : ui(screen), app(ui.scene) {
    DirtShader::Register();
    engine::Time::Reset();
    engine::Input::Clear();
    engine::Scene::SetActive(&ui.scene);
    app.AddHook(engine::FramePhase::Input, [this] { ui.events->Process(engine::Input::Touches()); });
  }
  ~MaskWorld() {
    engine::Input::Clear();
    engine::Scene::SetActive(nullptr);
  }

  // A picture of the texture's pixels (pixelsPerUnit of them a canvas unit) shown in a
  // rectangle of `shown` canvas units at `centre`, with a mask on it (a dirt material selects
  // layer mode).
  MaskPicture& Picture(engine::TexturePtr texture, glm::vec2 shown, engine::MaterialPtr material,
                       int brushSize = 50, glm::vec2 centre = {0, 0}, float pixelsPerUnit = 1.0f) {
    engine::Image& image = ui.AddImage("Piece", centre, shown);
    image.SetSprite(engine::Sprite::WholeTexture(std::move(texture), "", pixelsPerUnit));
    MaskPicture& mask = image.GetObject().AddComponent<MaskPicture>();
    if (material) SetMaterial(mask, material);
    mask.SetBrushSize(brushSize);
    mask.Init();
    return mask;
  }

  // One engine frame with the finger (when down) at a canvas point.
  void Frame() {
    engine::Input::SetFrame(ui.fingers.Step(), false);
    app.StepHeadless();
  }
  void Press(glm::vec2 canvasPoint) { ui.fingers.Press(0, ui.Screen(canvasPoint)); }
  void MoveTo(glm::vec2 canvasPoint) { ui.fingers.MoveTo(0, ui.Screen(canvasPoint)); }
  void Lift() { ui.fingers.Lift(0); }
  // Frames until the frame counter is a multiple of ten (the share test's frames).
  void FramesToShareTest() {
    do Frame();
    while (engine::Time::FrameCount() % MaskPicture::kShareTestEveryFrames != 0);
  }

  static void SetMaterial(MaskPicture& mask, engine::MaterialPtr material) {
    testsupport::SetField(mask, "_material", std::move(material));
  }

  ui_testing::UIFixture ui;
  engine::App app;
};

}  // namespace pieces_test
