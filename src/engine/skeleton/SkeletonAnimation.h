#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentCheck.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

class App;

// A skeleton with its animation state on an object. Every enabled one is ticked once a frame in
// the frame loop's skeleton phase: the state advances by the frame's delta time, poses the
// skeleton and the world transforms are brought up to date. Drawing is left to a renderer,
// which reads BuildDrawList().
class SkeletonAnimation : public Component, public ContentCheck {
 public:
  static constexpr const char* kTypeName = "SkeletonAnimation";
  static void Describe(TypeBuilder<SkeletonAnimation>& type) {
    type.Field("_skeletonDataFile", &SkeletonAnimation::_skeletonDataFile)
        .Field("_initialSkin", &SkeletonAnimation::_initialSkin)
        .Field("_initialAnimation", &SkeletonAnimation::_initialAnimation)
        .Field("_loop", &SkeletonAnimation::_loop)
        .Field("_timeScale", &SkeletonAnimation::_timeScale);
  }

  SkeletonAnimation() = default;
  ~SkeletonAnimation() override;

  // Builds a fresh skeleton and state from the data, then puts on the initial skin and starts
  // the initial animation when they are set. Null leaves the component without a skeleton.
  // A listener of the current state may call it (a costume change on "complete").
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // Loads a skeleton file; a failure is logged and leaves the component as it was.
  bool LoadSkeletonData(const std::filesystem::path& file);
  // Reads the file named in _skeletonDataFile (inside the content folder) without using it.
  SkeletonLoadResult ReadSkeletonDataFile() const;
  // The named file must load, and the initial skin and animation must be in it.
  void CheckContent(const Report& report) const override;

  // Null until there is skeleton data (a file named in _skeletonDataFile loads on Awake).
  Skeleton* GetSkeleton() { return _skeleton.get(); }
  AnimationState* GetAnimationState() { return _state.get(); }
  const SkeletonData* GetSkeletonData() const { return _data.get(); }
  bool IsValid() const { return _skeleton != nullptr; }

  void SetInitialSkin(std::string skin) { _initialSkin = std::move(skin); }
  void SetInitialAnimation(std::string animation, bool loop) {
    _initialAnimation = std::move(animation);
    _loop = loop;
  }
  const std::string& InitialAnimation() const { return _initialAnimation; }
  bool InitialAnimationLoops() const { return _loop; }
  void SetSkeletonDataFile(std::string file) { _skeletonDataFile = std::move(file); }
  const std::string& SkeletonDataFile() const { return _skeletonDataFile; }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }

  // One frame: Update(dt × time scale), Apply, UpdateWorldTransform.
  void Tick(float dt);
  // The quads of the current pose, through the object's transform.
  const SkeletonDrawList& BuildDrawList();

  // Ticks every enabled, active SkeletonAnimation by dt (the skeleton phase of the frame).
  static void TickAll(float dt);
  // Adds the skeleton phase hook to the frame loop: TickAll(Time::DeltaTime()).
  static void InstallFrameHook(App& app);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Lets go of the state and skeleton, keeping them alive while the state is delivering events.
  void Retire();

  std::string _skeletonDataFile;
  std::string _initialSkin;
  std::string _initialAnimation;
  bool _loop = true;
  float _timeScale = 1;

  std::shared_ptr<const SkeletonData> _data;
  std::unique_ptr<Skeleton> _skeleton;
  std::unique_ptr<AnimationState> _state;
  SkeletonDrawList _drawList;
  bool _registered = false;
};

}  // namespace engine
