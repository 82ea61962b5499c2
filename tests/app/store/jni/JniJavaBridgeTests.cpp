/*
 * Runs the JNI bridge, and the store kits on top of it, against a live Java VM whose class path
 * holds Java doubles of the kit classes. Without RELICYARD_JNI_BRIDGE the only test is one that
 * skips. Calls travel from a kit through the bridge to a double, which logs them for
 * TakeJavaCalls; answers travel back through GameMessages and reach C++ on the next frame. The VM
 * and the doubles' static fields outlive each test, so the fixture resets them before and after.
 */
#include <gtest/gtest.h>

#include "app/store/JniJavaBridge.h"

#ifndef RELICYARD_JNI_BRIDGE

TEST(JniJavaBridgeTest, RunsAgainstARealJavaVm) {
  // The macro has to be a string literal, because it is joined to the literal after it at compile
  // time.
  GTEST_SKIP() << RELICYARD_STORE_JNI_MISSING " when the build was configured, so the JNI side of "
                  "the store bridge is not built; a JDK for this processor (openjdk-17) runs it";
}

#else

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/store/HMSSDK.h"
#include "app/store/SDKManager.h"
#include "app/store/StoreFixture.h"
#include "app/store/UCGAMESDK.h"
#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
// The Java VM is never torn down (a process can create only one), so what it allocated is
// still held at exit; only its own libraries are excused from the leak check.
extern "C" const char* __lsan_default_suppressions() {
  // The leak checker looks this function up by name. Each line holds one pattern, matched against
  // the libraries and functions on a leak's allocation stack.
  return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\nleak:libnio.so\n";
}
// Keeps the list of matched suppressions out of the test output.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

using Calls = std::vector<std::string>;
using Answers = std::vector<ECheckExitResult>;

namespace {

// Either vm is set, or it is null and problem holds the text shown when tests are skipped.
struct JavaVm {
  JavaVM* vm = nullptr;
  std::string problem;  // why there is none
};

JavaVm StartJavaVm() {
  JavaVm result;
  JavaVM* existing = nullptr;
  jsize count = 0;
  // The call also returns JNI_OK when no VM exists, so the count has to be checked as well.
  if (JNI_GetCreatedJavaVMs(&existing, 1, &count) == JNI_OK && count > 0) {
    result.vm = existing;
    return result;
  }
  // The option below points into this string, so it must stay alive and unchanged until
  // JNI_CreateJavaVM returns.
  std::string classPath = std::string("-Djava.class.path=") + RELICYARD_STORE_JAVA_CLASSES;
  JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                            // Reports any misuse of JNI by the bridge.
                            {const_cast<char*>("-Xcheck:jni"), nullptr},
                            {const_cast<char*>("-XX:+UseSerialGC"), nullptr}};
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(std::size(options));
  args.options = options;
  // An option the VM doesn't know makes creation fail instead of being skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&result.vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    // SetUp decides by this pointer alone, so it is set back to null after a failed start.
    result.vm = nullptr;
    result.problem = "JNI_CreateJavaVM failed";
  }
  return result;
}

// One Java VM for the whole process: a process cannot create a second one.
const JavaVm& TheJavaVm() {
  // Initialised on first use. A failed start is kept too, so it is not tried again and each test
  // skips with the same reason.
  static JavaVm vm = StartJavaVm();
  return vm;
}

class JniJavaBridgeTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    const JavaVm& java = TheJavaVm();
    // Returns from SetUp with env still null, which is how TearDown knows there is nothing to
    // reset.
    if (!java.vm) GTEST_SKIP() << "no Java VM for the JNI tests: " << java.problem;
    // GetEnv gives an environment only to a thread attached to the VM, as the thread that created
    // it is; otherwise env stays null and the next check stops the test.
    java.vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    ASSERT_NE(env, nullptr);
    bridge = std::make_shared<JniJavaBridge>(java.vm);
    ASSERT_TRUE(bridge->IsReady()) << "the bridge's Java helpers are on the class path";
    JavaBridge::Install(bridge);
    ResetDoubles();
  }

  void TearDown() override {
    // Runs first because it destroys any manager left over while the bridge is still installed.
    // The Java calls this causes are then emptied from the log by ResetDoubles.
    StoreFixture::TearDown();
    if (env) {
      ResetDoubles();
      EXPECT_FALSE(env->ExceptionCheck()) << "no Java exception is left pending";
    }
    bridge.reset();
  }

  // Takes the name with slashes, as JNI does, while the bridge's BindClass takes dots. The result
  // is a local reference that the caller deletes.
  jclass Class(const char* name) {
    jclass type = env->FindClass(name);
    EXPECT_NE(type, nullptr) << name;
    return type;
  }

  // The calls the Java doubles received since the last look.
  Calls TakeJavaCalls() {
    jclass log = Class("com/brightkin/relicyard/testing/CallLog");
    // The log comes back as a byte array, not a Java string, because JNI's own text functions use
    // modified UTF-8. There 🦕 takes six bytes instead of four and would not equal the literals in
    // the tests.
    jmethodID take = env->GetStaticMethodID(log, "take", "()[B");
    auto bytes = static_cast<jbyteArray>(env->CallStaticObjectMethod(log, take));
    if (env->ExceptionCheck() || !bytes) {
      // Prints the Java exception and also clears it, so that later JNI calls are allowed again.
      env->ExceptionDescribe();
      ADD_FAILURE() << "CallLog.take failed";
      return {};
    }
    std::string text(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                            reinterpret_cast<jbyte*>(text.data()));
    env->DeleteLocalRef(bytes);
    env->DeleteLocalRef(log);
    Calls calls;
    std::istringstream lines(text);
    // One line is one call, so an empty log gives an empty list, and a logged text with a line
    // break in it would be split into two entries.
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
  }

  // What the UC double's exit dialog answers at once; null leaves it open.
  void SetExitAnswer(const char16_t* answer) {
    // The field is static and keeps its value for later dialogs until it is set again.
    jclass uc = Class("com/brightkin/relicyard/uc/Main");
    jfieldID field = env->GetStaticFieldID(uc, "exitAnswer", "Ljava/lang/String;");
    jstring text = answer ? JavaString(answer) : nullptr;
    env->SetStaticObjectField(uc, field, text);
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(uc);
  }

  void SetCurrentActivity(bool present) {
    jclass player = Class("com/brightkin/relicyard/engine/Player");
    jfieldID field = env->GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;");
    jobject activity = nullptr;
    if (present) {
      jclass type = Class("android/app/Activity");
      // Uses the constructor without arguments. When no activity is wanted, the field is set to
      // null instead.
      activity = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
      env->DeleteLocalRef(type);
    }
    env->SetStaticObjectField(player, field, activity);
    // Only the local reference goes; the static field keeps the activity alive.
    if (activity) env->DeleteLocalRef(activity);
    env->DeleteLocalRef(player);
  }

  // The Java side sending a message, as a kit's dialog does when it is answered.
  void JavaSends(const char16_t* name, const char16_t* text) {
    jclass messages = Class("com/brightkin/relicyard/bridge/GameMessages");
    jmethodID send =
        env->GetStaticMethodID(messages, "send", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring jname = JavaString(name);
    jstring jtext = JavaString(text);
    // Goes through the Java class into the bridge's native method, so it covers the whole way
    // back, unlike posting the message from C++.
    env->CallStaticVoidMethod(messages, send, jname, jtext);
    EXPECT_FALSE(env->ExceptionCheck()) << "the native method is registered";
    // A pending exception would make the JNI calls below invalid.
    env->ExceptionClear();
    env->DeleteLocalRef(jname);
    env->DeleteLocalRef(jtext);
    env->DeleteLocalRef(messages);
  }

  jstring JavaString(const char16_t* text) {
    // Takes UTF-16 units and their count, so 🦕 counts as two. The caller deletes the returned
    // local reference.
    return env->NewString(reinterpret_cast<const jchar*>(text),
                          static_cast<jsize>(std::char_traits<char16_t>::length(text)));
  }

  void ResetDoubles() {
    SetExitAnswer(nullptr);
    SetCurrentActivity(true);
    // Comes last and discards the result, leaving the log empty for the test that follows.
    TakeJavaCalls();
  }

  JNIEnv* env = nullptr;
  std::shared_ptr<JniJavaBridge> bridge;
};

// Listens for one message name and keeps the texts it gets.
class MessageCatcher : public engine::Component {
 public:
  std::vector<std::string> texts;
  // The listener belongs to this component and adds texts in the order they are delivered.
  void Catch(const std::string& name) {
    engine::Messages::Listen(*this, name,
                             [this](const std::string& text) { texts.push_back(text); });
  }
};

