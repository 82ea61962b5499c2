#include "pieces/IntroduceBoard.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

void IntroduceBoard::Init(const std::string& introduce) {
  if (engine::Object* text = _text.Get()) {
    if (auto* label = text->GetComponentInChildren<engine::Text>(true)) label->SetText(introduce);
    GetObject().SetActive(true);
  }
  _needShow = false;
  _isShow = false;
  _showStep = EShowStep::Unknown;
  // Behind from the start, not only from the first update: a request to show it that comes
  // first would otherwise be undone by that update.
  SetOrder(kBehindOrder);
}

void IntroduceBoard::OnUpdate() {
  auto* canvas = GetComponent<engine::Canvas>();
  if (canvas && !canvas->OverrideSorting()) SetOrder(kBehindOrder);
}

void IntroduceBoard::ChangeState() {
  if (_isShow || _needShow) return;
  _needShow = true;
  _showStep = EShowStep::ReadyToShow;
  SetOrder(kInFrontOrder);
}

void IntroduceBoard::Hide() {
  if (!_needShow) return;
  _needShow = false;
  _showStep = EShowStep::Hide;
  SetOrder(kBehindOrder);
}

void IntroduceBoard::SetOrder(int order) {
  auto* canvas = GetComponent<engine::Canvas>();
  if (!canvas) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
}
