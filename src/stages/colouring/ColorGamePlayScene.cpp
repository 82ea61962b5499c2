/*
 * Runs a colouring screen: builds a grid of swatches, feeds their colour to a ColorPicture, and
 * saves the finished painting through PaintingStore. Init builds the swatches and wires the
 * buttons once; Open sets the relic if needed, takes over the back action and shows the screen,
 * and Close undoes this in reverse. OnUpdate drives the picture each frame and turns changes in
 * its stroking state into sound. The painting's version number links saving and guidance:
 * KeepPainting records which version it tried and which it saved, and NextTouchGoal reads both to
 * choose the next touch.
 */
#include "stages/colouring/ColorGamePlayScene.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreparePictures.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MonoSingleton.h"
#include "modes/CulturalRelic.h"
#include "pieces/IntroduceBoard.h"
#include "services/SoundManager.h"
#include "shell/UIManager.h"
#include "stages/colouring/Brush.h"
#include "stages/colouring/ColorPicture.h"
#include "stages/colouring/PaintingStore.h"
#include "shell/TouchGoalPoints.h"

void ColorGamePlayScene::Describe(engine::TypeBuilder<ColorGamePlayScene>& type) {
  type.Inherit<UIController>()
      .Field("_resetButton", &ColorGamePlayScene::_resetButton)
      .Field("_picture", &ColorGamePlayScene::_picture)
      .Field("_introduceButton", &ColorGamePlayScene::_introduceButton)
      .Field("_introduceBoard", &ColorGamePlayScene::_introduceBoard)
      .Field("_brushButton", &ColorGamePlayScene::_brushButton)
      .Field("_list", &ColorGamePlayScene::_list)
      .Field("_brushTemplate", &ColorGamePlayScene::_brushTemplate)
      .Field("_colorList", &ColorGamePlayScene::_colorList)
      .Field("_undoButton", &ColorGamePlayScene::_undoButton)
      .Field("_doneButton", &ColorGamePlayScene::_doneButton)
      .Field("_backButton", &ColorGamePlayScene::_backButton)
      .Field("_nameText", &ColorGamePlayScene::_nameText)
      .Field("_brushIcon", &ColorGamePlayScene::_brushIcon)
      .Field("_smallBrushSprite", &ColorGamePlayScene::_smallBrushSprite)
      .Field("_largeBrushSprite", &ColorGamePlayScene::_largeBrushSprite)
      .Field("_relicPictures", &ColorGamePlayScene::_relicPictures)
      .Field("_columns", &ColorGamePlayScene::_columns)
      .Field("_spacing", &ColorGamePlayScene::_spacing);
}

CulturalRelic* ColorGamePlayScene::GetCulturalRelic() const { return _culturalRelic.Get(); }

void ColorGamePlayScene::Play(int sound) {
  if (auto* manager = Tessel::MonoSingleton<SoundManager>::IfExists())
    manager->Play(static_cast<ESoundType>(sound));
}

// Buttons are optional: an empty reference is skipped, so a layout without one of them still
// initialises.
void ColorGamePlayScene::Wire(const engine::Ref<engine::Button>& button,
                              void (ColorGamePlayScene::*action)()) {
  if (engine::Button* target = button.Get()) target->OnClick().AddListener(this, action);
}

void ColorGamePlayScene::Init() {
  UIController::Init();
  // Registered again (a second UI manager set-up): the swatches and buttons are built already.
  if (isInit()) return;
  _brushList.clear();
  if (Brush* brushTemplate = _brushTemplate.Get()) {
    // The template is authored under the list, hidden; the swatches are its copies.
    brushTemplate->GetObject().SetActive(false);
    engine::RectTransform* list = _list.Get();
    const glm::vec2 listSize = list ? list->GetRect().Size() : glm::vec2(0, 0);
    // At least one column, since the count is used as a divisor for the row and column below.
    const int columns = std::max(1, _columns);
    for (size_t i = 0; i < _colorList.size(); ++i) {
      engine::Object* parent = list ? &list->GetObject() : brushTemplate->GetObject().Parent();
      engine::Object& copy = engine::Instantiate(brushTemplate->GetObject(), parent);
      copy.SetName("Swatch" + std::to_string(i + 1));
      copy.SetActive(true);
      auto* brush = copy.GetComponent<Brush>();
      if (!brush) continue;
      brush->Init(&_colorList[i]);
      engine::Transform& transform = copy.GetTransform();
      transform.SetLocalPosition({0, 0, 0});
      transform.SetLocalScale({1, 1, 1});
      if (auto* rect = engine::RectTransform::Of(transform)) {
        // A grid from the list's top-left, row by row.
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        // Offsets are measured from the list's centre, and the half steps put each swatch in the
        // middle of its cell. With 3 columns, spacing 100 by 80 and a 300 by 200 list, swatch
        // index 4 has column 1 and row 1: x = 150 - 150 = 0, y = 100 - 120 = -20.
        rect->SetAnchoredPosition({(column + 0.5f) * _spacing.x - listSize.x * 0.5f,
                                   listSize.y * 0.5f - (row + 0.5f) * _spacing.y});
      }
      brush->SetOnSelectedCallback(Tessel::Function<engine::Color>(this, &ColorGamePlayScene::OnBrushSelected));
      _brushList.emplace_back(brush);
    }
  }
  Wire(_brushButton, &ColorGamePlayScene::ChangeBrushStyle);
  Wire(_resetButton, &ColorGamePlayScene::GenerateTexture);
  Wire(_introduceButton, &ColorGamePlayScene::ChangeIntroduceBoardState);
  Wire(_undoButton, &ColorGamePlayScene::Undo);
  if (engine::Button* done = _doneButton.Get()) {
    // A lambda rather than Wire, because KeepPainting returns a bool and Wire takes only methods
    // that return nothing.
    done->OnClick().AddListener(*this, [this] { KeepPainting(); });
  }
  // Until a relic is set the board is empty; it never shows a placeholder.
  if (IntroduceBoard* board = _introduceBoard.Get()) board->Init("");
  ShowBrushStyle();
  isInit(true);
}

