#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A control that runs its click listeners when tapped (pressed and released on it without a
// drag) while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  static constexpr const char* kTypeName = "Button";
  static void Describe(TypeBuilder<Button>& type) { type.Inherit<Selectable>(); }

  UIEvent<>& OnClick() { return _onClick; }

  void OnPointerClick(PointerEventData& event) override;

 private:
  UIEvent<> _onClick;
};

}  // namespace engine
