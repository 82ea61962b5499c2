/*
 * Keeps the two functions that link the flow to the store bridge, replaced as a pair by Connect.
 */
#include "app/StoreExit.h"

namespace {

StoreExit::ExistsQuery& ExistsHook() {
  static StoreExit::ExistsQuery hook;
  return hook;
}

StoreExit::CheckExitRequest& CheckExitHook() {
  static StoreExit::CheckExitRequest hook;
  return hook;
}

}  // namespace

// Both hooks are tested before the query runs, since calling an empty std::function throws.
bool StoreExit::Exists() { return ExistsHook() && CheckExitHook() && ExistsHook()(); }

void StoreExit::CheckExit(Tessel::Function<ECheckExitResult> callback) {
  if (!Exists()) return;
  CheckExitHook()(std::move(callback));
}

void StoreExit::Connect(ExistsQuery exists, CheckExitRequest checkExit) {
  ExistsHook() = std::move(exists);
  CheckExitHook() = std::move(checkExit);
}