void ColorGamePlayScene::OnUpdate() {
  ColorPicture* picture = _picture.Get();
  if (picture) {
    // Read before the picture updates, so that comparing it with the state afterwards finds the
    // frame where a stroke starts or ends. The sound is then started or stopped once per change,
    // not every frame.
    const bool wasStroking = picture->IsStroking();
    picture->OnUpdate();
    // The brush's sound runs from the stroke's first dab until the finger lifts.
    if (auto* sound = Tessel::MonoSingleton<SoundManager>::IfExists();
        sound && picture->IsStroking() != wasStroking) {
      if (picture->IsStroking()) {
        sound->Play(ESoundType::SFX_Paint_Painting);
      } else {
        sound->Stop(ESoundType::SFX_Paint_Painting);
      }
    }
  }
  if (IntroduceBoard* board = _introduceBoard.Get()) board->OnUpdate();
  if (engine::Button* undo = _undoButton.Get()) undo->SetInteractable(picture && picture->CanUndo());
}

// Ends whatever was in progress when the screen is hidden: the picture lets go of its pointer and
// the painting sound stops, since OnUpdate may not see the stroke end.
void ColorGamePlayScene::OnDeactive() {
  if (ColorPicture* picture = _picture.Get()) picture->ReleasePointer();
  if (auto* sound = Tessel::MonoSingleton<SoundManager>::IfExists())
    sound->Stop(ESoundType::SFX_Paint_Painting);
  // Hidden by someone else (the flow hiding every screen): the screen is no longer open, and
  // the back action must not stay with a screen nobody sees.
  if (_isOpen) {
    // Close clears this flag before it deactivates the screen, so a normal close does not come
    // through here. This path neither reactivates the screen in _returnTo nor calls the closed
    // callback.
    _isOpen = false;
    RestoreBack();
    _returnTo = nullptr;
  }
  UIController::OnDeactive();
}

// Gives the back action to whoever had it before Open. If nobody had one, the screen's own is
// simply removed.
void ColorGamePlayScene::RestoreBack() {
  UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  if (ui) {
    Tessel::Function<> own(this, &ColorGamePlayScene::OnBack);
    // Only the screen's own action is replaced: one installed since then stays.
    if (ui->OnBackCallback() == own) {
      if (_previousBack) {
        ui->SetOnBackCallback(_previousBack);
      } else {
        ui->UnsetOnBackCallback(own);
      }
    }
  }
  // Dropped even when a newer action was left in place, so a later call cannot bring back an
  // outdated one.
  _previousBack = nullptr;
}

void ColorGamePlayScene::SetCulturalRelic(CulturalRelic* culturalRelic) {
  if (!culturalRelic) return;
  _culturalRelic = culturalRelic;
  ColorPicture* picture = _picture.Get();
  if (!picture) return;
  if (auto* image = picture->GetComponent<engine::Image>()) {
    if (engine::SpritePtr page = PageOf(*culturalRelic)) image->SetSprite(page);
  }
  if (IntroduceBoard* board = _introduceBoard.Get()) {
    board->Init(culturalRelic->Introduce());
  }
  if (engine::Text* name = _nameText.Get()) name->SetText(culturalRelic->Name());
  picture->Init(culturalRelic);
  // Both numbers refer to versions of the previous painting and would mean nothing for the new
  // one.
  _keptVersion = 0;
  _keepTriedVersion = 0;
  // Needs to follow the picture's Init, as it shows the colour the picture holds after it.
  ShowSelected(picture->CurrentColor());
  ShowBrushStyle();
}

