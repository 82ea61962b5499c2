/*
 * Ties a text label to Localization's change event. Start shows the text once itself, since adding
 * a handler does not call it, and then subscribes; each later SetLocale runs AutoUpdateText again.
 * The handler captures this, so OnDestroy has to remove it.
 */
#include "persistence/TextTranslator.h"

#include "persistence/Localization.h"

namespace Tessel {

void TextTranslator::Describe(engine::TypeBuilder<TextTranslator>& type) {
  type.Field("_localeKey", &TextTranslator::_localeKey)
      .Field("_autoMode", &TextTranslator::_autoMode);
}

engine::Text* TextTranslator::Label() {
  if (!_label) _label = GetComponent<engine::Text>();
  return _label.Get();
}

void TextTranslator::SetText(const std::string& content) {
  _text = content;
  if (engine::Text* label = Label()) label->SetText(_text);
}

void TextTranslator::AutoUpdateText() { SetText(Localization::GetText(_localeKey)); }

void TextTranslator::Start() {
  _label = GetComponent<engine::Text>();
  if (!_autoMode) return;
  AutoUpdateText();
  _subscription = Localization::OnLocaleChanged().Add([this] { AutoUpdateText(); });
}

void TextTranslator::OnDestroy() {
  // Unsubscribes whatever _autoMode says now, so a listener never outlives its label.
  if (_subscription != 0) Localization::OnLocaleChanged().Remove(_subscription);
  // Zero stands for no subscription, as HandlerList hands out handles from 1 upwards.
  _subscription = 0;
}

}  // namespace Tessel
