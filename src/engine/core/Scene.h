#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

// The loaded objects: the roots of the tree, lookup by name and type, and the per-frame
// lifecycle calls (Start, Update, FixedUpdate) of the components that live in it.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene that lookups and new objects without a parent go to. The first scene made
  // becomes active; destroying the active scene leaves none.
  static Scene* Active();
  static void SetActive(Scene* scene);

  Object& CreateObject(std::string name, TransformKind kind = TransformKind::Plain);
  // Takes a tree built outside the scene as a new root; its lifecycle starts now.
  Object& Add(std::unique_ptr<Object> root);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }
  // Destroys every object now, as at the end of the scene.
  void Clear();

  // The first active object in tree order with this name; a name containing "/" is a path
  // from a root ("Canvas/StartScreen/Title").
  Object* Find(const std::string& nameOrPath) const;

  // The first component of type T on an active object, in tree order.
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : _roots) {
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> result;
    for (const auto& root : _roots) {
      auto found = root->GetComponentsInChildren<T>(includeInactive);
      result.insert(result.end(), found.begin(), found.end());
    }
    return result;
  }

  // Frame steps, called by the frame loop (and by tests stepping by hand).
  void RunPendingStarts();
  void Update();
  void FixedUpdate();

 private:
  friend class Object;
  friend class Lifecycle;

  std::vector<std::unique_ptr<Object>> _roots;
  std::vector<Ref<Component>> _pendingStarts;
  std::vector<Ref<Component>> _tickScratch;
};

// Destroys at the end of the frame (the object stays usable until then).
void Destroy(Object* object);
void Destroy(Component* component);
// Destroys now: OnDisable and OnDestroy run inside the call.
void DestroyImmediate(Object* object);
void DestroyImmediate(Component* component);
// Carries out the destroys asked for this frame; the frame loop calls it last.
void FlushDestroyQueue();

// Copies an object tree with its components. References that pointed inside the original are
// pointed at the copy's counterparts; references to anything else are kept. The copy keeps the
// original's local placement and goes under parent, or to the active scene's roots.
Object& Instantiate(const Object& original, Object* parent = nullptr);
// The same copy, detached from any scene (for building templates).
std::unique_ptr<Object> CloneDetached(const Object& original);

}  // namespace engine
