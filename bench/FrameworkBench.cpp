// Per-frame costs of the framework: calling a callback and ticking a state machine. Each
// benchmark also reports how many allocations one iteration makes (it should be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Scene.h"
#include "framework/Function.h"
#include "framework/StateMachine.h"

#include "AllocationCounter.h"

namespace {

// Times a Tessel::Function bound to a plain method, a component's method and a lambda, then the
// update of a state machine. Each benchmark builds its target first, reads the global allocation
// count, runs the loop and reports the difference, so what the setup allocates is left out. The
// targets do nothing but count, which keeps their own work small next to the call being measured.
struct Counter {
  int count = 0;
  void Add(int amount) { count += amount; }
};

struct CountingComponent : engine::Component {
  int count = 0;
  void Add(int amount) { count += amount; }
};

class TickMachine : public Tessel::StateMachine {
 public:
  Tessel::StateMember running;
  int ticks = 0;

 private:
  // Private, but the table can still hold its address because GetStateTable is a member of the
  // same class.
  void State_RunningUpdate() { ++ticks; }
  const Tessel::StateTable& GetStateTable() const override {
    // Static, so the table is built on the first call and shared by all machines of this type;
    // later calls return the same one.
    static const Tessel::StateTable table =
        Tessel::StateTable::For<TickMachine>()
            .States({{"running", &TickMachine::running}})
            .Methods({{"State_RunningUpdate", &TickMachine::State_RunningUpdate}});
    return table;
  }
};

void BM_CallMethodFunction(benchmark::State& state) {
  Counter counter;
  Tessel::Function<int> add(&counter, &Counter::Add);
  long long before = gAllocations.load();
  for (auto _ : state) add(1);
  // The difference is averaged over the iterations: 1000 calls allocating once each report 1, a
  // single allocation in 1000 calls reports 0.001.
  ReportAllocations(state, before, "allocs/iter");
  benchmark::DoNotOptimize(counter.count);
}
BENCHMARK(BM_CallMethodFunction);

// A method on a component: the Function checks that its target is still alive on every call.
void BM_CallComponentMethodFunction(benchmark::State& state) {
  engine::Scene scene;
  auto& counter = scene.CreateObject("counter").AddComponent<CountingComponent>();
  Tessel::Function<int> add(&counter, &CountingComponent::Add);
  long long before = gAllocations.load();
  for (auto _ : state) {
    // The test is timed together with the call.
    if (add) add(1);
  }
  ReportAllocations(state, before);
  benchmark::DoNotOptimize(counter.count);
}
BENCHMARK(BM_CallComponentMethodFunction);

void BM_CallLambdaFunction(benchmark::State& state) {
  int count = 0;
  // Captures by reference, so count has to outlive the Function; declaring it first ensures that.
  Tessel::Function<int> add = [&count](int amount) { count += amount; };
  long long before = gAllocations.load();
  for (auto _ : state) add(1);
  ReportAllocations(state, before, "allocs/iter");
  benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_CallLambdaFunction);

void BM_UpdateState(benchmark::State& state) {
  TickMachine machine;
  machine.InitStates();
  machine.SwitchState(machine.running);
  // Read after the states are set up and entered, so only the updates are counted.
  long long before = gAllocations.load();
  for (auto _ : state) machine.UpdateState();
  ReportAllocations(state, before, "allocs/iter");
  benchmark::DoNotOptimize(machine.ticks);
}
BENCHMARK(BM_UpdateState);

}  // namespace
