/*
 * Turns finger movement into a limited local position for the panel. SetScene takes the panel and
 * works out its travel once, so a later change of panel or screen size needs another call. A press
 * stores the gap between panel and finger, and drags add it back until the finger lifts.
 */
#include "pieces/DragableScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/MonoSingleton.h"
#include "shell/UIManager.h"

void DragableScene::Init() { _tranform = engine::RectTransform::Of(GetTransform()); }

void DragableScene::SetScene(engine::Object* scene) {
  if (!scene) return;
  engine::RectTransform* panel = engine::RectTransform::Of(scene->GetTransform());
  if (!panel) return;
  if (!_tranform) Init();
  _sceneTransform = panel;
  if (_tranform) scene->SetParent(&_tranform->GetObject(), true);
  // At scale 1 the rectangle's size is also its size in this area's units, which the limits below
  // rely on.
  panel->SetLocalScale({1, 1, 1});
  panel->SetLocalPosition({0, 0, 0});
  _scene = scene;

  const glm::vec2 size = panel->GetRect().Size();
  const glm::vec2 reference = Tessel::MonoSingleton<UIManager>::Exist()
                                  ? Tessel::MonoSingleton<UIManager>::Instance()->ReferenceSize()
                                  : glm::vec2{1920, 1080};
  // A 2400x1400 panel against 1920x1080 gives x from -240 to 240 and y from -160 to 160.
  _max = size * 0.5f - reference * 0.5f;
  _min = reference * 0.5f - size * 0.5f;
  const glm::vec2 screen = engine::Canvas::ScreenSize();
  if (screen.y > 0 && std::abs(screen.x / screen.y - 1.3333334f) <= 0.001f) {
    // With a y limit of 160 this gives a maximum of -20 and a minimum of 20; Limit then holds y at
    // 0.
    _max.y -= kNarrowScreenAllowance;
    _min.y += kNarrowScreenAllowance;
  }
}

float DragableScene::Limit(float value, float low, float high) {
  // A panel smaller than the screen on an axis cannot be dragged along it: it stays centred.
  if (low > high) return (low + high) * 0.5f;
  return std::clamp(value, low, high);
}

bool DragableScene::LocalPoint(const engine::PointerEventData& event, glm::vec2* local) const {
  if (!_tranform) return false;
  return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *_tranform, event.position, event.Camera(), local);
}

void DragableScene::OnPointerDown(engine::PointerEventData& event) {
  _pointerDown = true;
  glm::vec2 local;
  if (!_sceneTransform || !LocalPoint(event, &local)) return;
  const glm::vec3 at = _sceneTransform->LocalPosition();
  // Panel at x 100, finger at 30: the stored 70 keeps the panel from jumping to the finger.
  _offset = glm::vec2{at.x, at.y} - local;
}

void DragableScene::OnPointerUp(engine::PointerEventData&) {
  _pointerDown = false;
  _offset = {0, 0};
}

void DragableScene::OnDrag(engine::PointerEventData& event) {
  glm::vec2 local;
  if (!_pointerDown || !_sceneTransform || !LocalPoint(event, &local)) return;
  const glm::vec2 at = _offset + local;
  _sceneTransform->SetLocalPosition({Limit(at.x, _min.x, _max.x), Limit(at.y, _min.y, _max.y), 0});
}

void DragableScene::OnEndDrag(engine::PointerEventData&) { _offset = {0, 0}; }
