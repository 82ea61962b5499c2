/*
 * Holds the StageWorld helpers that pick a host component by name and write fields by name to link
 * the built objects. The constructor calls AddHost and Wire for each host in turn, then WireHints
 * once the hint list is full. SetTapFields does the same linking for the tap stage templates.
 */
#include "modes/StageWorld.h"

#include "support/AuthoredFields.h"

namespace modes_test {

using testsupport::SetField;

GameScene* StageWorld::AddHost(engine::Object& object, const std::string& name) {
  if (name == "DiscoveryScene") return &object.AddComponent<DiscoveryScene>();
  if (name == "DigScene") return &object.AddComponent<DigScene>();
  if (name == "CleanScene") return &object.AddComponent<CleanScene>();
  // A name that matches none of the three above gets a RepairScene.
  return &object.AddComponent<RepairScene>();
}

void StageWorld::Wire(GameScene* host, TransitionScene* transition, FakeTiboScene* tibo,
                      HintAnimation* hint) {
  SetField(*host, "_transitionScene", engine::Ref<TransitionScene>(transition));
  SetField(*host, "_tiboScene", engine::Ref<ITiboScene>(static_cast<ITiboScene*>(tibo)));
  SetField(*host, "_hintAnimation", engine::Ref<HintAnimation>(hint));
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
    // The indices follow the order in which the constructor creates the children: Error, Ghost,
    // Hand. Changing that order there means changing it here.
    SetField(*hint, "_error", engine::Ref<engine::Object>(&object.Child(0)));
    SetField(*hint, "_hint", engine::Ref<engine::Object>(&object.Child(1)));
    SetField(*hint, "_hintHand", engine::Ref<engine::Object>(&object.Child(2)));
  }
}

}  // namespace modes_test
