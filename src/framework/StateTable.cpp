/*
 * Holds the lookup and merging side of the state table: entries stay in insertion order with
 * inherited ones appended last, so a front-to-back search finds a class's own method before a
 * base's.
 */
#include "framework/StateTable.h"

#include <algorithm>

namespace Tessel {

std::string StateTable::ToLower(std::string_view text) {
  // Only ASCII letters change; other bytes, including those of UTF-8 names, pass through whatever
  // the locale.
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return lower;
}

const StateTable::MethodEntry* StateTable::FindMethod(std::string_view name) const {
  std::string lower = ToLower(name);
  for (const MethodEntry& method : _methods) {
    if (method.lowerName == lower) return &method;
  }
  return nullptr;
}

std::vector<std::string> StateTable::MethodsOfNoState() const {
  std::vector<std::string> lonely;
  for (const MethodEntry& method : _methods) {
    // A prefix alone is not enough: with states Run and RunFast, State_RunFastEnd leaves "fastend"
    // after Run and is refused, then leaves "end" after RunFast and matches.
    const bool matches = std::any_of(_states.begin(), _states.end(), [&](const StateEntry& state) {
      const std::string prefix = ToLower("State_" + state.name);
      if (!method.lowerName.starts_with(prefix)) return false;
      const std::string_view suffix = std::string_view(method.lowerName).substr(prefix.size());
      return suffix == "begin" || suffix == "update" || suffix == "end";
    });
    if (!matches) lonely.push_back(method.name);
  }
  return lonely;
}

void StateTable::Append(const StateTable& other) {
  _states.insert(_states.end(), other._states.begin(), other._states.end());
  _methods.insert(_methods.end(), other._methods.begin(), other._methods.end());
}

}  // namespace Tessel
