#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off control: a tap flips it; its check picture is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static constexpr const char* kTypeName = "Toggle";
  static void Describe(TypeBuilder<Toggle>& type) {
    type.Inherit<Selectable>().Field("_isOn", &Toggle::_isOn).Field("_graphic", &Toggle::_graphic);
  }

  bool IsOn() const { return _isOn; }
  // Changes the state and tells the listeners when it really changed.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

  Graphic* CheckGraphic() const { return _graphic.Get(); }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnEnable() override;

 private:
  void ShowCheck();

  bool _isOn = false;
  Ref<Graphic> _graphic;
  UIEvent<bool> _onValueChanged;
};

}  // namespace engine
