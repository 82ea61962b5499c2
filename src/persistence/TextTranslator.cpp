#include "persistence/TextTranslator.h"

#include "persistence/Localization.h"

namespace Tessel {

void TextTranslator::Describe(engine::TypeBuilder<TextTranslator>& type) {
  type.Field("_localeKey", &TextTranslator::_localeKey)
      .Field("_autoMode", &TextTranslator::_autoMode);
}

void TextTranslator::SetText(const std::string& content) {
  _text = content;
  if (_label) _label(_text);
}

void TextTranslator::AutoUpdateText() { SetText(Localization::GetText(_localeKey)); }

void TextTranslator::Start() {
  if (!_autoMode) return;
  AutoUpdateText();
  _subscription = Localization::OnLocaleChanged().Add([this] { AutoUpdateText(); });
}

void TextTranslator::OnDestroy() {
  // Unsubscribes whatever _autoMode says now, so a listener never outlives its label.
  if (_subscription != 0) Localization::OnLocaleChanged().Remove(_subscription);
  _subscription = 0;
}

}  // namespace Tessel
