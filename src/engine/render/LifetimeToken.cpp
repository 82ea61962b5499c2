/*
 * Hands out identity numbers from one atomic counter, starting at 1.
 */
#include "engine/render/LifetimeToken.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

LifetimeToken::LifetimeToken() : _id(nextId++), _alive(std::make_shared<const char>(0)) {}

}  // namespace engine
