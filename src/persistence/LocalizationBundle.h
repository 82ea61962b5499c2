#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Tessel {

// An authored table of translations, added to Localization's tables when the component is
// created. The list reads: N; N language names (system-language member names, whose positions
// 0..N-1 are the language indexes); then records of a key, a count C and C pairs of
// (language index, text). Numbers are decimal text.
class LocalizationBundle : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LocalizationBundle";

  static void Describe(engine::TypeBuilder<LocalizationBundle>& type);

  const std::vector<std::string>& Records() const { return _translations; }
  void SetRecords(std::vector<std::string> records) { _translations = std::move(records); }

  // Adds the records to Localization's tables. A malformed list stops at the fault (what came
  // before it stays loaded); answers false then, with the reason in *error.
  static bool LoadRecords(const std::vector<std::string>& records, std::string* error);

 protected:
  void Awake() override;

 private:
  std::vector<std::string> _translations;
};

}  // namespace Tessel
