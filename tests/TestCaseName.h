#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A parameterised case's description as a test name: letters and digits kept, every other run
// of characters one underscore ("bone without a name" → "bone_without_a_name").
inline std::string TestCaseName(std::string_view description) {
  std::string name;
  for (char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}
