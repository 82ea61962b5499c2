#include "pieces/MaskPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/IntCast.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "shell/ActingFinger.h"

namespace {

// These three arrays are read with one shared index, so their entries must stay in step. Their
// order is also the order in which layers are uncovered, which the last switch in ResetPercentage
// repeats.
constexpr const char* kFactors[] = {"_DustFactor", "_RockFactor", "_DirtyFactor"};
constexpr const char* kMasks[] = {"_DustTexFactor", "_RockTexFactor", "_DirtyTexFactor"};
constexpr MaskPicture::EMask kLayers[] = {MaskPicture::EMask::Dust, MaskPicture::EMask::Rock,
                                          MaskPicture::EMask::Dirty};

}  // namespace

// Scans the whole texture, so it runs once for each new mask; after that Brush keeps the count up
// to date.
int64_t MaskPicture::CountClearPixels(const engine::Texture& texture) {
  return std::count_if(texture.Pixels().begin(), texture.Pixels().end(),
                       [](const engine::Color32& pixel) { return pixel.a == 0; });
}

void MaskPicture::Init() {
  _image = GetObject().GetComponent<engine::Image>();
  if (_image) {
    if (_material) {
      auto copy = std::make_shared<engine::Material>(*_material);
      copy->SetColor("_Color", _image->GetColor());
      _image->SetMaterial(copy);
    }
    if (MakeMask()) _isActive = true;
  }
  // The brush covers the same part of the picture whatever its pixels per canvas unit.
  const engine::SpritePtr& sprite = _image ? _image->GetSprite() : nullptr;
  const float pixels = sprite ? sprite->ToPixels(static_cast<float>(_brushSize)) : _brushSize;
  _brushPixels = std::max(0, static_cast<int>(std::lround(pixels)));
  _radius = static_cast<int64_t>(_brushPixels) * _brushPixels;
  _rectTransform = engine::RectTransform::Of(GetTransform());
  _mask = EMask::Unknown;
}

// Does nothing until a layer has been chosen, which first happens in ApplyToMaterial after a
// stroke.
void MaskPicture::ReInit() {
  if (_mask == EMask::Unknown || !_image) return;
  if (MakeMask()) _isActive = true;
}

bool MaskPicture::MakeMask() {
  const engine::SpritePtr& sprite = _image->GetSprite();
  if (!sprite || !sprite->EnsureTexture()) return false;
  // In erase mode the picture is the mask, so the next mask starts from what was erased.
  std::shared_ptr<engine::Sprite> overCopy = sprite->OverCopyOfTexture();
  _textureNew = overCopy->texture;
  if (!_material) _image->SetSprite(overCopy);
  _textureWidth = _textureNew->Width();
  _textureHeight = _textureNew->Height();
  // Pixels that are transparent from the start count as cleared, so the share can begin above
  // zero.
  _clearPixels = CountClearPixels(*_textureNew);
  return true;
}

void MaskPicture::Update() {
  // The fingers are read straight from the input: asking the touch tracker would take a step of
  // its tracking away from the stage that owns it.
  const engine::Touch* acting = FollowFingers(engine::Input::Touches());
  if (!_isActive || _forceStop || !_isPointerEnter || !acting) return;
  glm::ivec2 centre;
  if (!ScreenToMaskPixel(acting->position, centre)) return;
  Brush(centre);
}

const engine::Touch* MaskPicture::FollowFingers(const std::vector<engine::Touch>& touches) {
  // Fingers gone from the glass are forgotten; the others keep their place in landing order.
  size_t kept = 0;
  for (size_t i = 0; i < _fingerCount; ++i) {
    Finger finger = _fingers[i];
    finger.now = nullptr;
    for (const engine::Touch& touch : touches)
      if (touch.fingerId == finger.id) finger.now = &touch;
    if (finger.now) _fingers[kept++] = finger;
  }
  _fingerCount = kept;
  for (const engine::Touch& touch : touches) {
    bool known = false;
    for (size_t i = 0; i < _fingerCount; ++i) known = known || _fingers[i].id == touch.fingerId;
    if (known || _fingerCount == kMaxFingers) continue;
    _fingers[_fingerCount++] = {touch.fingerId, touch.position, &touch};
  }
  // Lifted fingers rub no more, but are counted out only once they have left the input.
  size_t down = 0;
  std::array<const Finger*, kMaxFingers> onGlass{};
  for (size_t i = 0; i < _fingerCount; ++i) {
    const engine::TouchPhase phase = _fingers[i].now->phase;
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled)
      onGlass[down++] = &_fingers[i];
  }
  const int chosen = ActingFinger::Pick(
      static_cast<int>(down), [&](int i) { return onGlass[static_cast<size_t>(i)]->landed; },
      [&](int i) { return onGlass[static_cast<size_t>(i)]->now->position; },
      engine::Canvas::ScreenSize());
  return chosen < 0 ? nullptr : onGlass[static_cast<size_t>(chosen)]->now;
}