TEST_F(JniJavaBridgeTest, TheUcKitCallsItsJavaClassOnTheUiThreadAndHearsItsAnswers) {
  UseKit("UCGAMESDK");
  SDKManager& manager = CreateManager();
  // A call leaves two entries: the activity's runOnUiThread, then the kit method that it ran.
  EXPECT_EQ(TakeJavaCalls(), (Calls{"runOnUiThread", "uc.SDKInit() ui"}));
  EXPECT_EQ(bridge->HeldReferenceCount(), 3u) << "the kit's class, the player class, the activity";

  // The dialog stays open: one SDKExit however often back is pressed.
  Answers first;
  Answers dropped;
  manager.CheckExit(Recording(first));
  manager.CheckExit(Recording(dropped));
  EXPECT_EQ(TakeJavaCalls(), (Calls{"runOnUiThread", "uc.SDKExit(currentActivity) ui"}));
  Frames(2);
  EXPECT_TRUE(first.empty());

  // The message reaches the manager through the receiver set on the bridge, so this also shows
  // that creating the kit registered the manager's object.
  JavaSends(u"ExitState", u"EXIT");
  EXPECT_TRUE(first.empty()) << "posted for the main thread";
  Frames(1);
  EXPECT_EQ(first, (Answers{ECheckExitResult::EXIT}));
  EXPECT_TRUE(dropped.empty());

  // A dialog that answers from inside SDKExit: the answer still arrives on a later frame.
  SetExitAnswer(u"STAY");
  Answers second;
  manager.CheckExit(Recording(second));
  EXPECT_EQ(TakeJavaCalls(), (Calls{"runOnUiThread", "uc.SDKExit(currentActivity) ui"}));
  EXPECT_TRUE(second.empty());
  Frames(1);
  EXPECT_EQ(second, (Answers{ECheckExitResult::CANCELED}));

  engine::DestroyImmediate(&manager.GetObject());
  EXPECT_TRUE(TakeJavaCalls().empty()) << "the UC kit makes no Java call on the way out";
  EXPECT_EQ(bridge->HeldReferenceCount(), 0u) << "every reference is released";
}

TEST_F(JniJavaBridgeTest, TheHuaweiKitStartsInThreeStepsAndUninitialisesOnTheUiThread) {
  UseKit("HMSSDK");
  SDKManager& manager = CreateManager();
  EXPECT_EQ(TakeJavaCalls(), (Calls{"runOnUiThread", "hms.SDKInit(currentActivity) ui"}));
  Frames(1);
  EXPECT_EQ(TakeJavaCalls(), (Calls{"runOnUiThread", "hms.Connect(currentActivity) ui"}));
  // The same timing as with the recording bridge: nothing at 4.75 s after Connect, and the update
  // check by 5.25 s.
  Frames(19, 0.25f);
  EXPECT_TRUE(TakeJavaCalls().empty());
  Frames(2, 0.25f);
  EXPECT_EQ(TakeJavaCalls(), (Calls{"runOnUiThread", "hms.CheckUpdate(currentActivity) ui"}));
  EXPECT_EQ(bridge->HeldReferenceCount(), 3u);

  Answers answers;
  manager.CheckExit(Recording(answers));
  EXPECT_EQ(answers, (Answers{ECheckExitResult::EXIT}));
  EXPECT_TRUE(TakeJavaCalls().empty()) << "leaving needs no Java call";

  engine::DestroyImmediate(&manager.GetObject());
  // Unlike the UC kit, this one makes a last Java call, which needs the activity and so has to
  // come before the references are released.
  EXPECT_EQ(TakeJavaCalls(), (Calls{"runOnUiThread", "hms.SDKUninit() ui"}));
  EXPECT_EQ(bridge->HeldReferenceCount(), 0u);
}

TEST_F(JniJavaBridgeTest, WithoutARunningActivityTheKitsCallNothingAndReleaseWhatTheyBound) {
  // Set before the managers are created, since a kit looks the activity up when it starts.
  SetCurrentActivity(false);
  for (const char* kit : {"UCGAMESDK", "HMSSDK"}) {
    SCOPED_TRACE(kit);
    UseKit(kit);
    SDKManager& manager = CreateManager();
    // 7.5 s in all, enough for the Huawei kit to reach both Connect and CheckUpdate if it were
    // going to.
    Frames(30, 0.25f);
    Answers answers;
    manager.CheckExit(Recording(answers));
    EXPECT_TRUE(TakeJavaCalls().empty());
    EXPECT_EQ(bridge->HeldReferenceCount(), 2u) << "the two classes; the activity field is null";
    engine::DestroyImmediate(&manager.GetObject());
    EXPECT_TRUE(TakeJavaCalls().empty());
    EXPECT_EQ(bridge->HeldReferenceCount(), 0u);
  }
}

