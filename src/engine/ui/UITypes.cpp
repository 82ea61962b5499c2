/*
 * Hands the UI component types to the shared registry one by one, and has to run before content
 * that names them is loaded.
 */
#include "engine/ui/UITypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUITypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  // The list is written out by hand, so a new component type needs its own line here.
  registry.Of<Canvas>();
  registry.Of<CanvasScaler>();
  registry.Of<Graphic>();
  registry.Of<Image>();
  registry.Of<Text>();
  registry.Of<RectMask>();
  registry.Of<Selectable>();
  registry.Of<Button>();
  registry.Of<Toggle>();
  registry.Of<Slider>();
  registry.Of<ScrollRect>();
  registry.Of<EventSystem>();
}

}  // namespace engine
