#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// Makes a picture dirty and lets a finger rub the dirt away. It keeps an erase mask, a private
// copy of the picture's texture, in which a round brush clears the pixels under the finger.
// With a dirt material (layer mode) the picture is drawn through a copy of that material, whose
// shader lays dust, rock and dirt over it, and the mask tells the shader where the layer being
// cleaned is gone; without one (erase mode) the picture shows the mask itself, so rubbing
// uncovers what lies beneath. Owners ask now and then how much of the mask is clear.
class MaskPicture : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
 public:
  // The layer being cleaned; layers go from the highest value down.
  enum class EMask : int { Finished = 0, Dirty = 1, Rock = 2, Dust = 3, Unknown = 268435455 };

  // The share test answers on frames whose number is a multiple of this, and only then.
  static constexpr int kShareTestEveryFrames = 10;

  static constexpr const char* kTypeName = "MaskPicture";
  static void Describe(engine::TypeBuilder<MaskPicture>& type) {
    type.Field("_autoActive", &MaskPicture::_autoActive)
        .Field("_material", &MaskPicture::_material)
        .Field("_brushSize", &MaskPicture::_brushSize)
        .Field("_needCleanPercentage", &MaskPicture::_needCleanPercentage);
  }

  MaskPicture() : engine::Component(engine::Tick::Update) {}

  // Takes the image on this object, gives it its own copy of the dirt material (layer mode)
  // or a picture over the mask (erase mode), and makes a fresh mask.
  void Init();
  // A fresh mask for the next layer; keeps the first one while nothing was rubbed since Init.
  void ReInit();
  // The brush's radius in canvas units of the picture's native size; takes effect at the next
  // Init.
  void SetBrushSize(int size) { _brushSize = size; }
  // Whether more than `percentage` of the mask is clear; answers only on every tenth frame
  // (false on the others). When it is, the layer is switched off (see the type's comment).
  bool CleanPercentage(float percentage);
  // Switches off the layer being cleaned at once.
  void CleanImmediate() { ResetPercentage(false); }

  bool IsActive() const { return _isActive; }
  void SetIsActive(bool active) { _isActive = active; }
  void SetForceStop(bool stop) { _forceStop = stop; }
  float NeedCleanPercentage() const { return _needCleanPercentage; }
  EMask Mask() const { return _mask; }
  // The erase mask (null before Init) and how many of its pixels are clear, kept up to date
  // as the brush clears them.
  const engine::Texture* MaskTexture() const { return _textureNew.get(); }
  int64_t ClearPixels() const { return _clearPixels; }
  int BrushSize() const { return _brushSize; }
  // The brush's radius in mask pixels: the brush size at the picture's pixels per canvas unit.
  int BrushPixels() const { return _brushPixels; }
  // Clear pixels counted one by one (what a mask is counted with when it is made).
  static int64_t CountClearPixels(const engine::Texture& texture);
  // The mask pixel (from the texture's top-left) under a screen point; false when the point
  // cannot be turned into the picture's plane. Points off the picture give pixels outside.
  bool ScreenToMaskPixel(const glm::vec2& screenPoint, glm::ivec2& pixel) const;
  // The screen point over a mask pixel's centre.
  glm::vec2 MaskPixelToScreen(const glm::ivec2& pixel) const;

  // Clears the brush's disc (BrushPixels) around a mask pixel (what a finger does in a frame)
  // and tells the material which layer the mask now cuts. Returns how many pixels became clear.
  int64_t Brush(const glm::ivec2& centre);

  void OnPointerDown(engine::PointerEventData&) override { _isPointerEnter = true; }
  void OnPointerEnter(engine::PointerEventData&) override { _isPointerEnter = true; }
  void OnPointerUp(engine::PointerEventData&) override { _isPointerEnter = false; }
  void OnPointerExit(engine::PointerEventData&) override { _isPointerEnter = false; }
  // Drags that start on the picture stay with it; they need nothing else.
  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData&) override {}

 protected:
  void Update() override;

 private:
  // Switches off the current layer and steps down a layer; with start, a fresh mask follows.
  // True when no layer was left.
  bool ResetPercentage(bool start);
  // A mask copied from the image's texture, counted once; false when the image has none.
  bool MakeMask();
  // Points the material's texture of the top present layer at the mask.
  void ApplyToMaterial();
  // Keeps where each finger on the glass landed, oldest first, and answers the one that rubs
  // (a thumb resting at the edge does not); null when no finger is down.
  const engine::Touch* FollowFingers(const std::vector<engine::Touch>& touches);

  struct Finger {
    int id = 0;
    glm::vec2 landed{0, 0};
    const engine::Touch* now = nullptr;
  };
  static constexpr size_t kMaxFingers = 10;

  bool _autoActive = false;
  engine::MaterialPtr _material;
  int _brushSize = 50;
  float _needCleanPercentage = 0.99f;

  bool _isPointerEnter = false;
  bool _isActive = false;
  bool _forceStop = false;
  engine::TexturePtr _textureNew;
  int _textureWidth = -1;
  int _textureHeight = -1;
  EMask _mask = EMask::Unknown;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Color32 _clear{0, 0, 0, 0};
  int _brushPixels = 50;
  int64_t _radius = 0;  // BrushPixels squared
  engine::Ref<engine::Image> _image;
  // Clear mask pixels: counted in full when a mask is made, then raised by the brush as it
  // clears a pixel, so the share test costs nothing however large the mask.
  int64_t _clearPixels = 0;
  std::array<Finger, kMaxFingers> _fingers{};
  size_t _fingerCount = 0;
};
