/*
 * Keeps the screens by name in _controllers and the shown ones, in activation order, in
 * _activateList. Init lets each controller register itself, which shows or hides it; after that
 * OnUpdate ticks the active list. Showing, hiding and ticking run the screens' own code, which may
 * call back into the manager, so the list is brought up to date before each such call and no
 * iterator is kept across one.
 */
#include "shell/UIManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

UIManager::~UIManager() = default;

void UIManager::Init() {
  _canvas = GetComponent<engine::Canvas>();
  // Collected first: a registration hides screens, which must not change who gets registered.
  std::vector<engine::Ref<UIController>> controllers;
  for (UIController* controller : GetObject().GetComponentsInChildren<UIController>()) {
    controllers.emplace_back(controller);
  }
  for (const auto& controller : controllers) {
    if (controller) controller->Init();
  }
}

void UIManager::Regist(const std::string& name, UIController* controller) {
  if (!controller) return;
  // Stored before the activation below, which looks the controller up by this name.
  _controllers[name] = controller;
  if (controller->isAutoActive()) {
    ActiveController(name);
  } else {
    controller->OnDeactive();
  }
}

UIController* UIManager::Find(const std::string& name) const {
  auto found = _controllers.find(name);
  return found == _controllers.end() ? nullptr : found->second.Get();
}

void UIManager::ActiveController(const std::string& name) {
  UIController* controller = Find(name);
  if (!controller) return;
  bool active = std::any_of(_activateList.begin(), _activateList.end(),
                            [controller](const auto& entry) { return entry.Get() == controller; });
  if (active) return;
  // Listed before it is shown, so that OnActive already sees itself as active and a repeated
  // request from inside it does nothing.
  _activateList.emplace_back(controller);
  controller->OnActive();
}

void UIManager::DeactiveController(const std::string& name) {
  size_t i = 0;
  while (i < _activateList.size()) {
    UIController* controller = _activateList[i].Get();
    // Matches the object's name, while ActiveController goes by the registered name; the two agree
    // as long as controllers register under their object's name.
    if (controller && controller->Name() == name) {
      _activateList.erase(_activateList.begin() + static_cast<std::ptrdiff_t>(i));
      controller->OnDeactive();
      // The index stays put because the next entry has moved into this place: with A, B, A,
      // removing the first A leaves B at 0.
      continue;
    }
    ++i;
  }
}

void UIManager::DeactiveAllController() {
  // Taken out first: a controller that a hiding screen activates stays active.
  std::vector<engine::Ref<UIController>> active;
  // While the screens hide, IsActive already answers false for all of them.
  active.swap(_activateList);
  for (const auto& controller : active) {
    if (controller) controller->OnDeactive();
  }
}

bool UIManager::IsActive(const std::string& name) const {
  return std::any_of(_activateList.begin(), _activateList.end(),
                     [&name](const auto& entry) { return entry.Get() && entry->Name() == name; });
}

std::vector<UIController*> UIManager::ActiveControllers() const {
  std::vector<UIController*> result;
  for (const auto& entry : _activateList) {
    if (UIController* controller = entry.Get()) result.push_back(controller);
  }
  return result;
}

void UIManager::OnUpdate() {
  // Screens swap each other in and out while they tick (a transition's callbacks), so the list
  // is searched afresh after every tick: the next one is the first active screen not ticked yet
  // in this pass. A screen deactivated meanwhile is not found; one activated is.
  _tickedInPass.clear();
  for (;;) {
    auto next = std::find_if(_activateList.begin(), _activateList.end(), [this](const auto& entry) {
      UIController* controller = entry.Get();
      return controller && std::find(_tickedInPass.begin(), _tickedInPass.end(), controller) ==
                               _tickedInPass.end();
    });
    if (next == _activateList.end()) break;
    // Copied out of the list, since the tick may grow or shrink it and leave the iterator
    // dangling.
    engine::Ref<UIController> controller = *next;
    // Noted before the tick, so a screen that is taken out and put back during the pass is not
    // ticked twice. With A, B active, if A swaps B for C, then C is ticked next and B is not.
    _tickedInPass.push_back(controller.Get());
    controller->OnUpdate();
  }
}

void UIManager::SetOnBackCallback(Tessel::Function<> callback) {
  if (!callback) return;
  _onBackCallback = std::move(callback);
}

void UIManager::UnsetOnBackCallback(const Tessel::Function<>& callback) {
  // The comparison keeps a screen that leaves late from clearing the action a newer screen has
  // installed.
  if (_onBackCallback && _onBackCallback == callback) _onBackCallback = nullptr;
}

void UIManager::OnBack() {
  if (!_onBackCallback) return;
  Tessel::Function<> callback = _onBackCallback;  // the action may install another one
  callback();
}

glm::vec2 UIManager::TransformScreenToUI(const glm::vec2& screenPosition) const {
  engine::Canvas* canvas = _canvas.Get();
  if (!canvas) return screenPosition;
  const float scale = canvas->ScaleFactor();
  if (scale <= 0) return screenPosition;
  // With a scale of 0.5 and the canvas starting at (0, 60), the pixel (480, 330) becomes (960,
  // 540). Without a usable scale the point comes back unconverted.
  return (screenPosition - canvas->PixelRect().Min()) / scale;
}

float UIManager::Width() const { return Size().x; }

float UIManager::Height() const { return Size().y; }

glm::vec2 UIManager::Size() const {
  engine::Canvas* canvas = _canvas.Get();
  const engine::RectTransform* rect =
      canvas ? engine::RectTransform::Of(canvas->GetTransform()) : nullptr;
  // Zero without a canvas or its rectangle, so a caller that divides by the size must check it.
  return rect ? rect->GetRect().Size() : glm::vec2(0.0f);
}

float UIManager::PixelsPerUnit() const {
  engine::Canvas* canvas = _canvas.Get();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

glm::vec2 UIManager::ReferenceSize() const {
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) return scaler->ReferenceResolution();
  return engine::CanvasScaler().ReferenceResolution();
}
