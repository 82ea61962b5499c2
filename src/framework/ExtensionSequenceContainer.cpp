/*
 * Keeps one shared list of running sequences, found by name and the owner's hash code. Each tick
 * finds or creates the entry, runs it and drops it once it has ended.
 */
#include "framework/ExtensionSequenceContainer.h"

#include <algorithm>
#include <string>

namespace Tessel {

std::vector<std::shared_ptr<SequenceObj>>& ExtensionSequenceContainer::s_activedSequences() {
  // Never destroyed, so owners that outlive static destruction can still leave it.
  static auto* sequences = new std::vector<std::shared_ptr<SequenceObj>>();
  return *sequences;
}

bool ExtensionSequenceContainer::TickSequence(const SequenceSupport& owner,
                                              std::string_view sequenceName,
                                              std::span<const SequenceTask> tasks) {
  auto& sequences = s_activedSequences();
  const int hashCode = owner.SequenceHashCode();
  // Owners are told apart by hash code alone, so two with equal codes and the same name would
  // share one sequence.
  auto found = std::find_if(sequences.begin(), sequences.end(), [&](const auto& sequence) {
    return sequence->TaskName() == sequenceName && sequence->HashCode() == hashCode;
  });
  // This copy keeps the sequence alive if its own step resets the owner.
  std::shared_ptr<SequenceObj> sequence;
  if (found != sequences.end()) {
    sequence = *found;
  } else {
    sequence = std::make_shared<SequenceObj>(std::string(sequenceName), hashCode);
    sequences.push_back(sequence);
  }
  if (!sequence->Tick(tasks)) return false;
  // The step may have changed the list; remove this sequence wherever it now is.
  auto ended = std::find(sequences.begin(), sequences.end(), sequence);
  if (ended != sequences.end()) sequences.erase(ended);
  return true;
}

void ExtensionSequenceContainer::ResetAllSequences(const SequenceSupport& owner) {
  auto& sequences = s_activedSequences();
  const int hashCode = owner.SequenceHashCode();
  // Goes backwards, so an erase shifts only entries already checked.
  for (size_t i = sequences.size(); i-- > 0;) {
    if (sequences[i]->HashCode() == hashCode)
      sequences.erase(sequences.begin() + static_cast<long>(i));
  }
}

}  // namespace Tessel
