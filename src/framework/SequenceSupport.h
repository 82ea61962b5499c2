#pragma once

namespace Tessel {

// Marks an object that runs step sequences (ExtensionSequenceContainer::TickSequence). Each
// owner has its own number, never reused while the program runs, so a new owner never picks up
// the sequences of one that has gone; an owner's running sequences go with it.
class SequenceSupport {
 public:
  SequenceSupport();
  SequenceSupport(const SequenceSupport&);
  SequenceSupport& operator=(const SequenceSupport&) { return *this; }
  virtual ~SequenceSupport();

  int SequenceHashCode() const { return _sequenceHashCode; }

 private:
  int _sequenceHashCode;
};

}  // namespace Tessel
