#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "pieces/MaskPicture.h"
#include "shell/TouchControlData.h"

// The finished relic of the repair stage: its outline, in which the fragments are placed, the
// finished picture, and the dusty cover over it that the child wipes off. While the child wipes,
// it plays the sponge sound.
class CompleteItem : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
 public:
  static constexpr const char* kTypeName = "CompleteItem";
  static void Describe(engine::TypeBuilder<CompleteItem>& type) {
    type.Field("_mask", &CompleteItem::_mask)
        .Field("_complete", &CompleteItem::_complete)
        .Field("_edge", &CompleteItem::_edge);
  }

  // Only the outline shows: the picture and the cover are hidden; the cover's brush is size.
  void Init(int size);
  // The picture under its cover, the outline gone.
  void ShowCompletePictureBeforeClean();
  // The picture alone.
  void ShowCompletePictureAfterClean();
  void StartClean();
  void StopClean();
  bool IsCleanCompleted() const;
  // The wiping sound: on while a held finger is over the shown cover, off otherwise.
  void OnUpdate(const TouchList& touches);
  // Ends the wiping sound (the wiping is over, or the stage goes away).
  void StopSound();

  engine::Object* Complete() const { return _complete.Get(); }
  engine::Object* GetEdge() const { return _edge.Get(); }
  MaskPicture* Mask() const { return _mask.Get(); }
  bool IsPointerEnter() const { return _isPointerEnter; }

  void OnPointerEnter(engine::PointerEventData&) override { _isPointerEnter = true; }
  void OnPointerExit(engine::PointerEventData&) override { _isPointerEnter = false; }

 protected:
  // Hidden or destroyed with its stage (the level is left mid-wipe): the sound ends with it.
  void OnDisable() override { StopSound(); }

 private:
  void ShowMask(bool show);

  engine::Ref<MaskPicture> _mask;
  engine::Ref<engine::Object> _complete;
  engine::Ref<engine::Object> _edge;
  bool _isPointerEnter = false;
};
