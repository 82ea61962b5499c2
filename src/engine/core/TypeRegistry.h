#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/EnumMembers.h"
#include "engine/core/FieldJson.h"
#include "engine/core/Ref.h"

namespace engine {

template <typename T>
class TypeBuilder;

// A type describes its authored fields with a static Describe(TypeBuilder<T>&). Such fields are
// the ones copied by Instantiate (runtime state is not) and read from content files.
template <typename T>
concept Described = requires(TypeBuilder<T>& builder) { T::Describe(builder); };

struct FieldInfo {
  std::string name;
  std::type_index type = typeid(void);
  // The field inside an instance of the owning type (passed as that type's pointer).
  std::function<void*(void*)> address;
  std::function<void(const void* from, void* to, const CloneMap&)> copy;
  std::function<void(void* owner, const nlohmann::json& value, FieldReader& reader)> read;
  // Given the field's address (address()), whether it holds something: a reference to an
  // object, a text or list that is not empty; any other value always does.
  std::function<bool(const void* field)> holdsValue;
  // The game cannot do without it: --check-content reports it when it holds nothing.
  bool required = false;
};

template <typename V>
bool FieldHoldsValue(const V& value) {
  if constexpr (requires { value.Get(); }) {
    return value.Get() != nullptr;
  } else if constexpr (requires { value.get(); }) {
    return value.get() != nullptr;
  } else if constexpr (requires { value.empty(); }) {
    return !value.empty();
  } else {
    return true;
  }
}

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // empty for records and abstract types
  std::function<void*(Component*)> self;                // component to owning-type pointer
  std::vector<FieldInfo> fields;

  const FieldInfo* Field(std::string_view fieldName) const;
  // The field's value in a component of this type, or null when it is absent or of another type.
  template <typename V>
  V* FieldValue(Component& component, std::string_view fieldName) const {
    const FieldInfo* field = Field(fieldName);
    if (!field || field->type != typeid(V)) return nullptr;
    return static_cast<V*>(field->address(self(&component)));
  }
};

// How a field's value is copied: plain values by assignment, references re-pointed into the
// copy, lists element by element, described records field by field.
template <typename V>
struct FieldCopy {
  static void Copy(const V& from, V& to, const CloneMap& map);
};

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : _info(info) {}

  template <typename V>
  TypeBuilder& Field(std::string name, V T::*member) {
    FieldInfo field;
    field.name = std::move(name);
    field.type = typeid(V);
    field.address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
    field.copy = [member](const void* from, void* to, const CloneMap& map) {
      FieldCopy<V>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, map);
    };
    field.read = [member](void* owner, const nlohmann::json& value, FieldReader& reader) {
      FieldJson<V>::Read(value, static_cast<T*>(owner)->*member, reader);
    };
    field.holdsValue = [](const void* at) { return FieldHoldsValue(*static_cast<const V*>(at)); };
    _info.fields.push_back(std::move(field));
    return *this;
  }

  // Marks the field described last as one the game cannot do without (a stage's pieces, the
  // templates a catalogue hands out): content that leaves it empty is reported.
  TypeBuilder& Required() {
    _info.fields.back().required = true;
    return *this;
  }

  // A field whose authored value must pass a check: check answers what is wrong with a value
  // read from content, or nothing when it is fine.
  template <typename V>
  TypeBuilder& Field(std::string name, V T::*member, std::string (*check)(const V&)) {
    Field(std::move(name), member);
    auto read = std::move(_info.fields.back().read);
    _info.fields.back().read = [read, member, check](void* owner, const nlohmann::json& value,
                                                     FieldReader& reader) {
      read(owner, value, reader);
      std::string problem = check(static_cast<T*>(owner)->*member);
      if (!problem.empty()) reader.Error(problem);
    };
    return *this;
  }

  // Takes over the fields a base type describes.
  template <typename Base>
  TypeBuilder& Inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    TypeInfo base;
    TypeBuilder<Base> baseBuilder(base);
    Base::Describe(baseBuilder);
    for (FieldInfo& field : base.fields) {
      auto address = field.address;
      auto copy = field.copy;
      auto read = field.read;
      field.address = [address](void* owner) {
        return address(static_cast<Base*>(static_cast<T*>(owner)));
      };
      field.copy = [copy](const void* from, void* to, const CloneMap& map) {
        copy(static_cast<const Base*>(static_cast<const T*>(from)),
             static_cast<Base*>(static_cast<T*>(to)), map);
      };
      field.read = [read](void* owner, const nlohmann::json& value, FieldReader& reader) {
        read(static_cast<Base*>(static_cast<T*>(owner)), value, reader);
      };
      _info.fields.push_back(std::move(field));
    }
    return *this;
  }

 private:
  TypeInfo& _info;
};

