#pragma once

namespace engine {

class Component;
class Object;
class Scene;

// Brings components' lifecycle calls in line with their object's state. Internal to the core.
class Lifecycle {
 public:
  // Runs whatever Awake / OnEnable / OnDisable a component is owed.
  static void Refresh(Component& component);
  // Refresh for every component in the subtree, in tree order.
  static void RefreshTree(Object& root);
  // Gives the subtree to a scene (or to none).
  static void SetScene(Object& root, Scene* scene);
  static void DestroyNow(Object& object);
  static void DestroyNow(Component& component);
  // Marks a target for the end-of-frame destroy; false when it was marked already.
  static bool MarkForDestroy(Object& object);
  static bool MarkForDestroy(Component& component);
};

}  // namespace engine
