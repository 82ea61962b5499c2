/*
 * Builds a complete mascot overlay in a headless engine and lets tests advance it frame by frame.
 * The constructor resets the engine's shared state, creates the objects on a canvas, writes the
 * components' authored fields by name and only then initialises and activates the overlay. From
 * there a test gives orders through the overlay or the mascot, lets time pass with Frame, Frames
 * or Seconds, and reads the result from the skeleton's animation state or the objects' transforms.
 * Time, routines and the active scene are shared by the whole process, so two of these worlds must
 * not be alive at once.
 */
#pragma once

// The mascot's overlay on a canvas as the stages see it: the mascot with the shipped skeleton,
// the tray, the bubble, the helping hand with its tool picture and the three fly targets.
// Frames step the engine (skeletons, routines) and then the overlay, as the UI manager does.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineTypes.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFixture.h"
#include "mascot/MascotTypes.h"
#include "mascot/Tibo.h"
#include "mascot/TiboScene.h"
#include "modes/ModesTypes.h"
#include "pieces/FlyTarget.h"
#include "pieces/PiecesTypes.h"
#include "shell/ShellTypes.h"
#include "shell/UIManager.h"
#include "support/AuthoredFields.h"

namespace mascot_test {

inline std::string ContentDir() { return std::string(RELICYARD_SOURCE_DIR) + "/content"; }

using testsupport::SetField;

// The animation names of the shipped mascot, in the order of the moods.
inline const char* const kShippedNames[][2] = {
    {"_tiboIdleStand", "idle"}, {"_tiboIdleBoring", "bored"},   {"_tiboCompliment", "compliment"},
    {"_tiboCheers", "cheer"},   {"_tiboDrilling", "drill"},     {"_tiboSleeping", "sleep"},
    {"_tiboLaughing", "laugh"}, {"_tiboHoldTool", "hold-tool"}, {"_tiboSpeak", "speak"}};

// The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
// After a failed load the test therefore goes on with whatever data came back, and null data
// builds a mascot without a skeleton.
inline std::shared_ptr<const engine::SkeletonData> ShippedSkeleton() {
  engine::SkeletonLoadResult loaded =
      engine::SkeletonJson::ReadFile(ContentDir() + "/skeletons/tibo.json");
  EXPECT_TRUE(loaded) << loaded.error;
  return loaded.data;
}

class MascotWorld {
 public:
  // With no data the mascot has no skeleton component at all.
  explicit MascotWorld(std::shared_ptr<const engine::SkeletonData> data = ShippedSkeleton(),
                       bool withHand = true) {
    engine::RegisterEngineTypes();
    RegisterShellTypes();
    RegisterPiecesTypes();
    RegisterModesTypes();
    RegisterMascotTypes();
    // Leftover time and routines of an earlier test are dropped before any object exists that they
    // could affect.
    engine::Time::Reset();
    engine::Routines::Clear();
    engine::AssetCache::Shared().SetRoot(ContentDir());
    engine::Scene::SetActive(&ui.scene);
    engine::SkeletonAnimation::InstallFrameHook(app);
    ui.canvasObject->AddComponent<UIManager>();

    engine::Object& overlayObject = ui.Element("TiboScene", {0, 0}, {1920, 1080});
    // The tray starts as a sibling of the mascot under the overlay and becomes its child only
    // while it is being held.
    dray = &ui.Element("Dray", {500, -400}, {240, 110}, &overlayObject);
    dray->AddComponent<engine::Image>();
    mascot = &ui.Element("Tibo", {700, -500}, {300, 360}, &overlayObject);
    // With the pivot in the middle of the lower edge, the mascot's position is the point it stands
    // on.
    ui_testing::RectOf(*mascot).SetPivot({0.5f, 0});
    if (data) {
      mascot->AddComponent<engine::SkeletonAnimation>().SetSkeletonData(data);
      mascot->AddComponent<engine::SkeletonGraphic>().SetRaycastTarget(true);
    }
    mascot->AddComponent<engine::Button>();
    // The relic's picture is a child of the mascot, so it moves along with it and its resting
    // place is a local position.
    relicImage = &ui.AddImage("CulturalRelicImage", {-150, 140}, {200, 200}, mascot);
    tibo = &mascot->AddComponent<Tibo>();
    for (const auto& [field, name] : kShippedNames) SetField(*tibo, field, std::string(name));
    SetField(*tibo, "_dray", engine::Ref<engine::Object>(dray));
    SetField(*tibo, "_culturalRelicImage", engine::Ref<engine::Image>(relicImage));
    bubble = &ui.Element("Bubble", {520, -100}, {170, 130}, &overlayObject);
    // Without a hand both pointers stay null, and the references written below are empty, which is
    // how a test gets an overlay that has no hand.
    if (withHand) {
      hand = &ui.Element("Hand", {1200, -200}, {260, 140}, &overlayObject);
      hand->AddComponent<engine::Image>();
      tool = &ui.AddImage("Tool", {-60, 0}, {150, 150}, hand);
    }
    target = &ui.Element("Target", {0, 0}, {40, 40}, &overlayObject).AddComponent<FlyTarget>();
    // This target shares the hand's starting position, so the hand begins out of the screen: x =
    // 1200 lies beyond 960, half the overlay's width.
    outside =
        &ui.Element("Outside", {1200, -200}, {40, 40}, &overlayObject).AddComponent<FlyTarget>();
    inside = &ui.Element("Inside", {600, -200}, {40, 40}, &overlayObject).AddComponent<FlyTarget>();

    overlay = &overlayObject.AddComponent<TiboScene>();
    SetField(*overlay, "_tibo", engine::Ref<Tibo>(tibo));
    SetField(*overlay, "_dray", engine::Ref<engine::Object>(dray));
    SetField(*overlay, "_bubble", engine::Ref<engine::Object>(bubble));
    SetField(*overlay, "_tiboHand", engine::Ref<engine::Object>(hand));
    SetField(*overlay, "_tool", engine::Ref<engine::Image>(tool));
    SetField(*overlay, "_culturalRelicImage", engine::Ref<engine::Image>(relicImage));
    SetField(*overlay, "_target", engine::Ref<FlyTarget>(target));
    SetField(*overlay, "_targetOutOfScreen", engine::Ref<FlyTarget>(outside));
    SetField(*overlay, "_targetInScreen", engine::Ref<FlyTarget>(inside));
    // Init must follow the field writes above, since it would otherwise find an overlay with
    // nothing wired to it.
    overlay->Init();
    // The UI manager hides what it registers until the mode activates it.
    overlay->OnActive();
  }

