#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

// The board with a relic's introduction, on an object with a canvas of its own. It waits behind
// the rest of the screen (drawing order -1) until it is brought to the front (order 1). The repair
// stage and the colouring screen both show one.
class IntroduceBoard : public engine::Component {
 public:
  static constexpr const char* kTypeName = "IntroduceBoard";
  static void Describe(engine::TypeBuilder<IntroduceBoard>& type) {
    type.Field("_text", &IntroduceBoard::_text);
  }

  enum class EShowStep : int { ReadyToShow = 0, Show = 1, ReadyToHide = 2, Hide = 3, Unknown = 268435455 };

  static constexpr int kBehindOrder = -1;
  static constexpr int kInFrontOrder = 1;

  // Shows the introduction in the text label under _text and activates the board, which then
  // waits behind.
  void Init(const std::string& introduce);
  // Keeps a board that has not been brought forward behind the screen.
  void OnUpdate();
  // Brings the board to the front, once; later calls leave it there.
  void ChangeState();
  // Sends a board in front back behind, so it can be brought forward again (the colouring screen
  // lets the child put the board away and paint on).
  void Hide();

  // Brought forward and not sent back since.
  bool NeedShow() const { return _needShow; }
  EShowStep ShowStep() const { return _showStep; }

 private:
  void SetOrder(int order);

  engine::Ref<engine::Object> _text;
  bool _needShow = false;
  bool _isShow = false;  // never set: the board has no showing animation
  EShowStep _showStep = EShowStep::Unknown;
};
