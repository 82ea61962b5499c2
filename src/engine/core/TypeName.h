#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace engine {

// The plain name of a type without its namespaces, from the name the compiler gives it.
inline std::string TypeName(const char* mangledName) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangledName;
  std::free(demangled);
  size_t templateStart = name.find('<');
  size_t scope = name.rfind("::", templateStart);
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Tessel::UIManager gives "UIManager".
template <typename T>
std::string TypeName() {
  return TypeName(typeid(T).name());
}

}  // namespace engine
