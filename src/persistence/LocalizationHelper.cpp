/*
 * Asks the device for its language and folds the answer through Reduce, which depends on its
 * argument alone and whose default branch gives every value a result.
 */
#include "persistence/LocalizationHelper.h"

#include "engine/platform/Device.h"

namespace Tessel {

engine::SystemLanguage LocalizationHelper::GetSystemLanguage() {
  return Reduce(engine::Device::Language());
}

engine::SystemLanguage LocalizationHelper::Reduce(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return SystemLanguage::ChineseSimplified;
    case SystemLanguage::ChineseTraditional:
      return SystemLanguage::ChineseTraditional;
    default:
      return SystemLanguage::English;
  }
}

}  // namespace Tessel
