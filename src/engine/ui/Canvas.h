#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/DrawQuad.h"
#include "engine/ui/UICamera.h"

namespace engine {

class Scene;
class RectTransform;

// The root of a tree of UI elements, or a canvas nested in one. A root canvas is laid out
// over the screen (through a CanvasScaler on its object when there is one, else one unit per
// pixel) and sees its elements through its UICamera. A nested canvas that overrides sorting
// draws its subtree by its own layer and order among all canvases; one that does not is drawn
// as part of its parent.
class Canvas : public Component {
 public:
  static constexpr const char* kTypeName = "Canvas";
  static void Describe(TypeBuilder<Canvas>& type) {
    type.Field("_overrideSorting", &Canvas::_overrideSorting)
        .Field("_sortingLayerName", &Canvas::_sortingLayerName)
        .Field("_sortingOrder", &Canvas::_sortingOrder);
  }

  // The screen every root canvas is fitted to, in pixels. The frame loop sets it from the
  // drawing surface; it starts at 1920 x 1080.
  static glm::vec2 ScreenSize();
  static void SetScreenSize(const glm::vec2& pixels);

  bool IsRootCanvas() const;
  // The outermost canvas above (or at) this one.
  Canvas& RootCanvas();
  // The canvas whose layer and order this canvas's elements are drawn by.
  const Canvas& SortingCanvas() const;

  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value) { _overrideSorting = value; }
  const std::string& SortingLayerName() const { return _sortingLayerName; }
  void SetSortingLayerName(std::string name);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  int SortingLayerValue() const;

  // Screen pixels per canvas unit, and the screen rectangle the root canvas covers.
  float ScaleFactor();
  Rect PixelRect();
  // How the root canvas above this one is seen on the screen.
  UICamera Camera();
  // Sizes a root canvas's rectangle for the current screen; nested canvases keep theirs.
  // Touches nothing when the rectangle already has that size.
  void RefreshLayout();

  // Every quad of this scene's canvases for this frame, in drawing order.
  static void BuildDrawList(const Scene& scene, DrawList& out);

 protected:
  void Awake() override;

 private:
  bool LayoutIsCurrent(const RectTransform& rect) const;

  bool _overrideSorting = false;
  std::string _sortingLayerName = "Default";
  int _sortingOrder = 0;
};

}  // namespace engine
