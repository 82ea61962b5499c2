/*
 * Holds the installed bridge in one static shared_ptr and hands out copies, so a kit's bridge
 * stays alive even after Install replaces it.
 */
#include "app/store/JavaBridge.h"

namespace {

std::shared_ptr<JavaBridge>& Slot() {
  static std::shared_ptr<JavaBridge> bridge;
  return bridge;
}

}  // namespace

void JavaBridge::Install(std::shared_ptr<JavaBridge> bridge) { Slot() = std::move(bridge); }

std::shared_ptr<JavaBridge> JavaBridge::Installed() { return Slot(); }
