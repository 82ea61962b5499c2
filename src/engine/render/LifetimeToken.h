#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Gives an object an identity that caches can follow without owning it: a number unique in
// the process, and a weak handle that expires when the object is destroyed. A copy of the
// owner is a different object, so copying makes a fresh token.
class LifetimeToken {
 public:
  LifetimeToken();
  LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
  LifetimeToken& operator=(const LifetimeToken&) { return *this; }

  uint64_t Id() const { return _id; }
  std::weak_ptr<const void> Watch() const { return _alive; }

 private:
  uint64_t _id;
  std::shared_ptr<const char> _alive;
};

}  // namespace engine
