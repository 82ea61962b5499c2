#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ContentCheck.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Routines.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Image.h"
#include "framework/Function.h"
#include "mascot/AnimationFinishedEvent.h"
#include "mascot/ETiboCarryStage.h"
#include "modes/ETiboAnimation.h"
#include "modes/ETiboTool.h"
#include "pieces/IMuseumItem.h"
#include "shell/TouchControlData.h"

class CulturalRelic;

// The mascot who guides the child: plays its moods on the skeleton beside it, swaps the pickaxe
// for the shovel, keeps a sleeping mascot breathing, holds the tray, and in the museum carries a
// restored relic's picture to its place.
class Tibo : public engine::Component, public engine::ContentCheck {
 public:
  static constexpr const char* kTypeName = "Tibo";
  static void Describe(engine::TypeBuilder<Tibo>& type);

  using FinishedEvent = std::shared_ptr<AnimationFinishedEvent>;

  // Where the sleeping animation jumps back to, and from where, so it keeps breathing.
  static constexpr float kSleepLoopStart = 0.6f;
  static constexpr float kSleepLoopEnd = 1.0f;
  // Lifting the tool is the stretch between these two; held again, it starts at the end.
  static constexpr float kHoldToolLiftStart = 0.55f;
  static constexpr float kHoldToolLiftEnd = 1.65f;
  // Where the tray sits in the mascot's hands.
  static constexpr glm::vec3 kDrayInHands{-200, -38, 0};

  void Init();
  // Starts a mood. The event fires once when the animation first reaches its end (the end of
  // its first pass when it loops), or on the next frame when nothing plays at all (no skeleton,
  // an unknown name, a hidden mascot), so nobody waits on it forever.
  FinishedEvent PlayTiboAnimation(ETiboAnimation animation, bool loop, ETiboTool tool);

  void HoldDray();
  void ReleaseDray();
  void SetCulturalRelic(const CulturalRelic* relic);
  void SetMuseumItem(IMuseumItem* item);
  void SetCulturalRelicOnPositionCallback(Tessel::Function<> callback);
  void NeedUpdateItem();
  // One frame: the carrying routine, and the event of an animation that does not play.
  void OnUpdate(const TouchList& touches);
  void OnDeactive();
  void ResetPosition();
  // Faces the other way.
  void TurnBack();

  ETiboAnimation CurrentAnimation() const { return _tiboAnimation; }
  ETiboCarryStage CarryStage() const { return _stage; }
  // The name played for a mood (standing for Unknown).
  const std::string& AnimationName(ETiboAnimation animation) const;
  engine::SkeletonAnimation* GetSkeletonAnimation() const { return _skeletonAnimation.Get(); }

  // The skeleton beside the mascot must have every mood's animation, the tool slot, and the
  // shovel the dig stage puts in the hand.
  void CheckContent(const Report& report) const override;

 protected:
  void OnDestroy() override;

 private:
  // One message naming the skeleton and every mood animation or slot it lacks.
  void ReportMissingParts() const;
  struct MissingPart {
    std::string field;  // the mood's name field, or empty for a part of the skeleton itself
    std::string what;
    bool shovel = false;  // only the dig stage needs it, and says so when it asks
  };
  std::vector<MissingPart> MissingParts(const engine::SkeletonData& data) const;
  void SetToolSkin(ETiboTool tool);
  // The skin with the shovel in the hand, made the first time the shovel is asked for; null
  // when the skeleton lacks what it needs.
  std::shared_ptr<const engine::Skin> ShovelSkin();
  engine::Routine SleepLoop();
  // Fires the event when request is still the latest one.
  void OnEntryComplete(unsigned long long request);
  // An event nobody holds any more, made new again, or a new one.
  FinishedEvent NewFinishedEvent();
  static constexpr size_t kKeptEvents = 4;
  void FinishCarry();
  // Frees the pictures nothing uses any more, at most once a frame however often the mood
  // changes.
  void ReleaseUnusedAssets();
  bool IsPlayingVisibly() const;

  engine::Ref<engine::Object> _dray;
  engine::Ref<engine::Image> _culturalRelicImage;
  std::string _tiboCheers;
  std::string _tiboIdleStand;
  std::string _tiboIdleBoring;
  std::string _tiboCompliment;
  std::string _tiboDrilling;
  std::string _tiboSleeping;
  std::string _tiboLaughing;
  std::string _tiboHoldTool;
  std::string _tiboSpeak;

  glm::vec3 _position{0.0f};
  glm::quat _rotation{1, 0, 0, 0};
  engine::Ref<IMuseumItem> _museumItem;
  ETiboCarryStage _stage = ETiboCarryStage::Unknown;
  Tessel::Function<> _onCulturalRelicOnPositionCallback;
  glm::vec2 _currentSpeed{0.0f};
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  FinishedEvent _onSkeletonAnimationFinished;
  // Events handed out before: one that only this list still holds is handed out again.
  std::vector<FinishedEvent> _events;
  ETiboAnimation _tiboAnimation = ETiboAnimation::Unknown;

  // Counts the animation requests: an entry's end reports under the number of the request that
  // started it, which no later request reuses (an event's address can be).
  unsigned long long _request = 0;
  // The started entry, while the runtime keeps it.
  engine::Ref<engine::TrackEntry> _entry;
  // The frame of the last request: an event with nothing playing fires on a later frame.
  long long _requestFrame = -1;
  long long _unloadFrame = -1;
  std::shared_ptr<engine::Skin> _customSkin;
  bool _shovelSkinChecked = false;
  engine::RoutineId _sleepLoop;
};
