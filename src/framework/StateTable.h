#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "framework/Function.h"
#include "framework/StateMember.h"

namespace Tessel {

class StateMachineBase;

// What a machine class offers to InitStates: its state members with their names and its state
// methods (State_<Name>Begin / Update / End) with their names. Each machine class builds its
// table once (see StateMachine.h for the usual form) and may take over a base class's table.
class StateTable {
 public:
  struct StateEntry {
    std::string name;
    std::function<StateMember&(StateMachineBase&)> member;
  };
  struct MethodEntry {
    std::string name;
    std::string lowerName;
    std::function<Function<>(StateMachineBase&)> bind;
  };

  template <typename Machine>
  class Builder;

  // Starts the table of the machine class Machine.
  template <typename Machine>
  static Builder<Machine> For();

  // The class's own entries first, in the order listed, then those taken over from bases.
  const std::vector<StateEntry>& States() const { return _states; }
  const std::vector<MethodEntry>& Methods() const { return _methods; }

  // The first method whose name matches name when both are lower-cased, or null.
  const MethodEntry* FindMethod(std::string_view name) const;
  // The listed methods whose names are no state's Begin, Update or End (a misspelt method
  // would silently never run).
  std::vector<std::string> MethodsOfNoState() const;
  // The machine class the table was built for.
  const std::string& ClassName() const { return _className; }

  static std::string ToLower(std::string_view text);

 private:
  void Append(const StateTable& other);

  std::vector<StateEntry> _states;
  std::vector<MethodEntry> _methods;
  std::string _className;
};

template <typename Machine>
class StateTable::Builder {
 public:
  using Member = StateMember Machine::*;
  using Method = void (Machine::*)();

  // Each pair is the member's name exactly as declared and the member.
  Builder& States(std::initializer_list<std::pair<const char*, Member>> states) {
    for (const auto& entry : states) {
      const char* name = entry.first;
      Member member = entry.second;  // a plain variable: lambdas cannot capture bindings in clang 14
      _own._states.push_back({name, [member](StateMachineBase& machine) -> StateMember& {
                                return static_cast<Machine&>(machine).*member;
                              }});
    }
    return *this;
  }

  // Each pair is the method's name and the method (the class's own or a base's).
  Builder& Methods(std::initializer_list<std::pair<const char*, Method>> methods) {
    for (const auto& entry : methods) {
      const char* name = entry.first;
      Method method = entry.second;
      _own._methods.push_back({name, ToLower(name), [method](StateMachineBase& machine) {
                                 return Function<>(&static_cast<Machine&>(machine), method);
                               }});
    }
    return *this;
  }

  // Takes over the states and methods of a base class's table; they come after this class's own,
  // so a method of this class wins over a base's of the same name.
  Builder& Inherit(const StateTable& base) {
    _inherited.Append(base);
    return *this;
  }

  operator StateTable() const {
    StateTable table = _own;
    table._className = engine::TypeName<Machine>();
    table.Append(_inherited);
    return table;
  }

 private:
  StateTable _own;
  StateTable _inherited;
};

template <typename Machine>
StateTable::Builder<Machine> StateTable::For() {
  static_assert(std::is_base_of_v<StateMachineBase, Machine>,
                "a state table belongs to a StateMachine or a MonoStateMachine");
  return Builder<Machine>();
}

}  // namespace Tessel