// The relic's ID is an index into _relicPictures. With 5 entries, ID 5 or -1 is out of range and
// falls back to the relic's complete picture, as does an entry that is empty.
engine::SpritePtr ColorGamePlayScene::PageOf(const CulturalRelic& culturalRelic) const {
  const int id = culturalRelic.GetID();
  engine::SpritePtr page =
      id >= 0 && id < static_cast<int>(_relicPictures.size()) ? _relicPictures[id] : nullptr;
  return page ? page : culturalRelic.GetData()._completePicture;
}

// Prepares the pictures under the active children, then the relic's page separately, because the
// page is put on the image only when the relic is set.
void ColorGamePlayScene::PreparePictures(const CulturalRelic* culturalRelic) const {
  for (const auto& child : GetObject().Children()) {
    if (child->ActiveSelf()) engine::PreparePicturesUnder(*child);
  }
  if (culturalRelic) {
    if (engine::SpritePtr page = PageOf(*culturalRelic)) page->PrepareTexture();
  }
}

void ColorGamePlayScene::Open(CulturalRelic* culturalRelic, UIController* from) {
  UIManager* ui = Tessel::MonoSingleton<UIManager>::Instance();
  if (!ui || !culturalRelic) return;
  // Back at the easel with the same relic, the child finds the painting as it was left.
  ColorPicture* picture = _picture.Get();
  if (culturalRelic != _culturalRelic.Get() || !picture || !picture->Painting())
    SetCulturalRelic(culturalRelic);
  // Opening an already open screen must skip this: the current back action would be the screen's
  // own, and saving it as the previous one would lose the real one.
  if (!_isOpen) {
    // The back action is the screen's own while it is open; the one it replaces comes back on
    // Close (the room's: leaving the museum).
    _previousBack = ui->OnBackCallback();
    ui->SetOnBackCallback(Tessel::Function<>(this, &ColorGamePlayScene::OnBack));
  }
  _isOpen = true;
  _returnTo = from;
  // A caller that passes this screen itself is not hidden first.
  if (from && from != this) ui->DeactiveController(from->Name());
  ui->ActiveController(Name());
}

void ColorGamePlayScene::OnBack() { Close(); }

void ColorGamePlayScene::Close() {
  if (!_isOpen) return;
  _isOpen = false;
  RestoreBack();
  if (UIManager* ui = Tessel::MonoSingleton<UIManager>::Instance()) {
    ui->DeactiveController(Name());
    if (UIController* from = _returnTo.Get()) ui->ActiveController(from->Name());
  }
  _returnTo = nullptr;
  // Called last, with the state already cleared, so a callback that opens the screen again does
  // not have its new return screen wiped.
  if (_onClosedCallback) _onClosedCallback();
}

void ColorGamePlayScene::OnBrushSelected(engine::Color color) {
  if (ColorPicture* picture = _picture.Get()) picture->SetCurrentColor(color);
  ShowSelected(color);
  Play(static_cast<int>(ESoundType::SFX_Paint_SwitchColor));
}

void ColorGamePlayScene::ShowSelected(const engine::Color& color) {
  // The chosen swatch stands out a little larger than the others.
  for (const auto& brush : _brushList) {
    if (!brush) continue;
    engine::Transform& transform = brush->GetTransform();
    // Stops a scale tween still running from an earlier choice, so two tweens do not pull the same
    // swatch to different sizes.
    engine::Tweens::Kill(transform);
    // A colour with zero alpha means none is chosen, and then every swatch goes back to normal
    // size. The match is by colour, so two swatches of equal colour both grow.
    const bool chosen = color.a > 0 && brush->Color() == color;
    engine::Tweens::Scale(transform, chosen ? 1.2f : 1.0f, 0.15f);
  }
}

void ColorGamePlayScene::GenerateTexture() {
  if (ColorPicture* picture = _picture.Get()) picture->ReInit();
  Play(static_cast<int>(ESoundType::SFX_Paint_ResetColor));
}

void ColorGamePlayScene::ChangeBrushStyle() {
  if (ColorPicture* picture = _picture.Get()) picture->ChangeBrushStyle();
  ShowBrushStyle();
  Play(static_cast<int>(ESoundType::SFX_Paint_SwitchSize));
}

void ColorGamePlayScene::ShowBrushStyle() {
  engine::Image* icon = _brushIcon.Get();
  ColorPicture* picture = _picture.Get();
  if (!icon || !picture) return;
  // The button shows the brush it gives next.
  const bool large = picture->BrushStyle() == EBrushStyle::Circle;
  engine::SpritePtr face = large ? _smallBrushSprite : _largeBrushSprite;
  if (face) icon->SetSprite(face);
}

