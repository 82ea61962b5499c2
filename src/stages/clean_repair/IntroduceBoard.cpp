#include "stages/clean_repair/IntroduceBoard.h"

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
}

void IntroduceBoard::OnUpdate() {
  auto* canvas = GetObject().GetComponent<engine::Canvas>();
  if (canvas && !canvas->OverrideSorting()) SetOrder(kBehindOrder);
}

void IntroduceBoard::ChangeState() {
  if (_isShow || _needShow) return;
  _needShow = true;
  _showStep = EShowStep::ReadyToShow;
  // The override is set here too: a board brought forward before its first update would
  // otherwise be sent back behind by that update.
  SetOrder(kInFrontOrder);
}

void IntroduceBoard::SetOrder(int order) {
  auto* canvas = GetObject().GetComponent<engine::Canvas>();
  if (!canvas) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
}
