#pragma once

// Reaching a component's authored fields by name, as a content file does: fixtures set up
// scenes in code with the same private settings the shipped content gives.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/core/TypeRegistry.h"

namespace testsupport {

// The field of that name and type; null (and a failed test) when the type has none.
template <typename V, typename C>
V* AuthoredField(C& component, std::string_view field) {
  V* slot = engine::TypeRegistry::Instance().Of<C>().template FieldValue<V>(component, field);
  EXPECT_NE(slot, nullptr) << "no authored field " << field;
  return slot;
}

template <typename V, typename C>
void SetField(C& component, std::string_view field, V value) {
  if (V* slot = AuthoredField<V>(component, field)) *slot = std::move(value);
}

}  // namespace testsupport
