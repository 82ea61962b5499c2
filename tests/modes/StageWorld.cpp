#include "modes/StageWorld.h"

#include <typeindex>

#include "engine/core/TypeRegistry.h"

namespace modes_test {

namespace {

// Sets an authored field by its name, as a content file would.
template <typename V, typename C>
void SetField(C& component, const char* field, V value) {
  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(std::type_index(typeid(C)));
  V* slot = info ? info->FieldValue<V>(component, field) : nullptr;
  if (slot) *slot = std::move(value);
}

}  // namespace

GameScene* StageWorld::AddHost(engine::Object& object, const std::string& name) {
  if (name == "DiscoveryScene") return &object.AddComponent<DiscoveryScene>();
  if (name == "DigScene") return &object.AddComponent<DigScene>();
  if (name == "CleanScene") return &object.AddComponent<CleanScene>();
  return &object.AddComponent<RepairScene>();
}

void StageWorld::Wire(GameScene* host, TransitionScene* transition, FakeTiboScene* tibo,
                      HintAnimation* hint) {
  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(std::type_index(typeid(*host)));
  if (!info) return;
  if (auto* slot = info->FieldValue<engine::Ref<TransitionScene>>(*host, "_transitionScene"))
    *slot = transition;
  if (auto* slot = info->FieldValue<engine::Ref<ITiboScene>>(*host, "_tiboScene"))
    *slot = static_cast<ITiboScene*>(tibo);
  if (auto* slot = info->FieldValue<engine::Ref<HintAnimation>>(*host, "_hintAnimation"))
    *slot = hint;
}

void StageWorld::SetTapFields(TapStage& stage, engine::Object& picture,
                              ETransitionSceneMethod method, int taps) {
  SetField(stage, "_picture", engine::Ref<engine::Image>(picture.GetComponent<engine::Image>()));
  SetField(stage, "_button", engine::Ref<engine::Button>(picture.GetComponent<engine::Button>()));
  SetField(stage, "_taps", taps);
  SetField(stage, "_method", method);
}

void StageWorld::WireHints() {
  for (HintAnimation* hint : hints) {
    engine::Object& object = hint->GetObject();
    SetField(*hint, "_error", engine::Ref<engine::Object>(&object.Child(0)));
    SetField(*hint, "_hint", engine::Ref<engine::Object>(&object.Child(1)));
    SetField(*hint, "_hintHand", engine::Ref<engine::Object>(&object.Child(2)));
  }
}

}  // namespace modes_test
