/*
 * Keeps the scene tree consistent while objects and components are added, moved, reordered and
 * taken out. Ownership sits in the parent's child list or, for a root, in the scene's list, and
 * _parent points back up; both sides have to change together. Changes of parent tell the
 * transform, since world placement depends on the ancestors, and then pass the scene on through
 * Lifecycle. Objects with no scene keep their state but get no lifecycle calls from here.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/RectTransform.h"

namespace engine {
Object::Object(std::string name, TransformKind kind) : _name(std::move(name)) {
  std::unique_ptr<Transform> transform;
  if (kind == TransformKind::Rect) {
    transform = std::make_unique<RectTransform>();
  } else {
    transform = std::make_unique<Transform>();
  }
  _transform = transform.get();
  // Attached before anything else can be, which makes the transform component 0; being last in the
  // destructor's reverse order, it outlives the others.
  Attach(std::move(transform));
}

Object::~Object() {
  // Children first, then components in reverse order of addition, so that a component's
  // destructor may still look at the transform.
  _children.clear();
  while (!_components.empty()) _components.pop_back();
}

void Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("SetLayer: layer " + std::to_string(layer) + " is outside 0..31", this);
    return;
  }
  _layer = layer;
}

bool Object::ActiveInHierarchy() const {
  for (const Object* object = this; object; object = object->_parent) {
    if (!object->_activeSelf) return false;
  }
  return true;
}

void Object::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  // The whole subtree is refreshed because each descendant's ActiveInHierarchy depends on this
  // flag. Without a scene only the flag is stored.
  if (_scene) Lifecycle::RefreshTree(*this);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  Component& self = *component;
  // typeid of a reference gives the object's dynamic type, so a component passed in as a plain
  // Component still gets the id of its real class.
  component->_typeId = TypeRegistry::Instance().TypeId(typeid(self));
  Component& result = *component;
  _components.push_back(std::move(component));
  if (_scene) Lifecycle::Refresh(result);
  return result;
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
  Object& result = *child;
  child->_parent = this;
  result._transform->HierarchyChanged();
  _children.push_back(std::move(child));
  Lifecycle::SetScene(result, _scene);
  return result;
}

Object& Object::CreateChild(std::string name, TransformKind kind) {
  return AddChild(Create(std::move(name), kind));
}

std::unique_ptr<Object> Object::Release(Object& child) {
  std::unique_ptr<Object> released = TakeChild(child);
  if (released && released->_scene) {
    Lifecycle::SetScene(*released, nullptr);
    Lifecycle::RefreshTree(*released);
  }
  return released;
}

// Looks at direct children only and returns null for anything else. The scene pointer stays as it
// was, which lets Release tell whether there is a scene to leave.
std::unique_ptr<Object> Object::TakeChild(Object& child) {
  auto found = std::find_if(_children.begin(), _children.end(),
                            [&](const auto& owned) { return owned.get() == &child; });
  if (found == _children.end()) return nullptr;
  std::unique_ptr<Object> released = std::move(*found);
  _children.erase(found);
  released->_parent = nullptr;
  released->_transform->HierarchyChanged();
  return released;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
  // With neither parent nor scene, the owning pointer is held by outside code and cannot be taken
  // from here. A child inside a template passes, since its parent owns it.
  if (!_parent && !_scene) {
    Log::Error("SetParent: a template cannot be moved; copy it with Instantiate", this);
    return;
  }
  if (newParent == _parent) {
    // Under the same parent only the order changes, so the placement needs no correction.
    SetAsLastSibling();
    return;
  }
  // Such a move would make the object own itself through its descendants and turn every walk up
  // _parent into an endless loop.
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
    Log::Error("SetParent: an object cannot become a child of itself or of its descendants", this);
    return;
  }
  // Without a new parent the object stays in its own scene; a child taken out of a template goes
  // to the active one.
  Scene* targetScene = newParent ? newParent->_scene : (_scene ? _scene : Scene::Active());
  if (!newParent && !targetScene) {
    Log::Error("SetParent: no scene to move the object to", this);
    return;
  }
  // Read before detaching, because these world values depend on the old chain of parents.
  glm::vec3 position = _transform->Position();
  glm::quat rotation = _transform->Rotation();
  glm::vec3 scale = _transform->LossyScale();

  // Holds ownership between the two lists; moving the pointer leaves the object at its address, so
  // this stays valid.
  std::unique_ptr<Object> self;
  if (_parent) {
    self = _parent->TakeChild(*this);
  } else {
    auto& roots = _scene->_roots;
    auto found = std::find_if(roots.begin(), roots.end(),
                              [&](const auto& owned) { return owned.get() == this; });
    self = std::move(*found);
    roots.erase(found);
  }

  if (newParent) {
    self->_parent = newParent;
    newParent->_children.push_back(std::move(self));
  } else {
    targetScene->_roots.push_back(std::move(self));
  }
  // Needed after the new parent is set; TakeChild's own call came while the object had none.
  _transform->HierarchyChanged();

  if (worldPositionStays) {
    _transform->SetRotation(rotation);
    _transform->SetPosition(position);
    glm::vec3 parentScale = newParent ? newParent->_transform->LossyScale() : glm::vec3(1.0f);
    glm::vec3 local = scale;
    // A world scale of 6 under a parent scale of 3 becomes a local 2. An axis the parent flattens
    // to 0 gets 0 instead of a division by zero.
    for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : 0.0f;
    _transform->SetLocalScale(local);
  }
  Lifecycle::SetScene(*this, targetScene);
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* object = _parent; object; object = object->_parent) {
    if (object == &ancestor) return true;
  }
  return false;
}

std::vector<std::unique_ptr<Object>>* Object::Siblings() const {
  if (_parent) return &_parent->_children;
  if (_scene) return &_scene->_roots;
  return nullptr;
}

int Object::GetSiblingIndex() const {
  const auto* siblings = Siblings();
  if (!siblings) return 0;
  for (size_t i = 0; i < siblings->size(); ++i) {
    if ((*siblings)[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Object::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings) return;
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  if (from == to) return;
  std::unique_ptr<Object> self = std::move((*siblings)[from]);
  siblings->erase(siblings->begin() + from);
  // The target index counts after the removal: moving A to 2 in A B C leaves B C, then gives B C
  // A.
  siblings->insert(siblings->begin() + to, std::move(self));
}

// Larger than any real list, so the clamp turns it into the last index.
void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

Object* Object::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (const auto& child : _children) {
    if (child->_name != head) continue;
    if (slash == std::string::npos) return child.get();
    // If this branch lacks the rest, the next child of the same name is tried. The rest is
    // searched from that child, so "a/b" also finds a b deeper below a.
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  // Only a single name goes deeper, and only after all direct children failed to match.
  if (slash == std::string::npos) {
    for (const auto& child : _children) {
      if (Object* found = child->Find(path)) return found;
    }
  }
  return nullptr;
}

}  // namespace engine