bool MaskPicture::ScreenToMaskPixel(const glm::vec2& screenPoint, glm::ivec2& pixel) const {
  if (!_rectTransform || !_image || !_textureNew) return false;
  glm::vec2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_rectTransform, screenPoint,
                                                                        &local)) {
    return false;
  }
  const engine::Rect& rect = _rectTransform->GetRect();
  if (rect.width <= 0 || rect.height <= 0) return false;
  // Through the shown rectangle into the picture's part of the mask, so the brush lands under
  // the finger whatever size the picture is shown at.
  engine::PixelRect shown = _image->GetSprite() ? _image->GetSprite()->rect : engine::PixelRect{};
  if (shown.Empty()) shown = {0, 0, _textureWidth, _textureHeight};
  float u = (local.x - rect.x) / rect.width;
  float v = (local.y - rect.y) / rect.height;  // from the bottom; texture rows go down
  const std::optional<int> x = engine::FloorToInt(shown.x + u * shown.width);
  const std::optional<int> y = engine::FloorToInt(shown.y + (1.0f - v) * shown.height);
  // A touch that far off the picture paints nothing, and the brush's sums stay within int.
  constexpr int kFarOff = 1 << 24;
  if (!x || !y || std::abs(*x) > kFarOff || std::abs(*y) > kFarOff) return false;
  pixel = {*x, *y};
  return true;
}

// The reverse of ScreenToMaskPixel, aimed at the pixel's centre by the added half. It returns (0,
// 0) when there is no mask to measure.
glm::vec2 MaskPicture::MaskPixelToScreen(const glm::ivec2& pixel) const {
  if (!_rectTransform || !_image || !_textureNew) return {0, 0};
  const engine::Rect& rect = _rectTransform->GetRect();
  engine::PixelRect shown = _image->GetSprite() ? _image->GetSprite()->rect : engine::PixelRect{};
  if (shown.Empty()) shown = {0, 0, _textureWidth, _textureHeight};
  float u = (pixel.x + 0.5f - shown.x) / shown.width;
  float v = 1.0f - (pixel.y + 0.5f - shown.y) / shown.height;
  glm::vec3 local(rect.x + u * rect.width, rect.y + v * rect.height, 0.0f);
  return engine::RectTransformUtility::WorldToScreenPoint(*_rectTransform,
                                                          _rectTransform->TransformPoint(local));
}

int64_t MaskPicture::Brush(const glm::ivec2& centre) {
  if (!_textureNew) return 0;
  const int top = std::max(centre.y - _brushPixels, 0);
  const int bottom = std::min(centre.y + _brushPixels, _textureHeight - 1);
  int left = _textureWidth, right = -1;
  int64_t cleared = 0;
  for (int y = top; y <= bottom; ++y) {
    int64_t dy = y - centre.y;
    int64_t room = _radius - dy * dy;
    if (room < 0) continue;
    // The widest dx with dx² + dy² within the radius.
    int half = static_cast<int>(std::sqrt(static_cast<double>(room)));
    while (static_cast<int64_t>(half + 1) * (half + 1) <= room) ++half;
    while (static_cast<int64_t>(half) * half > room) --half;
    half = std::min(half, _brushPixels);
    int from = std::max(centre.x - half, 0);
    int to = std::min(centre.x + half, _textureWidth - 1);
    if (from > to) continue;
    engine::Color32* row = _textureNew->Row(y);
    for (int x = from; x <= to; ++x) {
      if (row[x].a != 0) ++cleared;
      row[x] = _clear;
    }
    left = std::min(left, from);
    right = std::max(right, to);
  }
  if (right >= left) {
    _textureNew->MarkChanged({left, top, right - left + 1, bottom - top + 1});
    _clearPixels += cleared;
  }
  ApplyToMaterial();
  return cleared;
}

void MaskPicture::ApplyToMaterial() {
  if (!_material || !_image || !_image->GetMaterial()) return;
  engine::Material& material = *_image->GetMaterial();
  for (size_t i = 0; i < std::size(kLayers); ++i) {
    if (material.GetFloat(kFactors[i]) > 0.0f) {
      material.SetTexture(kMasks[i], _textureNew);  // the same mask again changes nothing
      _mask = kLayers[i];
      return;
    }
  }
  _mask = EMask::Finished;
}

// The test runs only on every kShareTestEveryFrames-th frame and is false on the others, so
// callers have to keep asking. With _autoActive, finishing a layer starts the next one and the
// result is that of ResetPercentage; otherwise each finished layer returns true and stops the
// brush until ReInit.
bool MaskPicture::CleanPercentage(float percentage) {
  if (engine::Time::FrameCount() % kShareTestEveryFrames != 0) return false;
  if (!_textureNew) return false;
  int64_t total = static_cast<int64_t>(_textureWidth) * _textureHeight;
  if (total <= 0) return false;
  // In float, as the threshold is: a share of exactly the threshold is not above it.
  float share = static_cast<float>(_clearPixels) / static_cast<float>(total);
  if (!(share > percentage)) return false;
  if (_autoActive) return ResetPercentage(true);
  ResetPercentage(false);
  _isActive = false;
  return true;
}

// Switches off the current layer's factor, makes a fresh mask if asked, then steps _mask onward.
// True means that _mask was already Finished on entry: the call that steps from Dirty to Finished
// still returns false.
bool MaskPicture::ResetPercentage(bool start) {
  if (!_image || !_image->GetMaterial()) return false;
  bool result = false;
  switch (_mask) {
    case EMask::Finished:
      result = true;
      break;
    case EMask::Dust:
    case EMask::Rock:
    case EMask::Dirty:
      for (size_t i = 0; i < std::size(kLayers); ++i) {
        // At zero the layer is passed over by ApplyToMaterial, so the next stroke gives its mask
        // to the following one.
        if (kLayers[i] == _mask) _image->GetMaterial()->SetFloat(kFactors[i], 0.0f);
      }
      break;
    case EMask::Unknown:
      break;
  }
  if (start) ReInit();
  switch (_mask) {
    case EMask::Dust: _mask = EMask::Rock; break;
    case EMask::Rock: _mask = EMask::Dirty; break;
    case EMask::Dirty: _mask = EMask::Finished; break;
    default: break;
  }
  return result;
}
