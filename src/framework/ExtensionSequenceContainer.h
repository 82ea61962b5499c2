#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/SequenceObj.h"
#include "framework/SequenceSupport.h"

namespace Tessel {

// The running sequences of every owner. An owner ticks a sequence by its name once per frame:
//
//   ExtensionSequenceContainer::TickSequence(*this, "intro", {
//       [this](SequenceObj& seq) { return ShowTitle(); },
//       [this](SequenceObj& seq) { return _timer.OutOfTime() && seq.Finish(); }});
class ExtensionSequenceContainer {
 public:
  // Runs one step of the owner's sequence of this name, starting it at step 0 when it is not
  // running; true when it has ended (it is then forgotten, and the next call starts afresh).
  static bool TickSequence(const SequenceSupport& owner, std::string_view sequenceName,
                           std::span<const SequenceTask> tasks);
  static bool TickSequence(const SequenceSupport& owner, std::string_view sequenceName,
                           std::initializer_list<SequenceTask> tasks) {
    return TickSequence(owner, sequenceName,
                        std::span<const SequenceTask>(tasks.begin(), tasks.size()));
  }

  // Forgets every running sequence of this owner.
  static void ResetAllSequences(const SequenceSupport& owner);

  // The running sequences, in the order they started.
  static const std::vector<std::shared_ptr<SequenceObj>>& ActiveSequences() {
    return s_activedSequences();
  }

 private:
  // Shared so a step that resets its own owner's sequences does not free the one that runs it.
  static std::vector<std::shared_ptr<SequenceObj>>& s_activedSequences();
};

}  // namespace Tessel
