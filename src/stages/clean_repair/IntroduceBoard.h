#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The board that carries a relic's introduction. It waits behind the stage's other pictures
// (its own canvas drawn at order -1) until it is asked to come to the front, where it stays.
class IntroduceBoard : public engine::Component {
 public:
  static constexpr const char* kTypeName = "IntroduceBoard";
  static void Describe(engine::TypeBuilder<IntroduceBoard>& type) {
    type.Field("_text", &IntroduceBoard::_text);
  }

  // The step last asked for; nothing depends on it.
  enum class EShowStep : int { ReadyToShow = 0, Show = 1, ReadyToHide = 2, Hide = 3, Unknown = 268435455 };

  static constexpr int kBehindOrder = -1;
  static constexpr int kInFrontOrder = 1;

  // Writes the introduction into the board's text label and shows the board (still behind).
  void Init(const std::string& introduce);
  // Keeps a board that has not come forward behind the stage.
  void OnUpdate();
  // Brings the board to the front, once.
  void ChangeState();

  bool NeedShow() const { return _needShow; }
  EShowStep ShowStep() const { return _showStep; }

 private:
  void SetOrder(int order);

  engine::Ref<engine::Object> _text;
  bool _needShow = false;
  bool _isShow = false;
  EShowStep _showStep = EShowStep::Unknown;
};
