/*
 * Keeps the content folder's path in one process-wide string, empty until set and replaced by each
 * later call.
 */
#include "engine/core/ContentCheck.h"

#include <utility>

namespace engine {
namespace {

std::string& Root() {
  static std::string root;
  return root;
}

}  // namespace

const std::string& ContentCheck::ContentRoot() { return Root(); }

void ContentCheck::SetContentRoot(std::string root) { Root() = std::move(root); }

}  // namespace engine
