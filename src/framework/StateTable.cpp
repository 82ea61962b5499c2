#include "framework/StateTable.h"

#include <algorithm>

namespace Tessel {

std::string StateTable::ToLower(std::string_view text) {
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

void StateTable::Append(const StateTable& other) {
  _states.insert(_states.end(), other._states.begin(), other._states.end());
  _methods.insert(_methods.end(), other._methods.begin(), other._methods.end());
}

}  // namespace Tessel
