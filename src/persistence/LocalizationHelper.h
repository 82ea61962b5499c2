#pragma once

#include "engine/platform/SystemLanguage.h"

namespace Tessel {

class LocalizationHelper {
 public:
  // The device language reduced to the three the game's texts exist in.
  static engine::SystemLanguage GetSystemLanguage();
  // Chinese and ChineseSimplified give ChineseSimplified, ChineseTraditional stays, every other
  // language gives English.
  static engine::SystemLanguage Reduce(engine::SystemLanguage language);
};

}  // namespace Tessel
