#pragma once

// The JNI side of the Java bridge: built for Android, and on desktops that have a JDK so that it
// is tested against a real Java VM.
#if defined(__ANDROID__) || defined(RELICYARD_HAS_JNI)
#define RELICYARD_JNI_BRIDGE 1

#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/store/JavaBridge.h"

// The Java bridge over JNI. Every call is made from the game's main thread, which must be able
// to load the application's classes (on Android the SDL main thread can). Static calls go
// through the bridge's own Java helper com.brightkin.relicyard.bridge.StaticCall, a runnable
// handed to the activity's runOnUiThread; com.brightkin.relicyard.bridge.GameMessages.send is
// the way back, posted to the receiver as a named message.
class JniJavaBridge final : public JavaBridge {
 public:
  static constexpr const char* kStaticCallClassName = "com.brightkin.relicyard.bridge.StaticCall";
  static constexpr const char* kGameMessagesClassName =
      "com.brightkin.relicyard.bridge.GameMessages";

  explicit JniJavaBridge(JavaVM* vm);
  ~JniJavaBridge() override;
  JniJavaBridge(const JniJavaBridge&) = delete;
  JniJavaBridge& operator=(const JniJavaBridge&) = delete;

  // False when the bridge's Java helpers could not be loaded: then no static call is made.
  bool IsReady() const { return _staticCallClass != nullptr; }

  JavaRef BindClass(const std::string& className) override;
  JavaRef GetStaticField(JavaRef type, const std::string& field,
                         const std::string& fieldClassName) override;
  void CallStaticOnUiThread(JavaRef activity, JavaRef type, const std::string& method,
                            const std::vector<JavaValue>& args) override;
  void Release(JavaRef ref) override;
  void SetMessageReceiver(engine::Ref<engine::Object> receiver) override;

  // How many references this bridge has handed out and not had back.
  size_t HeldReferenceCount() const { return _held.size(); }

 private:
  JNIEnv* Env() const;
  jobject Resolve(JavaRef ref) const;
  // Keeps a global reference to a local one (which is deleted) and names it.
  JavaRef Hold(JNIEnv* env, jobject local);
  // Clears a pending Java exception; true (with a warning about what failed) when there was one.
  static bool Failed(JNIEnv* env, const std::string& what);
  // A local reference for one argument; null with a warning when it cannot be made.
  jobject ToJava(JNIEnv* env, const JavaValue& value);

  JavaVM* _vm;
  jclass _objectClass = nullptr;
  jclass _integerClass = nullptr;
  jmethodID _integerValueOf = nullptr;
  jclass _staticCallClass = nullptr;
  jmethodID _createStaticCall = nullptr;
  jclass _gameMessagesClass = nullptr;
  std::unordered_map<uint64_t, jobject> _held;
  uint64_t _nextId = 1;
};

#endif