TEST_F(JniJavaBridgeTest, StaticCallsCarryTextsAndNumbersAndFailQuietly) {
  JavaRef echo = bridge->BindClass("com.brightkin.relicyard.testing.Echo");
  JavaRef player = bridge->BindClass(JavaBridge::kPlayerClassName);
  JavaRef activity = bridge->GetStaticField(player, JavaBridge::kCurrentActivityField,
                                            JavaBridge::kActivityClassName);
  ASSERT_TRUE(echo && player && activity);

  // The text mixes Chinese, a symbol, a character outside the basic plane and quotes, and the
  // number is negative. All must arrive unchanged.
  bridge->CallStaticOnUiThread(activity, echo, "say", {std::string("恐龙 ✓ 🦕 \"ok\""), -42});
  EXPECT_EQ(TakeJavaCalls(),
            (Calls{"runOnUiThread", "Echo.say(\"恐龙 ✓ 🦕 \"ok\"\", -42) ui"}));

  engine::LogCapture log;
  // The method is looked up by its argument types: here the order is wrong, next the number is
  // missing, then the name is unknown. Each gives one warning, and not even runOnUiThread is
  // logged, so the lookup fails before the activity is used.
  bridge->CallStaticOnUiThread(activity, echo, "say", {42, std::string("swapped")});
  bridge->CallStaticOnUiThread(activity, echo, "say", {std::string("one short")});
  bridge->CallStaticOnUiThread(activity, echo, "missing", {});
  EXPECT_TRUE(TakeJavaCalls().empty()) << "no method takes these arguments";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);

  // This method exists, so the call does reach the UI thread and throws there.
  bridge->CallStaticOnUiThread(activity, echo, "fail", {});
  EXPECT_EQ(TakeJavaCalls(), (Calls{"runOnUiThread", "Echo.fail() ui"}))
      << "a throwing kit is reported by the runnable, not passed on to the caller";
  EXPECT_FALSE(env->ExceptionCheck());

  EXPECT_FALSE(bridge->BindClass("com.brightkin.relicyard.NoSuchKit"));
  EXPECT_FALSE(bridge->GetStaticField(player, "currentActivity", "java.lang.String"))
      << "a field of another type";
  EXPECT_FALSE(bridge->GetStaticField(player, "noSuchField", JavaBridge::kActivityClassName));
  EXPECT_FALSE(env->ExceptionCheck()) << "lookups that fail leave no exception behind";

  // Still the three references bound at the top; the failed lookups added none.
  EXPECT_EQ(bridge->HeldReferenceCount(), 3u);
  bridge->Release(activity);
  bridge->Release(echo);
  bridge->Release(player);
  EXPECT_EQ(bridge->HeldReferenceCount(), 0u);
  // Compared as a difference, because the calls above have already left warnings in the same
  // capture.
  size_t warnings = log.Count(engine::LogLevel::Warning);
  bridge->Release(echo);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings + 1) << "a second release is reported";

  // The local JavaRef variables are still here, but what they referred to has been released, so
  // the call must be dropped.
  bridge->CallStaticOnUiThread(activity, echo, "say", {std::string("late"), 1});
  EXPECT_TRUE(TakeJavaCalls().empty()) << "released references make no call";
}

TEST_F(JniJavaBridgeTest, MessagesFromJavaReachTheReceiverOnTheNextFrame) {
  engine::Object& receiver = scene.CreateObject("Receiver");
  MessageCatcher& catcher = receiver.AddComponent<MessageCatcher>();
  catcher.Catch("Greeting");
  // Sets the receiver directly, without a manager or a kit, so only the bridge's own delivery is
  // tested.
  bridge->SetMessageReceiver(engine::Ref<engine::Object>(&receiver));
  JavaSends(u"Greeting", u"你好 🦕");
  EXPECT_TRUE(catcher.texts.empty());
  Frames(1);
  EXPECT_EQ(catcher.texts, (std::vector<std::string>{"你好 🦕"}));

  // With the receiver gone, the message sent below must not reach the old catcher, whose list
  // stays at one text.
  bridge->SetMessageReceiver(nullptr);
  engine::LogCapture log;
  JavaSends(u"Greeting", u"nobody listens");
  Frames(1);
  EXPECT_EQ(catcher.texts.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "a message with no receiver is reported";
}

}  // namespace

#endif