// Every component type by name and by C++ type. Types added to an object in code register
// themselves on first use; types that content files name are registered up front by their layer.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // A name that another type has already is an error (the first keeps it).
  template <typename T>
  const TypeInfo& Register(std::string name) {
    auto found = _byType.find(typeid(T));
    if (found != _byType.end()) return *found->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
      if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
      }
      info->self = [](Component* component) -> void* { return static_cast<T*>(component); };
    }
    if constexpr (Described<T>) {
      TypeBuilder<T> builder(*info);
      T::Describe(builder);
    }
    return Insert(std::move(info));
  }

  template <typename T>
  const TypeInfo& Of() {
    auto found = _byType.find(typeid(T));
    if (found != _byType.end()) return *found->second;
    // A type met on first use may have inherited its base's kTypeName; a name that is taken
    // already gives way to the compiler's own name for the type.
    std::string name = DefaultName<T>();
    if (Find(name)) name = typeid(T).name();
    return Register<T>(std::move(name));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;

  // A number for any C++ type, the same for the whole run: 1, 2, 3, … in order of first asking.
  unsigned TypeId(std::type_index type);

 private:
  template <typename T>
  static std::string DefaultName() {
    if constexpr (requires { T::kTypeName; }) {
      return std::string(T::kTypeName);
    } else {
      return typeid(T).name();
    }
  }
  const TypeInfo& Insert(std::unique_ptr<TypeInfo> info);

  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> _byType;
  std::unordered_map<std::string, const TypeInfo*> _byName;
  std::unordered_map<std::type_index, unsigned> _ids;
};

template <typename V>
void FieldCopy<V>::Copy(const V& from, V& to, const CloneMap& map) {
  if constexpr (Described<V>) {
    const TypeInfo& info = TypeRegistry::Instance().Of<V>();
    for (const FieldInfo& field : info.fields) field.copy(&from, &to, map);
  } else {
    (void)map;
    to = from;
  }
}

template <typename V>
void FieldJson<V>::Read(const nlohmann::json& json, V& value, FieldReader& reader) {
  if constexpr (Described<V>) {
    if (!json.is_object()) {
      reader.Error("expected an object of fields");
      return;
    }
    const TypeInfo& info = TypeRegistry::Instance().Of<V>();
    for (const auto& [key, item] : json.items()) {
      const FieldInfo* field = info.Field(key);
      if (!field) {
        reader.Error("unknown field \"" + key + "\"");
        continue;
      }
      field->read(&value, item, reader);
    }
  } else if constexpr (std::is_enum_v<V>) {
    if (!json.is_number_integer()) {
      reader.Error("expected the number of an enumeration member");
      return;
    }
    if (!JsonNumberFits<int64_t>(json) || !IsEnumMember<V>(json.get<int64_t>())) {
      reader.Error(json.dump() + " is not a member of the enumeration");
      return;
    }
    value = static_cast<V>(json.get<int64_t>());
  } else if constexpr (std::is_same_v<V, bool>) {
    if (!json.is_boolean()) {
      reader.Error("expected true or false");
      return;
    }
    value = json.get<bool>();
  } else if constexpr (std::is_arithmetic_v<V>) {
    // nlohmann would also take true and false as numbers; authored numbers must be numbers.
    if (!json.is_number() || (std::is_integral_v<V> && !json.is_number_integer())) {
      reader.Error(std::is_integral_v<V> ? "expected a whole number" : "expected a number");
      return;
    }
    // nlohmann converts with a plain cast: 4294967297 would become 1.
    if (!JsonNumberFits<V>(json)) {
      reader.Error(json.dump() + " is out of range");
      return;
    }
    value = json.get<V>();
  } else {
    try {
      json.get_to(value);
    } catch (const nlohmann::json::exception& error) {
      reader.Error(std::string("wrong kind of value (") + error.what() + ")");
    }
  }
}

template <typename T>
struct FieldCopy<Ref<T>> {
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) { to = map.Remap(from); }
};

template <typename V>
struct FieldCopy<std::vector<V>> {
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& map) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCopy<V>::Copy(from[i], to[i], map);
  }
};

template <typename T>
void EnsureTypeRegistered() {
  TypeRegistry::Instance().Of<T>();
}

}  // namespace engine
