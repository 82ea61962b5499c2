#pragma once

namespace engine {
class Object;
}

// Fills every translated label under a screen (inactive ones included) in the current language
// now, before the translators' own Start, so a screen shown at once shows its texts.
void TranslateScreenTexts(engine::Object& screen);
