#pragma once

#include <concepts>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace Tessel {

// A map from the members of an enumeration to values, filled from authored (key, value) pairs.
template <typename EnumType, typename ValueType>
class SerializableEnumDict {
  static_assert(std::is_enum_v<EnumType>);

 public:
  // What an authored pair offers.
  class IDictPair {
   public:
    virtual ~IDictPair() = default;
    virtual EnumType Key() const = 0;
    virtual ValueType Val() const = 0;
  };

  const std::map<EnumType, ValueType>& Dict() const { return _dict; }

 protected:
  // Adds each pair in order. A key given twice is an authoring error: it is logged and the
  // first value is kept.
  template <typename Pairs>
  requires requires(const Pairs& pairs) {
    { (*std::begin(pairs)).Key() } -> std::convertible_to<EnumType>;
    { (*std::begin(pairs)).Val() } -> std::convertible_to<ValueType>;
  }
  void FillDict(const Pairs& pairs) {
    for (const auto& pair : pairs) {
      EnumType key = pair.Key();
      if (!_dict.emplace(key, pair.Val()).second) {
        engine::Log::Error("The key " +
                           std::to_string(static_cast<std::underlying_type_t<EnumType>>(key)) +
                           " is given more than once; its first value is kept.");
      }
    }
  }

 private:
  std::map<EnumType, ValueType> _dict;
};

}  // namespace Tessel
