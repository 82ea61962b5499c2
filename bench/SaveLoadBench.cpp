// The cost of a save and of a load of a whole progress block (every relic restored and placed),
// without the disk: serialising and encrypting, then decrypting and reading back.
#include <benchmark/benchmark.h>

#include "persistence/UserSerializedData.h"
#include "persistence/XmlSaver.h"

namespace {

constexpr const char* kBenchKey = "11112222333344445555666677778888";

UserSerializedData MakeBlock(int relics) {
  UserSerializedData block;
  block.key = "bench-device";
  User& user = block.AddUser();
  for (int id = 0; id < relics; ++id) {
    user.CulturalRelicUnlocked(id);
    user.RoadmapCarPositionChanged(id, 0.01f * static_cast<float>(id));
    user.CulturalRelicPositionChanged(id, {1.25f * id, -0.5f * id, 0.0f});
  }
  return block;
}

void BM_SaveText(benchmark::State& state) {
  UserSerializedData block = MakeBlock(static_cast<int>(state.range(0)));
  Tessel::XmlSaver saver;
  for (auto _ : state) {
    auto text = Tessel::XmlSaver::Encrypt(saver.SerializeObject(block), kBenchKey);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SaveText)->Arg(6)->Arg(60);

void BM_LoadText(benchmark::State& state) {
  UserSerializedData block = MakeBlock(static_cast<int>(state.range(0)));
  Tessel::XmlSaver saver;
  const std::string file = *Tessel::XmlSaver::Encrypt(saver.SerializeObject(block), kBenchKey);
  for (auto _ : state) {
    auto loaded =
        saver.DeserializeObject<UserSerializedData>(*Tessel::XmlSaver::Decrypt(file, kBenchKey));
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadText)->Arg(6)->Arg(60);

}  // namespace
