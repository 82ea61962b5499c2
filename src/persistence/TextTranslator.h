#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "persistence/HandlerList.h"

namespace Tessel {

// Keeps one text label in step with the current language. The label is reached through a
// setter of its text (SetLabel), which the label's owner installs; without one the translator
// only remembers the text it would show.
class TextTranslator : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "TextTranslator";
  using LabelSetter = std::function<void(const std::string&)>;

  static void Describe(engine::TypeBuilder<TextTranslator>& type);

  void SetLabel(LabelSetter setter) { _label = std::move(setter); }

  // Sets the label's text.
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
  std::string _localeKey = "UNDEFINED";
  bool _autoMode = true;
  LabelSetter _label;
  std::string _text;
  HandlerList::Handle _subscription = 0;
};

}  // namespace Tessel
