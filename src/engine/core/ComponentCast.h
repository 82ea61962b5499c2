#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// Answers "is this component a T, and where is its T part" with one table look-up by the
// component's type id instead of a dynamic_cast. The first component of each type asked about
// is cast once and the answer (the T part's offset, or "not a T") kept for every later one;
// that holds for interfaces the component implements as much as for its base classes, since an
// object of one most derived type always has the same layout. Main thread only.
template <typename T>
class ComponentCast {
 public:
  // C is Component; a template parameter so that this header needs only its declaration.
  template <typename C>
  static T* From(C* component) {
    const unsigned id = component->TypeId();
    if (id == 0) return dynamic_cast<T*>(component);  // not yet on an object
    if (id >= _offsets.size()) _offsets.resize(id + 1, kUnknown);
    std::ptrdiff_t& offset = _offsets[id];
    if (offset == kUnknown) {
      T* cast = dynamic_cast<T*>(component);
      offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNotA;
    }
    if (offset == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
  }

 private:
  static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
  static constexpr std::ptrdiff_t kUnknown = kNotA + 1;
  // By type id: the offset of the T part in a component of that type.
  static inline std::vector<std::ptrdiff_t> _offsets;
};

}  // namespace engine
