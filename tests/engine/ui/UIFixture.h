#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"

namespace ui_testing {

inline engine::RectTransform& RectOf(engine::Object& object) {
  return static_cast<engine::RectTransform&>(object.GetTransform());
}

// Fingers scripted frame by frame: press, move and lift, then Step hands out the frame's
// touches the way the input layer reports them.
class TouchScript {
 public:
  void Press(int finger, glm::vec2 position) {
    _fingers[finger] = {position, position, true, false};
  }
  void MoveTo(int finger, glm::vec2 position) { _fingers[finger].position = position; }
  void Lift(int finger) { _fingers[finger].lifting = true; }
  // Drops a finger without reporting its end (the platform lost it).
  void Lose(int finger) { _fingers.erase(finger); }

  std::vector<engine::Touch> Step() {
    std::vector<engine::Touch> touches;
    for (auto it = _fingers.begin(); it != _fingers.end();) {
      Finger& finger = it->second;
      engine::Touch touch;
      touch.fingerId = it->first;
      touch.position = finger.position;
      touch.deltaPosition = finger.position - finger.previous;
      touch.deltaTime = 1.0f / 60.0f;
      if (finger.fresh) {
        touch.phase = engine::TouchPhase::Began;
      } else if (finger.lifting) {
        touch.phase = engine::TouchPhase::Ended;
      } else {
        touch.phase = touch.deltaPosition == glm::vec2(0.0f) ? engine::TouchPhase::Stationary
                                                             : engine::TouchPhase::Moved;
      }
      touches.push_back(touch);
      finger.previous = finger.position;
      bool ended = !finger.fresh && finger.lifting;
      finger.fresh = false;
      it = ended ? _fingers.erase(it) : std::next(it);
    }
    return touches;
  }

 private:
  struct Finger {
    glm::vec2 position;
    glm::vec2 previous;
    bool fresh;
    bool lifting;
  };
  std::map<int, Finger> _fingers;
};

// Writes every pointer event it gets into a journal as "label.Event".
class EventRecorder : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  EventRecorder() = default;
  EventRecorder(std::vector<std::string>* journal, std::string label)
      : _journal(journal), _label(std::move(label)) {}

  void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(engine::PointerEventData& event) override {
    lastDragPosition = event.position;
    Note("Drag");  // last: what Noted does may destroy this recorder
  }
  void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }

  glm::vec2 lastDragPosition{0, 0};

 protected:
  // Called after each event is written down; a test's recorder may act on one.
  virtual void Noted(const std::string& /*event*/) {}

 private:
  void Note(const char* event) {
    if (_journal) _journal->push_back(_label + "." + event);
    Noted(event);
  }
  std::vector<std::string>* _journal = nullptr;
  std::string _label;
};

// A scene with one 1920 x 1080 reference canvas fitted to a chosen screen, an event system
// and helpers to place elements by their centre in canvas units (origin at the centre).
class UIFixture {
 public:
  explicit UIFixture(glm::vec2 screen = {1920, 1080}) {
    engine::Canvas::SetScreenSize(screen);
    canvasObject = &scene.CreateObject("Canvas", engine::TransformKind::Rect);
    canvas = &canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvas->RefreshLayout();
    events = &scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  }
  ~UIFixture() { engine::Canvas::SetScreenSize({1920, 1080}); }

  engine::Object& Element(const std::string& name, glm::vec2 center, glm::vec2 size,
                          engine::Object* parent = nullptr) {
    engine::Object& object =
        (parent ? *parent : *canvasObject).CreateChild(name, engine::TransformKind::Rect);
    RectOf(object).SetAnchoredPosition(center);
    RectOf(object).SetSizeDelta(size);
    return object;
  }
  engine::Image& AddImage(const std::string& name, glm::vec2 center, glm::vec2 size,
                          engine::Object* parent = nullptr) {
    return Element(name, center, size, parent).AddComponent<engine::Image>();
  }
  // A nested canvas that draws its subtree by its own layer and order.
  engine::Canvas& SortingCanvas(engine::Object& object, const std::string& layer, int order) {
    auto& nested = object.AddComponent<engine::Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingLayerName(layer);
    nested.SetSortingOrder(order);
    return nested;
  }

  // Where a canvas point shows on the screen.
  glm::vec2 Screen(glm::vec2 canvasPoint) {
    return canvas->Camera().WorldToScreenPoint(glm::vec3(canvasPoint, 0.0f));
  }

  // One frame of the scripted fingers through the event system.
  void Step() { events->Process(fingers.Step()); }
  void Tap(glm::vec2 canvasPoint, int finger = 0) {
    fingers.Press(finger, Screen(canvasPoint));
    Step();
    fingers.Lift(finger);
    Step();
  }

  engine::Scene scene;
  engine::Object* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* events = nullptr;
  TouchScript fingers;
};

}  // namespace ui_testing
