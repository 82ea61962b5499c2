// Costs of the engine core that every frame pays: ticking a scene, resolving refs, copying
// templates.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

// Times the core on synthetic scenes built around one small component. Spinner asks for the update
// tick, holds a ref and describes both its public fields, so the same type serves as the ticked
// share of a tree, the content of a copied template and the target of a lookup. Each benchmark
// builds its objects before its timed loop, which keeps that setup out of the measurement.
class Spinner : public engine::Component {
 public:
  Spinner() : engine::Component(engine::Tick::Update) {}
  float _speed = 1;
  engine::Ref<engine::Object> _target;
  static void Describe(engine::TypeBuilder<Spinner>& type) {
    type.Field("_speed", &Spinner::_speed).Field("_target", &Spinner::_target);
  }

 protected:
  void Update() override { _angle += _speed * engine::Time::DeltaTime(); }

 private:
  float _angle = 0;
};

// A tree of `count` objects, a quarter of them ticked, ten children per parent.
void BuildTree(engine::Scene& scene, int count) {
  std::vector<engine::Object*> parents{&scene.CreateObject("root")};
  for (int i = 1; i < count; ++i) {
    // The list keeps objects in creation order, so object i hangs under number (i - 1) / 10: 1 to
    // 10 go under the root, 11 to 20 under object 1. That index is always below i, so the parent
    // already exists.
    engine::Object& object = parents[static_cast<size_t>(i - 1) / 10]->CreateChild("node");
    if (i % 4 == 0) object.AddComponent<Spinner>();
    parents.push_back(&object);
  }
}

void BM_FrameStep(benchmark::State& state) {
  engine::Time::Reset();
  engine::Scene scene;
  BuildTree(scene, static_cast<int>(state.range(0)));
  engine::App app(scene);
  for (auto _ : state) app.StepHeadless();
  // Counts every object, not just the ticked ones: at 1000 objects 249 carry a Spinner, yet one
  // step counts as 1000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(10000);

void BM_RefResolve(benchmark::State& state) {
  engine::Scene scene;
  std::vector<engine::Ref<engine::Object>> refs;
  for (int i = 0; i < 1000; ++i) refs.emplace_back(&scene.CreateObject("x"));
  for (auto _ : state) {
    int alive = 0;
    for (const auto& ref : refs) alive += ref ? 1 : 0;
    // Uses the sum, so the compiler can't drop the ref tests as dead code.
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RefResolve);

void BM_InstantiateTemplate(benchmark::State& state) {
  engine::Scene scene;
  auto prefab = engine::Object::Create("prefab");
  for (int i = 0; i < 50; ++i) {
    auto& child = prefab->CreateChild("piece");
    child.AddComponent<Spinner>()._target = prefab.get();
  }
  for (auto _ : state) {
    engine::Object& copy = engine::Instantiate(*prefab);
    // Destroying each copy within its iteration keeps copies from piling up, so the time covers
    // both making and destroying the root and its 50 children.
    engine::DestroyImmediate(&copy);
  }
}
BENCHMARK(BM_InstantiateTemplate);

class IPart {
 public:
  virtual ~IPart() = default;
  virtual int Part() const = 0;
};
class Filler : public engine::Component {};
class PartA : public engine::Component, public IPart {
 public:
  int Part() const override { return 1; }
};

// Looking up a component by class and by an interface it implements, past a handful of others.
void BM_GetComponent(benchmark::State& state) {
  engine::Scene scene;
  engine::Object& object = scene.CreateObject("object");
  for (int i = 0; i < 5; ++i) object.AddComponent<Filler>();
  object.AddComponent<Spinner>();
  object.AddComponent<PartA>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(object.GetComponent<Spinner>());
    benchmark::DoNotOptimize(object.GetComponent<IPart>());
  }
  // Two lookups per iteration, so the rate is per lookup, averaged over the class and the
  // interface.
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GetComponent);

}  // namespace
