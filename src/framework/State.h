#pragma once

#include <string>

#include "framework/Function.h"

namespace Tessel {

// One state of a machine: a name and the callbacks run on entering it, on each tick while it is
// current and on leaving it. Each callback may be empty, and then nothing runs.
class State {
 public:
  State() = default;
  virtual ~State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // The machine's InitStates sets it to the member's name; "Unknow" until then.
  std::string name = "Unknow";

  const Function<>& BeginAction() const { return _beginAction; }
  void SetBeginAction(Function<> action) { _beginAction = std::move(action); }
  const Function<>& EndAction() const { return _endAction; }
  void SetEndAction(Function<> action) { _endAction = std::move(action); }
  const Function<>& UpdateAction() const { return _updateAction; }
  void SetUpdateAction(Function<> action) { _updateAction = std::move(action); }

  // When set, a plain StateMachine's InitStates names this state but keeps its callbacks.
  bool SkipAutoInit() const { return _skipAutoInit; }
  void SetSkipAutoInit(bool skip) { _skipAutoInit = skip; }

  virtual void Begin() { Run(_beginAction); }
  virtual void End() { Run(_endAction); }
  virtual void Update() { Run(_updateAction); }

 private:
  // Runs a copy, so a callback that replaces its own slot is not destroyed while it runs.
  static void Run(const Function<>& action) {
    if (!action) return;
    Function<> running = action;
    running();
  }

  Function<> _beginAction;
  Function<> _endAction;
  Function<> _updateAction;
  bool _skipAutoInit = false;
};

}  // namespace Tessel
