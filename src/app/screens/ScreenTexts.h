#pragma once

namespace engine {
class Object;
}

// Points every text translator under a screen (inactive ones included) at the label on its own
// object and fills the label in the current language.
void ConnectTranslators(engine::Object& screen);
