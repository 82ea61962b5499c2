/*
 * Stores type descriptions and looks them up by C++ type or by name. The by-type map owns each
 * TypeInfo and the by-name map only points into it, so both have to be filled together, as Insert
 * does.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

const FieldInfo* TypeInfo::Field(std::string_view fieldName) const {
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
  const TypeInfo& result = *info;
  // emplace leaves an existing entry alone, so a clashing type is still stored by type below but
  // cannot be found by this name.
  auto [taken, added] = _byName.emplace(result.name, &result);
  if (!added) {
    // Content files name types; two under one name would load one of them by chance.
    Log::Error("TypeRegistry: " + TypeName(result.type.name()) + " is registered as \"" +
               result.name + "\", a name " + TypeName(taken->second->type.name()) + " already has");
  }
  _byType.emplace(result.type, std::move(info));
  return result;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto found = _byName.find(std::string(name));
  return found == _byName.end() ? nullptr : found->second;
}

unsigned TypeRegistry::TypeId(std::type_index type) {
  // The size is read before the insertion, so the first type gets 1; asking again returns the
  // stored number.
  return _ids.try_emplace(type, static_cast<unsigned>(_ids.size() + 1)).first->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto found = _byType.find(type);
  return found == _byType.end() ? nullptr : found->second.get();
}

}  // namespace engine
