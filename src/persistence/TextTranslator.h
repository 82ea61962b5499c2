#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "persistence/HandlerList.h"

namespace Tessel {

// Keeps the text label on its object (an engine::Text) in step with the current language.
// Without a label the translator only remembers the text it would show.
class TextTranslator : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "TextTranslator";

  static void Describe(engine::TypeBuilder<TextTranslator>& type);

  // Sets the label's text (the label is looked for now if Start has not found it yet).
  void SetText(const std::string& content);
  // Sets the text of the label's key in the current language.
  void AutoUpdateText();

  // The text last set.
  const std::string& Text() const { return _text; }
  const std::string& LocaleKey() const { return _localeKey; }
  void SetLocaleKey(std::string key) { _localeKey = std::move(key); }
  bool AutoMode() const { return _autoMode; }
  void SetAutoMode(bool autoMode) { _autoMode = autoMode; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Text* Label();

  std::string _localeKey = "UNDEFINED";
  bool _autoMode = true;
  // Found at Start; empty once the label is destroyed.
  engine::Ref<engine::Text> _label;
  std::string _text;
  HandlerList::Handle _subscription = 0;
};

}  // namespace Tessel