void ColorGamePlayScene::ChangeIntroduceBoardState() {
  IntroduceBoard* board = _introduceBoard.Get();
  if (!board) return;
  // The board is put away by the same button, so it never stays over the picture for good.
  if (board->NeedShow()) {
    board->Hide();
  } else {
    board->ChangeState();
    Play(static_cast<int>(ESoundType::SFX_Paint_ShowDetail));
  }
}

void ColorGamePlayScene::Undo() {
  if (ColorPicture* picture = _picture.Get(); picture && picture->Undo())
    Play(static_cast<int>(ESoundType::SFX_Paint_ResetColor));
}

// Compares the painting with the untouched page pixel by pixel. Passing both end iterators makes
// different sizes count as a difference instead of reading past the shorter one. It walks the
// whole picture, so callers test the cheap version numbers first.
bool ColorGamePlayScene::PaintingDiffersFromPage() const {
  ColorPicture* picture = _picture.Get();
  if (!picture || !picture->Painting() || !picture->Page()) return false;
  auto paint = picture->Painting()->Pixels();
  auto page = picture->Page()->Pixels();
  return !std::equal(paint.begin(), paint.end(), page.begin(), page.end());
}

// Returns true only when a new picture was saved; an unchanged version, a blank page or a failed
// save gives false.
bool ColorGamePlayScene::KeepPainting() {
  ColorPicture* picture = _picture.Get();
  if (!picture || !picture->Painting()) return false;
  const uint64_t version = picture->Painting()->Version();
  // A blank page, or one kept already without a stroke since, makes no new painting.
  if (version == _keptVersion || !PaintingDiffersFromPage()) return false;
  // Noted before the save and _keptVersion only after it, so a failure stays visible. If saving
  // version 7 fails, tried is 7 and kept is still the old value: NextTouchGoal moves on, yet
  // pressing the button again still retries.
  _keepTriedVersion = version;
  auto composed = picture->Composed();
  std::string path = composed ? PaintingStore::Keep(*composed) : std::string();
  if (path.empty()) return false;
  _keptVersion = version;
  _lastKeptPath = path;
  Play(static_cast<int>(ESoundType::SFX_General_CompleteScene));
  if (engine::Button* done = _doneButton.Get()) {
    engine::Transform& transform = done->GetTransform();
    // The running pulse is ended and the scale set back to 1 first, so quick repeated saves do not
    // start from an enlarged button. Two yoyo loops then take it from 1 to 1.25 and back.
    engine::Tweens::Kill(transform, true);
    transform.SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(transform, 1.25f, 0.15f).SetLoops(2, engine::LoopType::Yoyo);
  }
  return true;
}

bool ColorGamePlayScene::TapGoal(const engine::Ref<engine::Button>& button, TouchGoal& goal) const {
  engine::Button* target = button.Get();
  return target && TouchGoalPoints::TapOn(target->GetObject(), goal);
}

// Answers with the next useful touch, in order: pick a colour, make two strokes, save, go back. It
// changes nothing itself, so the goal advances only as the picture's state and the saved versions
// do.
bool ColorGamePlayScene::NextTouchGoal(TouchGoal& goal) const {
  ColorPicture* picture = _picture.Get();
  if (!_isOpen || !picture || !picture->Painting() || !GetObject().ActiveInHierarchy()) return false;
  if (picture->CurrentColor().a <= 0) {
    for (const auto& brush : _brushList) {
      auto* button = brush ? brush->GetComponent<engine::Button>() : nullptr;
      if (button && TapGoal(engine::Ref<engine::Button>(button), goal)) return true;
    }
    // Without a colour no stroke is suggested, even if no swatch can be tapped right now.
    return false;
  }
  if (picture->StrokeCount() < 2) {
    // A zigzag over the middle of the picture, where every page has paper to paint.
    const float w = static_cast<float>(picture->Painting()->Width());
    const float h = static_cast<float>(picture->Painting()->Height());
    const float row = picture->StrokeCount() == 0 ? 0.4f : 0.6f;
    goal = {};
    goal.kind = TouchGoal::Kind::Stroke;
    // Fractions of the painting's size are converted to screen points. For a 1000 by 800 painting
    // the first stroke passes x = 300, 450, 550 and 700 at y = 320, and the second uses the same x
    // values at y = 480, clear of the first row.
    for (float x : {0.3f, 0.45f, 0.55f, 0.7f}) goal.Add(picture->PaintingToScreen({w * x, h * row}));
    goal.expected = &picture->GetObject();
    goal.holdSeconds = 0.1f;
    return true;
  }
  const uint64_t version = picture->Painting()->Version();
  // A keep that failed (a full disk) is not tried again and again: the child goes back.
  if (version != _keptVersion && version != _keepTriedVersion && PaintingDiffersFromPage())
    return TapGoal(_doneButton, goal);
  // Reached when the current version is saved, has failed to save, or does not differ from the
  // page.
  return TapGoal(_backButton, goal);
}
