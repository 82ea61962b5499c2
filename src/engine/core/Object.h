#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Trackable.h"

namespace engine {

class Component;
class Transform;
class Scene;

// Registers a component type so copies of it can be made (defined in TypeRegistry.h).
template <typename T>
void EnsureTypeRegistered();

enum class TransformKind { Plain, Rect };

// A node of the scene: a name, an active flag, a transform, ordered children and components.
// An object owns its children and components. An object built outside a scene (a template) has
// no lifecycle until it is added to one.
class Object final : public Trackable {
 public:
  explicit Object(std::string name = "Object", TransformKind kind = TransformKind::Plain);
  ~Object() override;

  static std::unique_ptr<Object> Create(std::string name, TransformKind kind = TransformKind::Plain) {
    return std::make_unique<Object>(std::move(name), kind);
  }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // A number 0..31 that ray casts and other queries filter by.
  int Layer() const { return _layer; }
  // A layer outside 0..31 is refused with an error.
  void SetLayer(int layer);

  // The scene this object is part of, or null for a template.
  Scene* GetScene() const { return _scene; }

  Transform& GetTransform() const { return *_transform; }

  // --- hierarchy ---
  Object* Parent() const { return _parent; }
  size_t ChildCount() const { return _children.size(); }
  Object& Child(size_t index) const { return *_children[index]; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
  // Appends a child and returns it; it joins this object's scene.
  Object& AddChild(std::unique_ptr<Object> child);
  Object& CreateChild(std::string name, TransformKind kind = TransformKind::Plain);
  // Moves this object under newParent (null: to the scene's roots), as the last child.
  // With worldPositionStays the object keeps its place, rotation and scale on screen.
  void SetParent(Object* newParent, bool worldPositionStays = true);
  bool IsChildOf(const Object& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A descendant by name or by a "/"-separated path of names (inactive ones included).
  Object* Find(const std::string& path) const;

  // --- components ---
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    EnsureTypeRegistered<T>();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* typed = ComponentCast<T>::From(component.get())) return typed;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    GetComponents(result);
    return result;
  }
  // Appends them to out, whose storage the caller may reuse from frame to frame.
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : _components) {
      if (T* typed = ComponentCast<T>::From(component.get())) out.push_back(typed);
    }
  }
  // This object and its descendants in tree order (depth first, children in sibling order).
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    CollectInChildren<T>(result, includeInactive);
    return result;
  }
  // The same walk without a list: visit(T&) answers true to stop it; true when one did.
  template <typename T, typename Visit>
  bool AnyInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return false;
    for (const auto& component : _components) {
      if (T* typed = ComponentCast<T>::From(component.get()); typed && visit(*typed)) return true;
    }
    for (const auto& child : _children) {
      if (child->AnyInChildren<T>(includeInactive, visit)) return true;
    }
    return false;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Object* object = this; object; object = object->_parent) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(size_t index) const { return *_components[index]; }

  // Detaches a child from this object and hands it over without destroying it. The child leaves
  // the scene with it (its components get OnDisable), as a template until it is added again.
  std::unique_ptr<Object> Release(Object& child);

 private:
  friend class Scene;
  friend class Component;
  friend class Lifecycle;

  Component& Attach(std::unique_ptr<Component> component);
  // Takes a child out of the children list, lifecycle untouched (it is moving or being freed).
  std::unique_ptr<Object> TakeChild(Object& child);
  // The list this object sits in: its parent's children or its scene's roots.
  std::vector<std::unique_ptr<Object>>* Siblings() const;
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    GetComponents(out);
    for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string _name;
  bool _activeSelf = true;
  int _layer = 0;
  bool _destroyQueued = false;
  bool _destroying = false;
  Scene* _scene = nullptr;
  Object* _parent = nullptr;
  Transform* _transform = nullptr;  // always _components[0]
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Object>> _children;
};

}  // namespace engine

#include "engine/core/TypeRegistry.h"
