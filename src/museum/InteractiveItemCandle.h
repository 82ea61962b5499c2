#pragma once

#include "engine/core/Object.h"
#include "museum/AnchoredInteractiveItem.h"

// A candle: a tap lights it or puts it out; it snaps onto a candle holder.
class InteractiveItemCandle : public AnchoredInteractiveItem {
 public:
  static constexpr const char* kTypeName = "InteractiveItemCandle";
  static void Describe(engine::TypeBuilder<InteractiveItemCandle>& type) {
    type.Inherit<AnchoredInteractiveItem>().Field("_particlePosition",
                                                  &InteractiveItemCandle::_particlePosition);
  }

  void Init() override;
  void OnClick() override;
  // The flame is drawn just above the candle.
  void UpdateRenderLayer(engine::Canvas& canvas) override;

  bool IsFlameActive() const { return _isFlameActive; }

 private:
  engine::Ref<engine::Object> _particlePosition;
  bool _isFlameActive = false;
};
