/*
 * Turns each bridge request into a line of text that a test can compare, without running any Java.
 * References are numbers handed out by a counter and mapped to names in a table, which later calls
 * use to print them and a release removes them from. Set the missing-class and missing-activity
 * switches before the calls they should affect.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/store/JavaBridge.h"
#include "engine/core/Object.h"

// A Java side that only writes down what it is asked. Classes are named by their dotted name,
// the activity is "currentActivity"; a reference used after its release shows as "<released>".
class RecordingJavaBridge : public JavaBridge {
 public:
  std::vector<std::string> calls;
  std::set<std::string> missingClasses;
  bool activityMissing = false;
  engine::Ref<engine::Object> receiver;

  // A missing class yields an empty reference and no table entry, so nothing is left to release.
  JavaRef BindClass(const std::string& className) override {
    if (missingClasses.count(className)) {
      calls.push_back("BindClass " + className + " (missing)");
      return {};
    }
    calls.push_back("BindClass " + className);
    return Hold(className);
  }

  JavaRef GetStaticField(JavaRef type, const std::string& field,
                         const std::string& fieldClassName) override {
    calls.push_back("GetStaticField " + Name(type) + "." + field + " : " + fieldClassName);
    // The request is already recorded by now, so a failed lookup still shows in the calls. A
    // released type fails like a missing activity.
    if (activityMissing || !_live.count(type.Id())) return {};
    return Hold(field);
  }

  void CallStaticOnUiThread(JavaRef activity, JavaRef type, const std::string& method,
                            const std::vector<JavaValue>& args) override {
    // Strings are quoted and numbers are not: arguments "abc" and 3 give Type.method("abc", 3) via
    // currentActivity.
    std::string line = Name(type) + "." + method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
      if (i > 0) line += ", ";
      if (const JavaRef* ref = std::get_if<JavaRef>(&args[i])) {
        line += Name(*ref);
      } else if (const std::string* text = std::get_if<std::string>(&args[i])) {
        line += "\"" + *text + "\"";
      } else {
        line += std::to_string(std::get<int>(args[i]));
      }
    }
    calls.push_back(line + ") via " + Name(activity));
  }

  void Release(JavaRef ref) override {
    if (!ref) return;
    // The name must be read before the erase, or every release would print as <released>. A second
    // release of the same reference does print that way.
    calls.push_back("Release " + Name(ref));
    _live.erase(ref.Id());
  }

  void SetMessageReceiver(engine::Ref<engine::Object> target) override { receiver = target; }

  // Zero means every reference handed out has been released.
  size_t LiveReferences() const { return _live.size(); }
  // The calls made since the last look, which are then forgotten.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
  }

 private:
  JavaRef Hold(const std::string& name) {
    // Numbers are never reused, so a stale reference cannot show up under a newer one's name.
    JavaRef ref(_next++);
    _live[ref.Id()] = name;
    return ref;
  }
  std::string Name(JavaRef ref) const {
    if (!ref) return "<none>";
    auto found = _live.find(ref.Id());
    return found == _live.end() ? "<released>" : found->second;
  }

  std::map<uint64_t, std::string> _live;
  uint64_t _next = 1;
};
