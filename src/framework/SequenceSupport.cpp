/*
 * Numbers each sequence owner from one shared counter and resets its sequences on destruction.
 */
#include "framework/SequenceSupport.h"

#include "framework/ExtensionSequenceContainer.h"

namespace Tessel {
namespace {

int NextSequenceHashCode() {
  static int next = 0;
  return ++next;
}

}  // namespace

SequenceSupport::SequenceSupport() : _sequenceHashCode(NextSequenceHashCode()) {}

// A copy takes a fresh number, so it never shares the source's sequences.
SequenceSupport::SequenceSupport(const SequenceSupport&)
    : _sequenceHashCode(NextSequenceHashCode()) {}

SequenceSupport::~SequenceSupport() { ExtensionSequenceContainer::ResetAllSequences(*this); }

}  // namespace Tessel
