#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/render/ColorTarget.h"
#include "engine/core/RectTransform.h"

namespace engine {

class UICamera;

// One quad of an element in the element's own rectangle space (the pivot is the origin),
// corners bottom-left, top-left, top-right, bottom-right; uv as DrawQuad has them. The quad's
// colour multiplies the graphic's (a skeleton slot's tint, a particle's colour).
struct UIQuad {
  std::array<glm::vec2, 4> corners;
  std::array<glm::vec2, 4> uv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};
  const Texture* texture = nullptr;
  Color color = Color::White();

  static UIQuad Of(const Rect& rect) {
    UIQuad quad;
    quad.corners = {glm::vec2(rect.x, rect.y), glm::vec2(rect.x, rect.y + rect.height),
                    glm::vec2(rect.x + rect.width, rect.y + rect.height),
                    glm::vec2(rect.x + rect.width, rect.y)};
    return quad;
  }
};

// Something a canvas draws in its element's rectangle: a colour, a material, and whether a
// touch on it stops there (raycast target). This base draws its rectangle in its colour.
// Tweens of colour and alpha (Tweens::Color, Tweens::Fade) drive its colour.
class Graphic : public Component, public ColorTarget {
 public:
  static constexpr const char* kTypeName = "Graphic";
  static void Describe(TypeBuilder<Graphic>& type) {
    type.Field("_color", &Graphic::_color)
        .Field("_raycastTarget", &Graphic::_raycastTarget)
        .Field("_material", &Graphic::_material);
  }

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  // A tint that buttons lay over the colour to show their state; the colour itself is left
  // to the game.
  const Color& StateTint() const { return _stateTint; }
  void SetStateTint(const Color& tint) { _stateTint = tint; }
  Color DrawColor() const { return _color * _stateTint; }

  glm::vec4 TweenColor() const override { return {_color.r, _color.g, _color.b, _color.a}; }
  void SetTweenColor(const glm::vec4& color) override { _color = {color.r, color.g, color.b, color.a}; }

  // The element's rectangle, or null when its object was made without one.
  RectTransform* GetRectTransform() const;

  // The quads of this element, appended in drawing order.
  virtual void BuildQuads(std::vector<UIQuad>& out);
  // Whether a touch at this screen point lands on the element's rectangle.
  virtual bool HitTest(const glm::vec2& screenPoint, const UICamera& camera) const;
  // Whether this element alone hides the whole screen (of the given size in pixels), so that
  // nothing drawn before it needs drawing, nor its pictures making. Only an opaque picture
  // drawn straight over the screen does.
  virtual bool CoversScreen(const UICamera&, const glm::vec2&) { return false; }
  // Whether it lies wholly off the screen with a picture not made yet, so that building it (and
  // making the picture) waits until it comes into view: a scrolling strip's far panels cost
  // nothing until then. Only a picture answers; everything else is built.
  virtual bool WaitsOffScreen(const UICamera&, const glm::vec2&) { return false; }

 private:
  Color _color = Color::White();
  bool _raycastTarget = true;
  std::shared_ptr<Material> _material;
  Color _stateTint = Color::White();
};

}  // namespace engine
