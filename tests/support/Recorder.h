/*
 * Turns each lifecycle hook into one journal line, so recorders that share a journal show the
 * order of calls across components, told apart by their labels.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

// A component that writes each lifecycle call into a shared journal as "name.Call".
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::vector<std::string>* journal = nullptr, std::string label = "",
                    engine::Tick ticks = engine::Tick::Both)
      : engine::Component(ticks), _journal(journal), _label(std::move(label)) {}

  // A default-made recorder has no journal, so calls that arrive before Bind leave no line.
  void Bind(std::vector<std::string>* journal, std::string label) {
    _journal = journal;
    _label = std::move(label);
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) {
    // The journal is not owned and must outlive the component, whose OnDestroy still writes here.
    if (_journal) _journal->push_back(_label + "." + call);
  }
  std::vector<std::string>* _journal;
  std::string _label;
};

}  // namespace testing_support
