/*
 * Asks each TextTranslator under the screen to update its text, skipping those whose AutoMode is
 * off.
 */
#include "app/screens/ScreenTexts.h"

#include "engine/core/Object.h"
#include "persistence/TextTranslator.h"

void TranslateScreenTexts(engine::Object& screen) {
  for (auto* translator : screen.GetComponentsInChildren<Tessel::TextTranslator>(true)) {
    if (translator->AutoMode()) translator->AutoUpdateText();
  }
}
