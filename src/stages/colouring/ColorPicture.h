#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventHandlers.h"
#include "shell/TouchControlData.h"
#include "stages/colouring/EBrushStyle.h"
#include "stages/colouring/PaintingHistory.h"

class CulturalRelic;

namespace engine {
class Image;
}

// The paintable picture of the colouring screen, on a UI image. It paints a writable copy of
// the image's page (the painting) that its colouring material draws over the page as the layer
// "_ColorTex". The finger's path is painted as one line from frame to frame, so a fast finger
// leaves no gaps; a finger that holds still writes nothing more. There is nothing to paint until
// Init has made the painting.
class ColorPicture : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
 public:
  static constexpr const char* kTypeName = "ColorPicture";
  static void Describe(engine::TypeBuilder<ColorPicture>& type) {
    type.Field("_material", &ColorPicture::_material);
  }

  // Makes the painting from what the image shows (the relic is not read), and starts with no
  // colour and the small brush.
  void Init(CulturalRelic* culturalRelic);
  // Wipes the painting back to the page; colour and brush stay.
  void ReInit();
  // Paints along the finger while a finger is on the picture and a colour is chosen.
  void OnUpdate();
  // Takes back the last stroke (or wipe); false when there is nothing to take back.
  bool Undo();

  void SetCurrentColor(const engine::Color& color) { _currentColor = color; }
  const engine::Color& CurrentColor() const { return _currentColor; }
  EBrushStyle ChangeBrushStyle();
  EBrushStyle BrushStyle() const { return _brushStyle; }
  void BrushStyle(EBrushStyle style);
  // The brush's radius in canvas units of the page's native size.
  void SetBrushSize(float size) { _brushSize = size; }
  float BrushSize() const { return _brushSize; }

  // The painting (null before Init) and the page it was copied from.
  const engine::Texture* Painting() const { return _textureNew.get(); }
  const engine::Texture* Page() const { return _textureOld.get(); }
  // The picture as it is drawn: the painting laid over the page. Null before Init.
  std::unique_ptr<engine::Texture> Composed() const;
  // The material the image draws with: one copy of _material, made once and kept.
  const engine::MaterialPtr& OwnMaterial() const { return _ownMaterial; }
  bool CanUndo() const { return _textureNew && _history.CanUndo(); }
  // A finger is painting a stroke now.
  bool IsStroking() const { return _stroking; }
  // Strokes begun since the painting was made.
  int StrokeCount() const { return _strokeCount; }
  // Where a screen point lands in the painting, in pixels from its top-left; false outside the
  // canvas or before Init.
  bool ScreenToPainting(glm::vec2 screenPoint, glm::vec2& pixel) const;
  // The painting pixel at (x, y) from the top-left, in screen pixels (bottom-left origin).
  glm::vec2 PaintingToScreen(glm::vec2 pixel) const;

  void OnPointerDown(engine::PointerEventData&) override { _isPointerEnter = true; }
  void OnPointerEnter(engine::PointerEventData&) override { _isPointerEnter = true; }
  void OnPointerUp(engine::PointerEventData&) override {
    _lifted = _isPointerEnter;
    _isPointerEnter = false;
  }
  void OnPointerExit(engine::PointerEventData&) override { _isPointerEnter = false; }
  bool IsPointerEnter() const { return _isPointerEnter; }
  // The screen is going away: no finger is on the picture any more.
  void ReleasePointer() {
    _isPointerEnter = false;
    _lifted = false;
    EndStroke();
  }

 private:
  void EndStroke();
  void RefreshSize();

  engine::MaterialPtr _material;
  engine::MaterialPtr _ownMaterial;
  EBrushStyle _brushStyle = EBrushStyle::Unknown;
  engine::TexturePtr _textureOld;
  engine::TexturePtr _textureNew;
  engine::Color _currentColor = engine::Color::Clear();
  bool _isPointerEnter = false;
  float _brushSize = -1.0f;
  float _textureWidth = -1.0f;
  float _textureHeight = -1.0f;
  float _pixelsPerUnit = 1.0f;  // the page's: the brush is sized in canvas units

  TouchList _touches;  // kept between frames: no allocation a frame
  PaintingHistory _history;
  // The brush's last place in this stroke, and what it painted there.
  bool _hasLast = false;
  bool _stroking = false;
  bool _lifted = false;  // the finger came up on the picture this frame
  glm::vec2 _last{0, 0};
  engine::Color32 _lastColor;
  float _lastSize = 0;
  int _strokeCount = 0;
};
