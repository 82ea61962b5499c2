#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "framework/Function.h"
#include "stages/colouring/BrushData.h"

// One swatch of the colouring screen, on an object with a UI image and a tap button: a tap
// selects its colour.
class Brush : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Brush";
  static void Describe(engine::TypeBuilder<Brush>& type) { type.Field("_color", &Brush::_color); }

  // Shows the swatch's picture and takes its colour; a tap then reports the colour.
  void Init(const BrushData* brushData);
  const engine::Color& Color() const { return _color; }
  // An empty callback is ignored.
  void SetOnSelectedCallback(Tessel::Function<engine::Color> callback);

 protected:
  void OnDestroy() override;

 private:
  void OnTap();

  engine::Color _color = engine::Color::White();
  Tessel::Function<engine::Color> _onSelectedCallback;
  int _listener = 0;
};
