/*
 * Lays root canvases over one shared screen size and flattens a scene's UI into screen-space
 * quads. Layer, scale and camera questions are answered by walking up the object tree to the
 * canvas that decides them. For drawing, the scene is collected into sorted batches, searched from
 * the top for an element that hides everything below, then emitted from there upwards. Camera lays
 * the root out again before reading its matrix, so a new screen size needs no notification here.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasBatches.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SortingLayer.h"

namespace engine {
namespace {
glm::vec2 g_screenSize{1920.0f, 1080.0f};
}

glm::vec2 Canvas::ScreenSize() { return g_screenSize; }

void Canvas::SetScreenSize(const glm::vec2& pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) {
    Log::Warning("UI: ignoring a screen size without area");
    return;
  }
  g_screenSize = pixels;
}

bool Canvas::IsRootCanvas() const {
  Object* parent = GetObject().Parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (Object* object = GetObject().Parent(); object; object = object->Parent()) {
    if (Canvas* canvas = object->GetComponent<Canvas>()) root = canvas;
  }
  return *root;
}

// Climbs until a root or an overriding canvas is reached. The parent needs no null check, because
// a canvas that is not a root has another canvas above it.
const Canvas& Canvas::SortingCanvas() const {
  const Canvas* canvas = this;
  while (!canvas->IsRootCanvas() && !canvas->_overrideSorting) {
    canvas = canvas->GetObject().Parent()->GetComponentInParent<Canvas>();
  }
  return *canvas;
}

void Canvas::SetSortingLayerName(std::string name) {
  if (!SortingLayer::Exists(name)) {
    Log::Warning("UI: no sorting layer named \"" + name + "\"; drawing on \"Default\"",
                 &GetObject());
  }
  // An unknown name is stored all the same, after the warning, so SortingLayerName returns it
  // unchanged.
  _sortingLayerName = std::move(name);
}

int Canvas::SortingLayerValue() const { return SortingLayer::ValueOf(_sortingLayerName); }

float Canvas::ScaleFactor() {
  Canvas& root = RootCanvas();
  // Only a scaler on the root's own object counts; one on a nested canvas has no effect on the
  // scale.
  const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor(g_screenSize) : 1.0f;
}

Rect Canvas::PixelRect() {
  Canvas& root = RootCanvas();
  const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
  if (!scaler) return {0, 0, g_screenSize.x, g_screenSize.y};
  float scale = scaler->ScaleFactor(g_screenSize);
  // With a 1920 x 1080 reference on a 2400 x 1080 screen the scale is min(1.25, 1) = 1, so the
  // size stays 1920 x 1080 and min becomes (240, 0), leaving a 240 pixel bar at each side.
  glm::vec2 size = scaler->ReferenceResolution() * scale;
  glm::vec2 min = (g_screenSize - size) * 0.5f;
  return {min.x, min.y, size.x, size.y};
}

bool Canvas::LayoutIsCurrent(const RectTransform& rect) const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  glm::vec2 centre(0.5f);
  // These must be the same values RefreshLayout writes; if the two differ, the layout is set again
  // on each call.
  return rect.AnchorMin() == centre && rect.AnchorMax() == centre && rect.Pivot() == centre &&
         rect.SizeDelta() == (scaler ? scaler->ReferenceResolution() : g_screenSize);
}

void Canvas::RefreshLayout() {
  if (!IsRootCanvas()) return;
  auto* rect = RectTransform::Of(GetObject().GetTransform());
  if (!rect || LayoutIsCurrent(*rect)) return;
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(scaler ? scaler->ReferenceResolution() : g_screenSize);
}

UICamera Canvas::Camera() {
  // Laid out again only when the screen or the reference resolution no longer match.
  Canvas& root = RootCanvas();
  root.RefreshLayout();
  return UICamera(root.GetTransform().LocalToWorldMatrix(), root.ScaleFactor(), root.PixelRect());
}

void Canvas::Awake() { RefreshLayout(); }

void Canvas::BuildDrawList(const Scene& scene, DrawList& out) {
  // Kept from frame to frame, so building a frame's list allocates nothing once they have grown.
  static CanvasBatches batches;
  static std::vector<UIQuad> quads;
  batches.Collect(scene);
  // The topmost element that hides the whole screen: what lies under it is neither drawn nor
  // are its pictures made (the road map under the title, a stage under a full-screen panel).
  size_t firstBatch = 0, firstItem = 0;
  const glm::vec2 screen = ScreenSize();
  bool covered = false;
  // Testing index before decrementing it lets the unsigned counter stop at zero without wrapping.
  // If nothing covers the screen, both start positions stay 0 and everything is considered.
  for (size_t index = batches.Count(); index-- > 0 && !covered;) {
    const CanvasBatch& batch = batches[index];
    for (size_t item = batch.items.size(); item-- > 0 && !covered;) {
      const ClipRect& clip = batch.items[item].clip;
      // A clip smaller than the screen (a scroll area's mask) leaves the rest uncovered.
      if (clip.active && (clip.min.x > 0 || clip.min.y > 0 || clip.max.x < screen.x ||
                          clip.max.y < screen.y)) {
        continue;
      }
      covered = batch.items[item].graphic->CoversScreen(batch.camera, screen);
      if (covered) {
        firstBatch = index;
        firstItem = item;
      }
    }
  }
  for (size_t index = firstBatch; index < batches.Count(); ++index) {
    const CanvasBatch& batch = batches[index];
    // Only the first batch starts partway, at the covering element itself; later batches are drawn
    // whole.
    for (size_t item = index == firstBatch ? firstItem : 0; item < batch.items.size(); ++item) {
      const CanvasItem& entry = batch.items[item];
      Graphic& graphic = *entry.graphic;
      // Asked before BuildQuads, since building is what would make the picture.
      if (graphic.WaitsOffScreen(batch.camera, screen)) continue;
      // BuildQuads appends, so the previous element's quads have to go first.
      quads.clear();
      graphic.BuildQuads(quads);
      if (quads.empty()) continue;
      const glm::mat4& toWorld = graphic.GetTransform().LocalToWorldMatrix();
      Color color = graphic.DrawColor();
      for (const UIQuad& quad : quads) {
        DrawQuad& drawn = out.emplace_back();
        for (int i = 0; i < 4; ++i) {
          glm::vec3 world = glm::vec3(toWorld * glm::vec4(quad.corners[i], 0.0f, 1.0f));
          drawn.corners[i] = batch.camera.WorldToScreenPoint(world);
        }
        drawn.uv = quad.uv;
        drawn.texture = quad.texture;
        drawn.color = color * quad.color;
        drawn.material = graphic.GetMaterial().get();
        drawn.clipped = entry.clip.active;
        drawn.clipMin = entry.clip.min;
        drawn.clipMax = entry.clip.max;
      }
    }
  }
}

}  // namespace engine
