#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// Shows the parental gate's question as three pictures: left operand, operator, right operand.
class ParentPageScreen : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ParentPageScreen";
  static void Describe(engine::TypeBuilder<ParentPageScreen>& type) {
    type.Field("_lparam", &ParentPageScreen::_lparam)
        .Field("_operation", &ParentPageScreen::_operation)
        .Field("_rparam", &ParentPageScreen::_rparam);
  }

  void Init() {}
  // Exactly three pictures, and all three images set; otherwise nothing changes.
  void UpdateScreen(const std::vector<engine::SpritePtr>& pictures);

 private:
  engine::Ref<engine::Image> _lparam;
  engine::Ref<engine::Image> _operation;
  engine::Ref<engine::Image> _rparam;
};
