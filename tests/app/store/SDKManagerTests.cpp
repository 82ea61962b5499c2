/*
 * Checks the store kit manager from the choice of a kit to its release, using a bridge that writes
 * Java calls down as text instead of making them. A test that needs Java installs the bridge and
 * names a kit before it creates the manager, because the kit is chosen and bound on creation.
 * CheckExit goes out as a recorded call, and the dialog's answer comes back as a posted ExitState
 * message that a later Frames call delivers. Take returns the record and empties it, so an
 * expectation covers just the calls made since the previous Take.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/store/HMSSDK.h"
#include "app/store/NoneSDK.h"
#include "app/store/RecordingJavaBridge.h"
#include "app/store/SDKManager.h"
#include "app/store/StoreFixture.h"
#include "app/store/UCGAMESDK.h"
#include "engine/core/Log.h"

using Calls = std::vector<std::string>;
using Answers = std::vector<ECheckExitResult>;

namespace {

const std::string kUcClass = "com.brightkin.relicyard.uc.Main";
const std::string kHmsClass = "com.brightkin.relicyard.Main";
const std::string kPlayer = "com.brightkin.relicyard.engine.Player";
// Must match the bridge's recorded text exactly, since the start-up expectations of both Java kits
// compare against it.
const std::string kFindActivity =
    "GetStaticField com.brightkin.relicyard.engine.Player.currentActivity : android.app.Activity";

// Adds a Java side to the store fixture. A test that doesn't call InstallJava runs without a
// bridge, because the fixture's TearDown installs null after each test.
class SDKManagerTest : public StoreFixture {
 protected:
  // The Java side an Android build has.
  RecordingJavaBridge& InstallJava() {
    // Each call makes a fresh bridge with an empty record. The share kept in _java keeps the
    // returned reference valid even after a test installs null, but the next InstallJava replaces
    // it, so don't hold a reference across two calls.
    auto bridge = std::make_shared<RecordingJavaBridge>();
    JavaBridge::Install(bridge);
    _java = bridge;
    return *bridge;
  }

  // What the kit's Java side does when its dialog is answered.
  void JavaAnswers(SDKManager& manager, const std::string& state) {
    // Post only queues the message. The fixture's Input hook delivers it, so a test must run a
    // frame before it can expect the callback.
    engine::Messages::Post(engine::Ref<engine::Object>(&manager.GetObject()), "ExitState", state);
  }

  static size_t Count(const Calls& calls, const std::string& call) {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
  }

 private:
  std::shared_ptr<RecordingJavaBridge> _java;
};

// One build setting and the kit it must lead to. expectedKit is compared with a label the test
// works out by dynamic_cast, not with a name the kit reports.
struct KitCase {
  const char* setting;
  const char* expectedKit;
};

TEST_F(SDKManagerTest, TheBuildSettingChoosesOneKitOnCreation) {
  // Names match by exact spelling: the lower-case "ucgamesdk" falls back to NoneSDK just as the
  // empty and unknown settings do.
  const KitCase cases[] = {{"NONE", "NoneSDK"}, {"UCGAMESDK", "UCGAMESDK"}, {"HMSSDK", "HMSSDK"},
                           {"", "NoneSDK"},     {"ucgamesdk", "NoneSDK"},   {"Unknown", "NoneSDK"}};
  for (const KitCase& each : cases) {
    SCOPED_TRACE(each.setting);
    UseKit(each.setting);
    // Capturing starts before the manager is created, because a bad setting is reported during
    // creation.
    engine::LogCapture log;
    SDKManager& manager = CreateManager();
    std::vector<ISDKInterface*> kits = manager.GetObject().GetComponents<ISDKInterface>();
    // A fatal check, since kits[0] is read next.
    ASSERT_EQ(kits.size(), 1u);
    // A kit of any other class ends as "?" and fails the comparison below.
    std::string chosen = dynamic_cast<NoneSDK*>(kits[0])     ? "NoneSDK"
                         : dynamic_cast<UCGAMESDK*>(kits[0]) ? "UCGAMESDK"
                         : dynamic_cast<HMSSDK*>(kits[0])    ? "HMSSDK"
                                                             : "?";
    EXPECT_EQ(chosen, each.expectedKit);
    // Falling back and asking for no kit both give NoneSDK, so the setting must be looked at too:
    // "NONE" expects 0 errors, "Unknown" expects 1.
    bool named = chosen != "NoneSDK" || std::string(each.setting) == "NONE";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), named ? 0u : 1u)
        << "a setting that names no kit is reported";
    EXPECT_TRUE(engine::Messages::Send(manager.GetObject(), "OutPutLog", "from Java"))
        << "the Java side's log lines are taken (and dropped)";
    engine::DestroyImmediate(&manager.GetObject());
  }
}

TEST_F(SDKManagerTest, ASecondInitKeepsTheFirstKit) {
  RecordingJavaBridge& java = InstallJava();
  UseKit("UCGAMESDK");
  SDKManager& manager = CreateManager();
  // Throws away the calls made by creation, so that the last Take shows only what the two extra
  // Init calls did.
  java.Take();
  manager.Init(ESDK::HMSSDK);
  manager.Init(ESDK::NONE);
  EXPECT_EQ(manager.GetObject().GetComponents<ISDKInterface>().size(), 1u);
  EXPECT_NE(manager.GetComponent<UCGAMESDK>(), nullptr);
  EXPECT_TRUE(java.Take().empty()) << "no second kit is bound";
}

TEST_F(SDKManagerTest, AnUnknownKitIsAnErrorAndLeavesNoKitToAsk) {
  UseKit("NONE");
  engine::Object& holder = scene.CreateObject("SDKManager");
  holder.SetActive(false);  // not created yet, so no kit has been chosen
  SDKManager& manager = holder.AddComponent<SDKManager>();
  engine::LogCapture log;
  manager.Init(ESDK::Unknown);
  // A number cast to the enum is refused like Unknown, which makes two errors for two calls.
  manager.Init(static_cast<ESDK>(7));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(holder.GetComponents<ISDKInterface>().empty());

  Answers answers;
  manager.CheckExit(Recording(answers));
  EXPECT_TRUE(answers.empty()) << "without a kit the request is dropped";

  // The refused Init calls must not count as the first one. If they did, activation could no
  // longer choose NONE and the request below would stay unanswered.
  holder.SetActive(true);  // created now: the build setting's kit is chosen
  manager.CheckExit(Recording(answers));
  EXPECT_EQ(answers, (Answers{ECheckExitResult::EXIT}));
}

TEST_F(SDKManagerTest, NoneAndHuaweiKitsLetThePlayerLeaveAtOnce) {
  for (bool withJava : {false, true}) {
    for (const char* kit : {"NONE", "HMSSDK"}) {
      SCOPED_TRACE(std::string(kit) + (withJava ? " with Java" : " without Java"));
      if (withJava) InstallJava();
      UseKit(kit);
      SDKManager& manager = CreateManager();
      Answers answers;
      // The flow quits on EXIT.
      manager.CheckExit([&answers](ECheckExitResult result) {
        // The callback runs inside CheckExit, so both the answer and the quit request are visible
        // without running a frame.
        answers.push_back(result);
        if (result == ECheckExitResult::EXIT) engine::Device::Quit();
      });
      EXPECT_EQ(answers, (Answers{ECheckExitResult::EXIT})) << "answered before CheckExit returns";
      EXPECT_TRUE(engine::Device::QuitRequested());

      // Adds to the same list, so the count goes from 1 to 2. It must still be 2 after two frames,
      // which shows that no answer is delivered twice.
      manager.CheckExit(Recording(answers));
      EXPECT_EQ(answers.size(), 2u) << "nothing stays pending, so the next request is asked";
      Frames(2);
      EXPECT_EQ(answers.size(), 2u);

      // Clears the quit request, or the next round's QuitRequested check would pass on this
      // round's leftover. The manager is destroyed before the bridge is removed, so its kit can
      // still give references back.
      engine::Device::CancelQuit();
      engine::DestroyImmediate(&manager.GetObject());
      JavaBridge::Install(nullptr);
    }
  }
}

// The text Java sends as ExitState, and the result the callback must receive for it.
struct AnswerCase {
  const char* state;
  ECheckExitResult expected;
};

TEST_F(SDKManagerTest, TheUcDialogAnswerDecidesAndOneRequestIsPendingAtATime) {
  // Only the exact text "EXIT" means leaving. Case is not folded and spaces are not trimmed, so
  // "exit" and "EXIT " both count as canceled, as does an empty answer.
  const AnswerCase cases[] = {{"EXIT", ECheckExitResult::EXIT},
                              {"", ECheckExitResult::CANCELED},
                              {"exit", ECheckExitResult::CANCELED},
                              {"EXIT ", ECheckExitResult::CANCELED},
                              {"CANCELED", ECheckExitResult::CANCELED}};
  const std::string sdkExit = kUcClass + ".SDKExit(currentActivity) via currentActivity";
  for (const AnswerCase& each : cases) {
    SCOPED_TRACE("answer \"" + std::string(each.state) + "\"");
    RecordingJavaBridge& java = InstallJava();
    UseKit("UCGAMESDK");
    SDKManager& manager = CreateManager();
    java.Take();

    Answers first;
    Answers second;
    manager.CheckExit(Recording(first));
    manager.CheckExit(Recording(second));  // back pressed again while the dialog is open
    EXPECT_EQ(java.Take(), (Calls{sdkExit})) << "one dialog only";
    Frames(3);
    EXPECT_TRUE(first.empty()) << "the player has not answered yet";

    JavaAnswers(manager, each.state);
    EXPECT_TRUE(first.empty()) << "answers are handed over at the start of the next frame";
    Frames(1);
    EXPECT_EQ(first, (Answers{each.expected}));
    EXPECT_TRUE(second.empty()) << "the request made while one was pending was dropped";

    // The callback was used up by the first answer, so this one finds nothing to call and the list
    // stays at one entry.
    JavaAnswers(manager, "EXIT");  // a stray answer with nothing pending
    Frames(1);
    EXPECT_EQ(first.size(), 1u);

    // Shows that neither the dropped request nor the stray answer blocks or answers a later
    // request.
    Answers later;
    manager.CheckExit(Recording(later));
    EXPECT_EQ(java.Take(), (Calls{sdkExit})) << "a later back press asks again";
    JavaAnswers(manager, "EXIT");
    Frames(1);
    EXPECT_EQ(later, (Answers{ECheckExitResult::EXIT}));

    engine::DestroyImmediate(&manager.GetObject());
    JavaBridge::Install(nullptr);
  }
}

TEST_F(SDKManagerTest, AnAnswerBeforeAnyRequestIsIgnoredAndDoesNotAnswerTheNextOne) {
  InstallJava();
  UseKit("UCGAMESDK");
  SDKManager& manager = CreateManager();
  // Arrives while no request is pending. Were it stored, the request below would receive EXIT
  // within its two frames; instead it waits for the empty answer and gets CANCELED.
  JavaAnswers(manager, "EXIT");
  Frames(1);
  Answers answers;
  manager.CheckExit(Recording(answers));
  Frames(2);
  EXPECT_TRUE(answers.empty());
  JavaAnswers(manager, "");
  Frames(1);
  EXPECT_EQ(answers, (Answers{ECheckExitResult::CANCELED}));
}

// The kit must let go of the pending callback before running it. If it still counted as pending,
// the request made inside it would be dropped; if it were cleared afterwards, the new request
// would be lost.
TEST_F(SDKManagerTest, ACallbackThatAsksAgainKeepsItsNewRequest) {
  RecordingJavaBridge& java = InstallJava();
  UseKit("UCGAMESDK");
  SDKManager& manager = CreateManager();
  java.Take();
  Answers answers;
  Tessel::Function<ECheckExitResult> retry = [&](ECheckExitResult result) {
    answers.push_back(result);
    // The second request uses a plain recording callback, so another CANCELED would not open a
    // third dialog.
    if (result == ECheckExitResult::CANCELED) manager.CheckExit(Recording(answers));
  };
  manager.CheckExit(retry);
  JavaAnswers(manager, "no");
  Frames(1);
  // One SDKExit comes from the first CheckExit and one from the callback, as the record was last
  // emptied before both.
  EXPECT_EQ(java.Take().size(), 2u) << "the dialog was opened again from inside the answer";
  JavaAnswers(manager, "EXIT");
  Frames(1);
  EXPECT_EQ(answers, (Answers{ECheckExitResult::CANCELED, ECheckExitResult::EXIT}));
}

// With no bridge there is no dialog and so no ExitState message. The kit makes up no answer of its
// own, and the second request goes unanswered as well.
TEST_F(SDKManagerTest, WithoutAJavaSideTheUcKitNeverAnswersSoBackDoesNothing) {
  UseKit("UCGAMESDK");
  SDKManager& manager = CreateManager();
  Answers first;
  Answers second;
  manager.CheckExit(Recording(first));
  Frames(30);
  manager.CheckExit(Recording(second));
  Frames(30);
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(second.empty());
}

TEST_F(SDKManagerTest, TheUcKitBindsStartsAndReleasesInOrder) {
  RecordingJavaBridge& java = InstallJava();
  UseKit("UCGAMESDK");
  SDKManager& manager = CreateManager();
  // The order matters: the activity is a static field of the player class, so that class is bound
  // first, and SDKInit needs the activity to run through.
  EXPECT_EQ(java.Take(), (Calls{"BindClass " + kUcClass, "BindClass " + kPlayer, kFindActivity,
                                kUcClass + ".SDKInit() via currentActivity"}));
  EXPECT_EQ(java.LiveReferences(), 3u);
  EXPECT_EQ(java.receiver, &manager.GetObject()) << "Java's answers go to the manager's object";

  engine::DestroyImmediate(&manager.GetObject());
  // The activity goes first here, whereas the Huawei kit releases its own class first. Both orders
  // are compared exactly.
  EXPECT_EQ(java.Take(),
            (Calls{"Release currentActivity", "Release " + kUcClass, "Release " + kPlayer}))
      << "no Java call on the way out";
  EXPECT_EQ(java.LiveReferences(), 0u);
  // The receiver is cleared so that a late Java message is not sent to the destroyed object.
  EXPECT_EQ(java.receiver, nullptr);
}

TEST_F(SDKManagerTest, TheUcKitWithoutAnActivityMakesNoJavaCallsAndStillReleases) {
  RecordingJavaBridge& java = InstallJava();
  // The field lookup is still recorded but yields no reference, so only the two classes are held
  // and later released.
  java.activityMissing = true;
  UseKit("UCGAMESDK");
  SDKManager& manager = CreateManager();
  EXPECT_EQ(java.Take(), (Calls{"BindClass " + kUcClass, "BindClass " + kPlayer, kFindActivity}));
  Answers answers;
  manager.CheckExit(Recording(answers));
  EXPECT_TRUE(java.Take().empty()) << "no dialog without an activity";
  engine::DestroyImmediate(&manager.GetObject());
  EXPECT_EQ(java.Take(), (Calls{"Release " + kUcClass, "Release " + kPlayer}));
  EXPECT_EQ(java.LiveReferences(), 0u);
}

TEST_F(SDKManagerTest, TheHuaweiKitStartsAcrossFramesOnRealTime) {
  RecordingJavaBridge& java = InstallJava();
  UseKit("HMSSDK");
  SDKManager& manager = CreateManager();
  EXPECT_EQ(java.Take(), (Calls{"BindClass " + kHmsClass, "BindClass " + kPlayer, kFindActivity,
                                kHmsClass + ".SDKInit(currentActivity) via currentActivity"}))
      << "initialised at once";
  engine::Time::SetTimeScale(0);  // a paused game does not hold the kit up
  Frames(1);
  EXPECT_EQ(java.Take(), (Calls{kHmsClass + ".Connect(currentActivity) via currentActivity"}))
      << "connected at the end of the first frame";
  // 19 steps of 0.25 s make 4.75 s without a call, and two more reach 5.25 s, so the update check
  // must fall between those times after Connect.
  Frames(19, 0.25f);
  EXPECT_TRUE(java.Take().empty()) << "4.75 s on";
  Frames(2, 0.25f);
  EXPECT_EQ(java.Take(), (Calls{kHmsClass + ".CheckUpdate(currentActivity) via currentActivity"}));
  Frames(30, 0.25f);
  EXPECT_TRUE(java.Take().empty()) << "checked once";
  EXPECT_EQ(java.LiveReferences(), 3u);

  engine::DestroyImmediate(&manager.GetObject());
  EXPECT_EQ(java.Take(),
            (Calls{kHmsClass + ".SDKUninit() via currentActivity", "Release " + kHmsClass,
                   "Release currentActivity", "Release " + kPlayer}));
  EXPECT_EQ(java.LiveReferences(), 0u);
}

TEST_F(SDKManagerTest, TheHuaweiKitReleasedDuringStartUpTakesNoFurtherSteps) {
  RecordingJavaBridge& java = InstallJava();
  UseKit("HMSSDK");
  SDKManager& manager = CreateManager();
  java.Take();
  // Destroyed before any frame has run, so Connect was never called, yet SDKUninit still is
  // because SDKInit was.
  engine::DestroyImmediate(&manager.GetObject());
  EXPECT_EQ(java.Take(),
            (Calls{kHmsClass + ".SDKUninit() via currentActivity", "Release " + kHmsClass,
                   "Release currentActivity", "Release " + kPlayer}));
  // 30 steps of 0.25 s make 7.5 s, well past the moment when CheckUpdate would have run.
  Frames(30, 0.25f);
  EXPECT_TRUE(java.Take().empty()) << "no Connect or CheckUpdate on released objects";
}

TEST_F(SDKManagerTest, TheHuaweiKitWithoutItsClassMakesNoJavaCallsAndReleasesTheRest) {
  RecordingJavaBridge& java = InstallJava();
  // The player class and the activity are bound even though the kit's class is missing. Those two
  // are released at the end, and there is no SDKUninit because there is no class to call it on.
  java.missingClasses.insert(kHmsClass);
  UseKit("HMSSDK");
  SDKManager& manager = CreateManager();
  EXPECT_EQ(java.Take(), (Calls{"BindClass " + kHmsClass + " (missing)", "BindClass " + kPlayer,
                                kFindActivity}));
  Frames(30, 0.25f);
  EXPECT_TRUE(java.Take().empty());
  engine::DestroyImmediate(&manager.GetObject());
  EXPECT_EQ(java.Take(), (Calls{"Release currentActivity", "Release " + kPlayer}));
  EXPECT_EQ(java.LiveReferences(), 0u);
}

TEST_F(SDKManagerTest, AKitDestroyedOnItsOwnGivesItsReferencesBack) {
  RecordingJavaBridge& java = InstallJava();
  UseKit("UCGAMESDK");
  SDKManager& manager = CreateManager();
  engine::DestroyImmediate(manager.GetComponent<UCGAMESDK>());
  EXPECT_EQ(java.LiveReferences(), 0u);
  // The kit is already gone, so destroying the manager afterwards must leave the count at 0.
  engine::DestroyImmediate(&manager.GetObject());
  EXPECT_EQ(java.LiveReferences(), 0u);
}

TEST_F(SDKManagerTest, CrossPromotionOpensTheBuildsAddress) {
  UseKit("NONE");
  engine::BuildSettings settings = engine::BuildSettings::Current();
  settings.crossPromotionUrl = "https://store.example/brightkin/apps";
  engine::BuildSettings::Install(settings);
  SDKManager& manager = CreateManager();
  manager.ShowCrossPromotion();
  EXPECT_EQ(engine::Device::OpenedUrls(),
            (std::vector<std::string>{"https://store.example/brightkin/apps"}));

  // The manager was created while an address was set, so this passes only if the address is read
  // when ShowCrossPromotion is called. OpenedUrls keeps the earlier entry, hence a size of 1.
  settings.crossPromotionUrl.clear();
  engine::BuildSettings::Install(settings);
  engine::LogCapture log;
  manager.ShowCrossPromotion();
  EXPECT_EQ(engine::Device::OpenedUrls().size(), 1u) << "no address, nothing opened";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
