/*
 * Looks up the kit class and the player class independently, then reads the activity through the
 * player class, so a missing kit class does not prevent the others from being bound.
 */
#include "app/store/JavaKitBinding.h"

JavaKitBinding JavaKitBinding::Bind(JavaBridge& bridge, const std::string& kitClassName) {
  JavaKitBinding binding;
  binding.kitClass = bridge.BindClass(kitClassName);
  binding.playerClass = bridge.BindClass(JavaBridge::kPlayerClassName);
  if (binding.playerClass) {
    binding.activity = bridge.GetStaticField(binding.playerClass, JavaBridge::kCurrentActivityField,
                                             JavaBridge::kActivityClassName);
  }
  return binding;
}
