/*
 * Drives the life of objects and components: waking, enabling, starting, ticking, destroying and
 * copying them. Adding a root to a scene runs Lifecycle::SetScene and RefreshTree, which bring
 * each component's callbacks in line with its state and queue its Start; Update empties that queue
 * before it ticks. Destroy only queues a target for FlushDestroyQueue, while DestroyImmediate acts
 * at once, and both end in Lifecycle::DestroyNow. Callbacks may create, move or destroy things in
 * the middle of a walk, so walks that call them go over lists of Refs and check each one before
 * use. The active scene, the destroy queue and the scratch pools are process-wide statics without
 * locks, so all of this belongs on one thread.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

Scene*& ActiveScene() {
  static Scene* scene = nullptr;
  return scene;
}

// Holds Refs, so a target deleted between Destroy and the flush reads as null and is passed over.
std::vector<Ref<Trackable>>& DestroyQueue() {
  static std::vector<Ref<Trackable>> queue;
  return queue;
}

// Lists a parent before its children, which is the order in which the callbacks of a tree run.
void CollectTree(Object& root, std::vector<Ref<Object>>& out) {
  out.emplace_back(&root);
  for (const auto& child : root.Children()) CollectTree(*child, out);
}

// A list for one walk over a tree, lent from a pool kept from walk to walk: objects are shown,
// hidden and moved every frame, and their callbacks may start walks of their own inside one, so
// each level of nesting has a list of its own (a deque keeps the outer ones in place).
template <typename T>
class ScratchList {
 public:
  // An outermost walk takes lists[0]; a walk started from one of its callbacks finds depth at 1
  // and takes lists[1]. Lists must be given back in reverse order, which holds as long as every
  // ScratchList is a local variable. Each element type has a pool of its own.
  ScratchList() {
    Pool& pool = Shared();
    if (pool.depth == pool.lists.size()) pool.lists.emplace_back();
    _list = &pool.lists[pool.depth++];
    _list->clear();
  }
  // Clearing keeps the vector's storage, so the next walk at this depth can fill it without
  // allocating.
  ~ScratchList() {
    _list->clear();
    --Shared().depth;
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  std::vector<T>& operator*() { return *_list; }

 private:
  struct Pool {
    std::deque<std::vector<T>> lists;
    size_t depth = 0;
  };
  static Pool& Shared() {
    static Pool pool;
    return pool;
  }
  std::vector<T>* _list;
};

// The object's components now, into out, so a callback that adds or removes one changes nothing
// the walk is on.
std::vector<Ref<Component>>& ComponentsOf(const Object& object, std::vector<Ref<Component>>& out) {
  out.clear();
  for (size_t i = 0; i < object.ComponentCount(); ++i) out.emplace_back(&object.ComponentAt(i));
  return out;
}

}  // namespace

// --- lifecycle ---

void Lifecycle::Refresh(Component& component) {
  // Any callback below may delete the component. The Ref then turns empty, and the method must
  // return without touching a member again.
  Ref<Component> self(&component);
  Object& object = *component._object;
  // A lambda rather than a stored flag, because Awake may deactivate the object or destroy the
  // component, and the answer is needed afresh afterwards.
  auto live = [&] {
    return object._scene && object.ActiveInHierarchy() && !component._destroying;
  };
  // Awake does not depend on _enabled: a disabled component on an active object still wakes. The
  // flag is set before the call so that a nested Refresh does not wake it twice.
  if (live() && !component._awake) {
    component._awake = true;
    component.Awake();
    if (!self) return;
  }
  bool wantEnabled = live() && component._enabled;
  if (wantEnabled && !component._enableCalled) {
    component._enableCalled = true;
    component.OnEnable();
    if (!self) return;
    // Start is put off until RunPendingStarts. _startQueued keeps a component that is switched off
    // and on again before then from being queued twice.
    if (!component._started && !component._startQueued && object._scene) {
      component._startQueued = true;
      object._scene->_pendingStarts.push_back(self);
    }
  } else if (!wantEnabled && component._enableCalled) {
    component._enableCalled = false;
    component.OnDisable();
  }
}

void Lifecycle::RefreshTree(Object& root) {
  ScratchList<Ref<Object>> objects;
  ScratchList<Ref<Component>> components;
  CollectTree(root, *objects);
  for (const Ref<Object>& object : *objects) {
    // An earlier callback in this walk may have deleted the object.
    if (!object) continue;
    for (const Ref<Component>& component : ComponentsOf(*object, *components)) {
      if (component) Refresh(*component);
    }
  }
}

void Lifecycle::SetScene(Object& root, Scene* scene) {
  // A tree shares one scene: a move within it changes no object's.
  if (root._scene != scene) {
    ScratchList<Ref<Object>> objects;
    CollectTree(root, *objects);
    // The whole tree gets its scene before RefreshTree runs the first callback, so no callback
    // sees a half-moved tree.
    for (const Ref<Object>& object : *objects) object->_scene = scene;
  }
  // Runs even when the scene is unchanged, since a new parent can change whether the tree is
  // active in the hierarchy.
  if (scene) RefreshTree(root);
}

namespace {

// What a destroy detaches while it runs inside another destroy's callbacks: the outer call is
// still inside an OnDestroy of something the inner one took out (its parent, its own object), so
// it is freed only when the outermost destroy returns.
class DestroyScope {
 public:
  DestroyScope() { ++State().depth; }
  ~DestroyScope() {
    if (--State().depth > 0) return;
    // Freeing runs destructors only, which start no destroys of their own. The two lists trade
    // places, so both keep their storage from one destroy to the next.
    while (!State().detached.empty()) {
      ScratchList<std::unique_ptr<Trackable>> freeing;
      std::swap(*freeing, State().detached);
      (*freeing).clear();
    }
  }
  DestroyScope(const DestroyScope&) = delete;
  DestroyScope& operator=(const DestroyScope&) = delete;

  // Takes ownership but deletes nothing yet. Call it only while a DestroyScope is open, since the
  // list is emptied when the outermost one ends.
  static void Free(std::unique_ptr<Trackable> detached) {
    if (detached) State().detached.push_back(std::move(detached));
  }

 private:
  struct Nesting {
    int depth = 0;
    std::vector<std::unique_ptr<Trackable>> detached;
  };
  static Nesting& State() {
    static Nesting nesting;
    return nesting;
  }
};

}  // namespace

void Lifecycle::DestroyNow(Object& object) {
  if (object._destroying) return;
  if (!object._parent && !object._scene) {
    Log::Error("Destroy: a template belongs to whoever built it and cannot be destroyed", &object);
    return;
  }
  DestroyScope scope;
  ScratchList<Ref<Object>> objects;
  CollectTree(object, *objects);
  // The whole tree is marked before any callback runs. A callback that destroys something in this
  // tree then returns at once, and Refresh no longer wakes or enables any of it.
  for (const Ref<Object>& each : *objects) {
    each->_destroying = true;
    for (size_t i = 0; i < each->ComponentCount(); ++i) each->ComponentAt(i)._destroying = true;
  }
  ScratchList<Ref<Component>> components;
  for (const Ref<Object>& each : *objects) {
    if (!each) continue;
    for (const Ref<Component>& component : ComponentsOf(*each, *components)) {
      // A component whose OnDestroy is running now (it destroyed an ancestor) is not called again.
      if (!component || component->_destroyCalled) continue;
      if (component->_enableCalled) {
        component->_enableCalled = false;
        component->OnDisable();
      }
      // A component that never woke gets no OnDestroy. The Ref is tested again because OnDisable
      // has just run.
      if (component && component->_awake) {
        component->_destroyCalled = true;
        component->OnDestroy();
      }
    }
  }
  // Detaching comes last, so the callbacks still find the object in its place under its parent or
  // scene.
  if (object._parent) {
    DestroyScope::Free(object._parent->TakeChild(object));
  } else if (object._scene) {
    auto& roots = object._scene->_roots;
    auto found = std::find_if(roots.begin(), roots.end(),
                              [&](const auto& root) { return root.get() == &object; });
    if (found != roots.end()) {
      DestroyScope::Free(std::move(*found));
      roots.erase(found);
    }
  }
}

void Lifecycle::DestroyNow(Component& component) {
  if (component._destroying) return;
  Object& object = *component._object;
  // Every object keeps its transform for life, as GetTransform returns a reference and has no way
  // to say there is none.
  if (&component == &object.GetTransform()) {
    Log::Error("Destroy: the transform of an object cannot be removed; destroy the object", &object);
    return;
  }
  DestroyScope scope;
  component._destroying = true;
  Ref<Component> self(&component);
  if (component._enableCalled) {
    component._enableCalled = false;
    component.OnDisable();
  }
  if (self && component._awake) {
    component._destroyCalled = true;
    component.OnDestroy();
  }
  if (!self) return;
  auto& components = object._components;
  auto found = std::find_if(components.begin(), components.end(),
                            [&](const auto& owned) { return owned.get() == &component; });
  // Ownership moves to the scope first, so erasing the slot removes an empty pointer and the
  // component outlives this call's last use of it.
  DestroyScope::Free(std::move(*found));
  components.erase(found);
}

// --- scene ---

Scene::Scene() {
  // The first scene built while none is active becomes the active one; later scenes need
  // SetActive.
  if (!ActiveScene()) ActiveScene() = this;
}

Scene::~Scene() {
  // Clears before giving up the active slot, so OnDestroy callbacks in the active scene still get
  // it from Scene::Active.
  Clear();
  if (ActiveScene() == this) ActiveScene() = nullptr;
}

void Scene::Clear() {
  // A root whose destroy is under way (Clear called from its OnDestroy) is left to that call.
  for (size_t i = 0; i < _roots.size();) {
    if (_roots[i]->_destroying) {
      ++i;
    } else {
      Lifecycle::DestroyNow(*_roots[i]);
    }
  }
}

Scene* Scene::Active() { return ActiveScene(); }

void Scene::SetActive(Scene* scene) { ActiveScene() = scene; }

Object& Scene::CreateObject(std::string name, TransformKind kind) {
  return Add(Object::Create(std::move(name), kind));
}

Object& Scene::Add(std::unique_ptr<Object> root) {
  Object& result = *root;
  root->_parent = nullptr;
  // The root must be in _roots before SetScene runs Awake and OnEnable, as those may look it up by
  // name or destroy it, and DestroyNow searches _roots for it.
  _roots.push_back(std::move(root));
  Lifecycle::SetScene(result, this);
  return result;
}

namespace {

// Depth first, the object before its children. An inactive object hides its whole subtree from the
// search.
Object* FindActiveByName(Object& object, const std::string& name) {
  if (!object.ActiveSelf()) return nullptr;
  if (object.Name() == name) return &object;
  for (const auto& child : object.Children()) {
    if (Object* found = FindActiveByName(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Object* Scene::Find(const std::string& nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  for (const auto& root : _roots) {
    if (slash == std::string::npos) {
      // For "UI/Menu/Title" the root must be named "UI" and the rest, "Menu/Title", is looked up
      // from it. When that fails or the match is inactive, the search goes on, since another root
      // may bear the same name.
      if (Object* found = FindActiveByName(*root, nameOrPath)) return found;
    } else if (root->Name() == nameOrPath.substr(0, slash)) {
      Object* found = root->Find(nameOrPath.substr(slash + 1));
      if (found && found->ActiveInHierarchy()) return found;
    }
  }
  return nullptr;
}

void Scene::RunPendingStarts() {
  // Components enabled during a Start get their own Start in the same pass.
  while (!_pendingStarts.empty()) {
    std::vector<Ref<Component>> batch;
    // Swapping leaves _pendingStarts empty for whatever a Start enables, so the loop below never
    // walks a vector that is growing.
    batch.swap(_pendingStarts);
    for (const Ref<Component>& component : batch) {
      if (!component) continue;
      // Cleared before the active check, so a component that was switched off before its Start can
      // be queued again by Refresh when it is next enabled.
      component->_startQueued = false;
      if (component->_started || !component->IsActiveAndEnabled()) continue;
      component->_started = true;
      component->Start();
    }
  }
}

namespace {

// Going down from the roots and stopping at each inactive object gives the same result as asking
// ActiveInHierarchy of every object, without climbing to the root each time.
template <typename Wanted>
void CollectTicking(const Object& object, std::vector<Ref<Component>>& out, Wanted wanted) {
  if (!object.ActiveSelf()) return;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (component.Enabled() && wanted(component)) out.emplace_back(&component);
  }
  for (const auto& child : object.Children()) CollectTicking(*child, out, wanted);
}

}  // namespace

void Scene::Update() {
  RunPendingStarts();
  // Update and FixedUpdate share this list, so neither may be called from inside a component's
  // tick.
  _tickScratch.clear();
  for (const auto& root : _roots) {
    CollectTicking(*root, _tickScratch, [](const Component& c) { return c.TicksUpdate(); });
  }
  for (const Ref<Component>& component : _tickScratch) {
    // Checked again because an earlier tick in this pass may have destroyed or disabled the
    // component. One enabled during the pass is not on the list and waits for a later one.
    if (component && component->_started && component->IsActiveAndEnabled()) component->Update();
  }
}

// Does not run pending starts: a component enabled since the last Update is skipped by the
// _started check until Update has started it.
void Scene::FixedUpdate() {
  _tickScratch.clear();
  for (const auto& root : _roots) {
    CollectTicking(*root, _tickScratch, [](const Component& c) { return c.TicksFixedUpdate(); });
  }
  for (const Ref<Component>& component : _tickScratch) {
    if (component && component->_started && component->IsActiveAndEnabled()) {
      component->FixedUpdate();
    }
  }
}

// --- destroying ---

bool Lifecycle::MarkForDestroy(Object& object) {
  // exchange returns the old flag, so the answer is true only for the first request and a target
  // destroyed twice is queued once.
  return !std::exchange(object._destroyQueued, true);
}

bool Lifecycle::MarkForDestroy(Component& component) {
  return !std::exchange(component._destroyQueued, true);
}

void Destroy(Object* object) {
  if (object && Lifecycle::MarkForDestroy(*object)) DestroyQueue().emplace_back(object);
}

void Destroy(Component* component) {
  if (component && Lifecycle::MarkForDestroy(*component)) DestroyQueue().emplace_back(component);
}

void DestroyImmediate(Object* object) {
  if (object) Lifecycle::DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
  if (component) Lifecycle::DestroyNow(*component);
}

void FlushDestroyQueue() {
  // A destroy asked for by an OnDestroy is carried out in the same flush, in order.
  for (size_t i = 0; i < DestroyQueue().size(); ++i) {
    // Takes the plain pointer out by value, since an OnDestroy may add to the queue and move its
    // storage. A target already gone gives null, which fails both casts.
    Trackable* target = DestroyQueue()[i].Get();
    if (auto* object = dynamic_cast<Object*>(target)) {
      Lifecycle::DestroyNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      Lifecycle::DestroyNow(*component);
    }
  }
  DestroyQueue().clear();
}

// --- copying ---

namespace {

struct ComponentPair {
  const Component* original;
  Component* copy;
  const TypeInfo* type;
};

// First half of a copy: builds the objects and components and records each original with its copy
// in map. Field values wait until the whole tree exists, so a field that refers to a later sibling
// can still be matched to its copy.
std::unique_ptr<Object> CloneStructure(const Object& original, CloneMap& map,
                                       std::vector<ComponentPair>& pairs) {
  bool rect = dynamic_cast<const RectTransform*>(&original.GetTransform()) != nullptr;
  auto copy = Object::Create(original.Name(), rect ? TransformKind::Rect : TransformKind::Plain);
  copy->SetActive(original.ActiveSelf());
  copy->SetLayer(original.Layer());
  copy->GetTransform().CopyPlacementFrom(original.GetTransform());
  map.Add(&original, copy.get());
  map.Add(&original.GetTransform(), &copy->GetTransform());
  // Starts at 1 because the transform came with Object::Create and is already placed and mapped
  // above.
  for (size_t i = 1; i < original.ComponentCount(); ++i) {
    const Component& component = original.ComponentAt(i);
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(component));
    if (!type || !type->create) {
      Log::Error(std::string("Instantiate: a component of type ") + typeid(component).name() +
                     " cannot be copied (not registered or not default-constructible)",
                 &original);
      // The rest of the tree is still copied. With no pair recorded, the field pass does not touch
      // the skipped component.
      continue;
    }
    Component& made = copy->AddComponent(type->create());
    made.SetEnabled(component.Enabled());
    map.Add(&component, &made);
    pairs.push_back({&component, &made, type});
  }
  for (const auto& child : original.Children()) {
    copy->AddChild(CloneStructure(*child, map, pairs));
  }
  return copy;
}

}  // namespace

// The copy has no scene, so Refresh finds it not live and no Awake or OnEnable runs until it is
// put into one.
std::unique_ptr<Object> CloneDetached(const Object& original) {
  CloneMap map;
  std::vector<ComponentPair> pairs;
  std::unique_ptr<Object> copy = CloneStructure(original, map, pairs);
  for (const ComponentPair& pair : pairs) {
    // Field copiers take untyped pointers, so both sides go through the same type's self to get
    // matching addresses.
    void* from = pair.type->self(const_cast<Component*>(pair.original));
    void* to = pair.type->self(pair.copy);
    for (const FieldInfo& field : pair.type->fields) field.copy(from, to, map);
  }
  return copy;
}

Object& Instantiate(const Object& original, Object* parent) {
  // All fields are copied before the tree is attached, so Awake and OnEnable already see the
  // copied values.
  std::unique_ptr<Object> copy = CloneDetached(original);
  if (parent) return parent->AddChild(std::move(copy));
  // An original outside any scene, such as a template, has its copy put in the active scene.
  Scene* scene = original.GetScene() ? original.GetScene() : Scene::Active();
  if (!scene) {
    Log::Error("Instantiate: there is no scene to put the copy in", &original);
    // The function returns a reference, so there is no empty result to hand back.
    std::abort();
  }
  return scene->Add(std::move(copy));
}

}  // namespace engine
