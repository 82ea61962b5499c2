#include "app/screens/ScreenTexts.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "persistence/TextTranslator.h"

void ConnectTranslators(engine::Object& screen) {
  for (auto* translator : screen.GetComponentsInChildren<Tessel::TextTranslator>(true)) {
    engine::Ref<engine::Text> label(translator->GetComponent<engine::Text>());
    if (!label) continue;
    translator->SetLabel([label](const std::string& text) {
      if (label) label->SetText(text);
    });
    if (translator->AutoMode()) translator->AutoUpdateText();
  }
}
