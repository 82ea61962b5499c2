#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Timer.h"
#include "modes/GamePlayScene.h"
#include "pieces/ClickAnimation.h"
#include "pieces/ImageFragment.h"
#include "pieces/IntroduceBoard.h"
#include "shell/ITouchGoals.h"
#include "shell/TouchControlData.h"
#include "stages/clean_repair/CompleteItem.h"

class CulturalRelic;
class RepairStepMachine;

// The last stage of a relic: the child drags the true fragments onto their places in the
// relic's outline (decoys are left over), wipes the cover off the finished relic with the tool
// the mascot's hand brings, and reads the relic's name and introduction before a check button
// ends the stage. This base holds the pieces and steps the three family variants share; each
// variant orders the steps in its own machine.
class RepairGamePlayScene : public GamePlayScene, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "RepairGamePlayScene";
  EKind Kind() const override { return EKind::Repair; }
  static void Describe(engine::TypeBuilder<RepairGamePlayScene>& type);

  // Where the stage is, as a child would see it.
  enum class EPhase { Repair, BringTool, Wipe, ToolAway, Check, Done };

  void Init(CulturalRelic* culturalRelic) override;
  // The introduction board; the variants do the rest.
  void OnUpdate(const TouchList& touches) override;
  // Drag a true fragment to its place, wipe the cover, press a check button.
  bool NextTouchGoal(TouchGoal& goal) const override;

  virtual EPhase Phase() const = 0;

  // Which name labels a device language shows: simplified Chinese with its pinyin, traditional
  // Chinese alone, English for every other language.
  struct NameLabels {
    bool simplified = false, pinyin = false, traditional = false, english = false;
  };
  static NameLabels NameLabelsFor(engine::SystemLanguage language);

  const std::vector<engine::Ref<ImageFragment>>& ItemPieces() const { return _itemPieceList; }
  const std::vector<engine::Ref<ImageFragment>>& FakePieces() const { return _fakePieceList; }
  const std::vector<engine::Ref<ImageFragment>>& UsedPieces() const { return _usedItemPieceList; }
  CompleteItem* GetCompleteItem() const { return _completeItem.Get(); }
  engine::Button* CheckButton() const { return _checkButton.Get(); }
  engine::Button* CheckButton2() const { return _checkButton2.Get(); }
  bool IsPulsing() const { return _sequence.IsPlaying(); }

 protected:
  friend class RepairStepMachine;

  // Gives the tool under the finger the tool object's picture and hides the object itself.
  void InitTool(engine::Object* tool);
  void UpdateHUDState(std::shared_ptr<engine::Sprite> sprite);
  void ShowHand(bool show);
  // The hand is at rest, in or out; a stage without a mascot has no hand to wait for.
  bool HandOnPosition() const;
  // The idle nudge of the check step: the second check button pulses after _idleTime seconds
  // without a touch, until the next touch.
  void UpdateTimer(const TouchList& touches);

  // The steps the variants run, in this order. Each takes the stage's own list of this frame.
  // Ticks the fragments (one dragged at a time); true once every true fragment is placed, when
  // the decoys and the tray have been hidden.
  bool RepairStep(TouchList& touches);
  // The finished picture under its cover; the hand brings the tool.
  void FinishingSetUp(engine::Object* tool);
  // One frame of wiping; true on the frame the cover is clean (the tool then flies away).
  bool WipeStep(const TouchList& touches, bool tickCompleteItem);
  // One frame of the tool flying off; true once it is gone (a stage without a tool has none).
  bool ToolGone(const TouchList& touches);
  // Hides the back button, shows the check buttons and the board, and listens to the buttons.
  void CheckSetUp(Tessel::Function<> onPress);
  void RemoveCheckHandlers();
  // The end: the relic is put away and the stage finishes with a plain fade.
  void FinishRepair();
  // Where a stage run by a step machine is.
  static EPhase MachinePhase(const RepairStepMachine& machine);
  // The picture of the tool object's image.
  static std::shared_ptr<engine::Sprite> ToolPicture(engine::Object* tool);

  engine::Ref<CompleteItem> _completeItem;
  engine::Ref<engine::Button> _checkButton;
  engine::Ref<engine::Button> _checkButton2;
  engine::Ref<IntroduceBoard> _introduceBoard;
  int _brushSize = 80;
  float _idleTime = 15.0f;
  engine::Ref<engine::Text> _nameChineseSimplified;
  engine::Ref<engine::Text> _nameEnglish;
  engine::Ref<engine::Text> _nameTraditional;
  engine::Ref<engine::Text> _namePinyin;
  // The panel the fragments wait on, hidden with the decoys (when the tray is no scroll view).
  engine::Ref<engine::Object> _tray;
  // Seconds the mended relic stays in view, decoys and tray still there, before the cover
  // comes; 0 moves on at once.
  float _showRepairedTime = 0.0f;
  float _repairedFor = 0.0f;

  std::vector<engine::Ref<ImageFragment>> _itemPieceList;
  std::vector<engine::Ref<ImageFragment>> _fakePieceList;
  std::vector<engine::Ref<ImageFragment>> _usedItemPieceList;
  CulturalRelic* _culturalRelic = nullptr;
  engine::Ref<ClickAnimation> _clickAnimation;
  bool _isOutOfScreen = false;
  bool _isMoveOut = false;
  Tessel::Timer _idleTimer;
  engine::Tween _tweener;
  engine::Sequence _sequence;
  // The stage's copy of the frame's touches, which the repair step may empty.
  TouchList _touches;

 private:
  void OnSelectedToPosition(ImageFragment* imageFragment);
  void ShowNameLabels();
  void SetUpHint();
  void KillPulse();
  bool WipeGoal(TouchGoal& goal) const;
  static bool ScreenCentre(const engine::Object& object, glm::vec2* screen);

  // The fragment the hint shows, chosen when the hint starts.
  engine::Ref<ImageFragment> _hintFragment;
  int _checkListener = 0;
  int _checkListener2 = 0;

 protected:
  void OnDestroy() override;
};
