#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A reference to a Java object that the bridge keeps alive until it is released. An empty
// reference stands for "not bound": a missing class, a missing or null field.
class JavaRef {
 public:
  JavaRef() = default;
  explicit JavaRef(uint64_t id) : _id(id) {}

  uint64_t Id() const { return _id; }
  explicit operator bool() const { return _id != 0; }
  friend bool operator==(JavaRef a, JavaRef b) { return a._id == b._id; }

 private:
  uint64_t _id = 0;
};

// An argument of a static Java call: a bound object, a text or a whole number.
using JavaValue = std::variant<JavaRef, std::string, int>;

// The few things the store kits ask of the Java side of the application. On Android the JNI
// implementation is installed at start; desktop builds install none, and the kits then skip
// every Java step as they do on any platform without a Java side.
class JavaBridge {
 public:
  // The engine's Java player class and the field on it that holds the running activity.
  static constexpr const char* kPlayerClassName = "com.brightkin.relicyard.engine.Player";
  static constexpr const char* kCurrentActivityField = "currentActivity";
  static constexpr const char* kActivityClassName = "android.app.Activity";

  virtual ~JavaBridge() = default;

  // The class with this dotted name; empty when it cannot be found.
  virtual JavaRef BindClass(const std::string& className) = 0;
  // The object in a static field of type, declared as fieldClassName; empty when the field is
  // missing or holds null.
  virtual JavaRef GetStaticField(JavaRef type, const std::string& field,
                                 const std::string& fieldClassName) = 0;
  // Hands activity.runOnUiThread a runnable whose body calls the public static method of type
  // with these arguments, and returns at once: the call itself runs later on the UI thread and
  // answers nothing. Missing objects or methods make it a logged no-op.
  virtual void CallStaticOnUiThread(JavaRef activity, JavaRef type, const std::string& method,
                                    const std::vector<JavaValue>& args) = 0;
  // Gives the reference back; releasing an empty reference does nothing.
  virtual void Release(JavaRef ref) = 0;
  // The scene object that named messages from the Java side are posted to (the object that
  // carries the store manager); an empty ref drops them.
  virtual void SetMessageReceiver(engine::Ref<engine::Object> receiver) = 0;

  // The bridge the kits use; none on platforms without a Java side.
  static void Install(std::shared_ptr<JavaBridge> bridge);
  static std::shared_ptr<JavaBridge> Installed();
};
