#pragma once

#include <functional>
#include <string>

namespace engine {

class Object;

// A component whose authored data can be wrong in ways the loader cannot see (a reference the
// game needs left empty, a pair of settings that contradict each other). --check-content asks
// every such component once its file is built and resolved.
class ContentCheck {
 public:
  // Reports one problem: the object it is on, the field (a path such as "_data._repairScene")
  // and what is wrong.
  using Report =
      std::function<void(const Object& where, const std::string& field, const std::string& message)>;

  virtual ~ContentCheck() = default;
  virtual void CheckContent(const Report& report) const = 0;

  // The content folder being checked, which files named in authored fields are inside; the
  // loader sets it while it asks the checks (empty otherwise).
  static const std::string& ContentRoot();
  static void SetContentRoot(std::string root);
};

}  // namespace engine
