#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"
#include "shell/ITouchGoals.h"
#include "shell/UIController.h"
#include "engine/ui/Image.h"
#include "stages/colouring/Brush.h"
#include "stages/colouring/BrushData.h"
#include "stages/colouring/ColorPicture.h"

class CulturalRelic;
class IntroduceBoard;

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// The colouring screen: a row of swatches, a relic's picture to paint with a finger, the brush
// size, wipe, undo and keep buttons, and the relic's introduction board. It opens over another
// screen (the museum room, from its easel) and its back control and the device back key return
// there. "Keep" writes the painting as a PNG that the museum hangs on its wall.
class ColorGamePlayScene : public UIController, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "ColorGamePlayScene";
  static void Describe(engine::TypeBuilder<ColorGamePlayScene>& type);

  void Init() override;
  void OnUpdate() override;
  void OnDeactive() override;
  // Paints this relic's picture from now on (its colouring page when one is authored for its id,
  // else its finished picture), its name and introduction on the board; nothing for none.
  void SetCulturalRelic(CulturalRelic* culturalRelic);
  // Asks for the pictures the screen shows with this relic to be made ahead: its own and this
  // relic's page (not every relic's).
  void PreparePictures(const CulturalRelic* culturalRelic) const;

  // Shows the screen with the relic in place of the screen `from`, which is hidden (and keeps its
  // state) until the child goes back. The back control and the back key return to it. Opened
  // again with the same relic, the painting is as it was left.
  void Open(CulturalRelic* culturalRelic, UIController* from);
  // Back to the screen it was opened from; nothing when it is not open.
  void Close();
  bool IsOpen() const { return _isOpen; }
  // Called after Close has shown the screen it came from again.
  void SetOnClosedCallback(Tessel::Function<> callback) { _onClosedCallback = std::move(callback); }

  // Writes the painting as a kept painting; false when nothing is painted, it is kept already
  // or the write failed.
  bool KeepPainting();
  void Undo();

  // A swatch to tap while no colour is chosen, strokes across the picture, then keep, then back.
  bool NextTouchGoal(TouchGoal& goal) const override;

  ColorPicture* Picture() const { return _picture.Get(); }
  CulturalRelic* GetCulturalRelic() const;
  const std::vector<engine::Ref<Brush>>& Brushes() const { return _brushList; }
  const std::string& LastKeptPath() const { return _lastKeptPath; }

 private:
  // The picture painted for the relic: its colouring page when one is authored for its id, else
  // its finished picture.
  engine::SpritePtr PageOf(const CulturalRelic& culturalRelic) const;
  void OnBrushSelected(engine::Color color);
  void GenerateTexture();
  void ChangeBrushStyle();
  void ChangeIntroduceBoardState();
  void OnBack();
  // Gives the back action back to the one the screen took it from.
  void RestoreBack();
  void Wire(const engine::Ref<engine::Button>& button, void (ColorGamePlayScene::*action)());
  void ShowSelected(const engine::Color& color);
  void ShowBrushStyle();
  bool PaintingDiffersFromPage() const;
  bool TapGoal(const engine::Ref<engine::Button>& button, TouchGoal& goal) const;
  static void Play(int sound);

  engine::Ref<engine::Button> _resetButton;
  engine::Ref<ColorPicture> _picture;
  engine::Ref<engine::Button> _introduceButton;
  engine::Ref<IntroduceBoard> _introduceBoard;
  engine::Ref<engine::Button> _brushButton;
  engine::Ref<engine::RectTransform> _list;
  engine::Ref<Brush> _brushTemplate;
  std::vector<BrushData> _colorList;
  std::vector<engine::Ref<Brush>> _brushList;
  engine::Ref<CulturalRelic> _culturalRelic;

  // Beyond the swatches and the three buttons: undo, keep, back, the name on the board, the
  // brush button's two faces, the colouring page of each relic by id, the swatch grid.
  engine::Ref<engine::Button> _undoButton;
  engine::Ref<engine::Button> _doneButton;
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Image> _brushIcon;
  engine::SpritePtr _smallBrushSprite;
  engine::SpritePtr _largeBrushSprite;
  std::vector<engine::SpritePtr> _relicPictures;
  int _columns = 2;
  glm::vec2 _spacing{170.0f, 170.0f};

  bool _isOpen = false;
  engine::Ref<UIController> _returnTo;
  Tessel::Function<> _previousBack;
  Tessel::Function<> _onClosedCallback;
  uint64_t _keptVersion = 0;
  uint64_t _keepTriedVersion = 0;
  std::string _lastKeptPath;
};
