#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"

namespace engine {

// Whether a JSON number is one the C++ type holds as it is: whole numbers within the type's
// range, other numbers finite in it (nlohmann's own conversion is a plain cast).
template <typename V>
bool JsonNumberFits(const nlohmann::json& json) {
  static_assert(std::is_arithmetic_v<V>);
  if constexpr (std::is_integral_v<V>) {
    if (json.is_number_unsigned()) return std::in_range<V>(json.get<uint64_t>());
    return json.is_number_integer() && std::in_range<V>(json.get<int64_t>());
  } else {
    if (!json.is_number()) return false;
    double number = json.get<double>();
    return std::isfinite(number) && std::fabs(number) <= double(std::numeric_limits<V>::max());
  }
}

}  // namespace engine

namespace glm {
// Vectors are written as arrays; a shorter array leaves the remaining components at 0.
template <length_t N, typename T, qualifier Q>
void from_json(const nlohmann::json& json, vec<N, T, Q>& value) {
  if (!json.is_array() || json.size() > N) throw nlohmann::json::type_error::create(302, "expected an array of up to " + std::to_string(N) + " numbers", &json);
  value = vec<N, T, Q>(0);
  for (length_t i = 0; i < static_cast<length_t>(json.size()); ++i) {
    if (!json[i].is_number() || !engine::JsonNumberFits<T>(json[i])) {
      throw nlohmann::json::type_error::create(
          302, "expected numbers that fit, not " + json[i].dump(), &json);
    }
    value[i] = json[i].get<T>();
  }
}
}  // namespace glm

namespace engine {

class Object;
template <typename T>
class TypeBuilder;

// How a field's value is read from a content file. Plain values use nlohmann's conversions
// (a type can add its own with from_json), enums are numbers, references are object paths,
// lists are arrays and described records are objects of their fields.
template <typename V>
struct FieldJson {
  static void Read(const nlohmann::json& json, V& value, FieldReader& reader);
};

template <typename T>
struct FieldJson<Ref<T>> {
  static void Read(const nlohmann::json& json, Ref<T>& value, FieldReader& reader) {
    if (json.is_null()) {
      value = nullptr;
      return;
    }
    if (!json.is_string()) {
      reader.Error("a reference is written as an object path");
      return;
    }
    // A generic lambda, so the object's type is only needed where a field of this kind is used.
    reader.ResolveLater(json.get<std::string>(), [&value, &reader](auto* object) {
      if (!object) return;
      if constexpr (std::is_same_v<T, Object>) {
        (void)reader;
        value = object;
      } else {
        T* component = object->template GetComponent<T>();
        if (!component) reader.Error("the object has no component of the referenced type");
        value = component;
      }
    });
  }
};

template <typename V>
struct FieldJson<std::vector<V>> {
  static void Read(const nlohmann::json& json, std::vector<V>& value, FieldReader& reader) {
    if (!json.is_array()) {
      reader.Error("expected a list");
      return;
    }
    // Sized once, so references resolved later keep pointing at the right elements.
    value.clear();
    value.resize(json.size());
    for (size_t i = 0; i < json.size(); ++i) FieldJson<V>::Read(json[i], value[i], reader);
  }
};

}  // namespace engine
