/*
 * Keeps the tables, the listeners and the current language in one function-local static, so they
 * exist from the first call on, whichever code makes it. SetLocale stores the language before
 * raising the event, so a listener that calls GetText already reads the new one. GetText passes
 * its key through ToKey, so tables must be filled with keys treated the same way.
 */
#include "persistence/Localization.h"

namespace Tessel {
namespace {

struct State {
  std::map<engine::SystemLanguage, Localization::Table> locales;
  HandlerList onLocaleChanged;
  engine::SystemLanguage curLang = engine::SystemLanguage::ChineseSimplified;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

std::map<engine::SystemLanguage, Localization::Table>& Localization::Locales() {
  return Current().locales;
}

HandlerList& Localization::OnLocaleChanged() { return Current().onLocaleChanged; }

void Localization::SetLocale(engine::SystemLanguage language) {
  Current().curLang = language;
  Current().onLocaleChanged.Raise();
}

engine::SystemLanguage Localization::CurrentLocale() { return Current().curLang; }

bool Localization::IsCurrentLocale(engine::SystemLanguage language) {
  return language == Current().curLang;
}

std::string Localization::GetText(std::string_view key) {
  const auto& locales = Current().locales;
  auto table = locales.find(Current().curLang);
  // The fallback is by table, not by key: a key missing from an existing Chinese table is not
  // looked up in English.
  if (table == locales.end()) table = locales.find(engine::SystemLanguage::English);
  if (table != locales.end()) {
    auto entry = table->second.find(ToKey(key));
    if (entry != table->second.end()) return entry->second;
  }
  return "UNLOCALIZED (" + std::string(key) + ")";
}

std::string Localization::ToKey(std::string_view key) {
  std::string upper(key);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

void Localization::Clear() { Current() = State(); }

}  // namespace Tessel