  // The body runs before the members are destroyed, so routines are dropped and the active scene
  // is cleared while the scene inside ui still exists.
  ~MascotWorld() {
    engine::Routines::Clear();
    engine::Scene::SetActive(nullptr);
    engine::Time::Reset();
  }

  // One frame: the engine, then the overlay and the boredom clock as a stage drives it.
  void Frame(const TouchList& touches = {}) {
    // The engine steps first, so the overlay reacts to an animation that ended in this same frame.
    app.StepHeadless();
    // A test that destroys the overlay must also set this pointer to null to keep stepping.
    if (overlay) {
      overlay->OnUpdate();
      overlay->UpdateTimer(touches);
    }
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Seconds(float seconds, const TouchList& touches = {}) {
    // Time is counted in frames of a sixtieth of a second. Adding 0.5 before the cast rounds to
    // the nearest frame: 14.9 s gives 894 frames, even if the float product falls just short of
    // it.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Frame(touches);
  }
  static TouchList OneTouch() { return {std::make_shared<TouchControlData>()}; }

  // Null when the world was built without skeleton data; Current and CurrentName pass that on as
  // null and an empty name.
  engine::AnimationState* State() const {
    auto* animation = mascot->GetComponent<engine::SkeletonAnimation>();
    return animation ? animation->GetAnimationState() : nullptr;
  }
  engine::TrackEntry* Current() const { return State() ? State()->GetCurrent(0) : nullptr; }
  std::string CurrentName() const {
    engine::TrackEntry* entry = Current();
    return entry ? entry->GetAnimation().Name() : "";
  }
  // Unlike State, this needs a mascot with a skeleton component.
  engine::Skeleton* GetSkeleton() const {
    return mascot->GetComponent<engine::SkeletonAnimation>()->GetSkeleton();
  }

  // ui has to stay declared before app, which is constructed from its scene. The pointers below do
  // not own the objects they point to.
  ui_testing::UIFixture ui;
  engine::App app{ui.scene};
  engine::Object* mascot = nullptr;
  engine::Object* dray = nullptr;
  engine::Object* bubble = nullptr;
  engine::Object* hand = nullptr;
  engine::Image* tool = nullptr;
  engine::Image* relicImage = nullptr;
  FlyTarget* target = nullptr;
  FlyTarget* outside = nullptr;
  FlyTarget* inside = nullptr;
  Tibo* tibo = nullptr;
  TiboScene* overlay = nullptr;
};

}  // namespace mascot_test
