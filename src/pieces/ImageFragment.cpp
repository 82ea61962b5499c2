#include "pieces/ImageFragment.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Replaces the base version without calling it, so the resting place is taken anew at each
// pick-up.
void ImageFragment::OnSelect() {
  _initPosition = GetTransform().LocalPosition();
  GetTransform().SetLocalScale({_localScale.x, _localScale.y, 1});
}

void ImageFragment::OnRelease() {
  DragableTarget* target = _target.Get();
  if (target && target->Contains(_rectTransform.Get())) {
    // Without a callback, a drop on the target also goes back to rest. With one, position and
    // scale stay as they were during the drag until the owner changes them.
    if (_onSelectedToPositionCallback) {
      // Copied first: the owner may replace the callback while placing the fragment.
      Tessel::Function<ImageFragment*> callback = _onSelectedToPositionCallback;
      callback(this);
      return;
    }
  }
  ResetPosition();
}

void ImageFragment::ResetPosition() {
  GetTransform().SetLocalPosition(_initPosition);
  GetTransform().SetLocalScale({1, 1, 1});
}

void ImageFragment::SetOnSelectedToPositionCallback(Tessel::Function<ImageFragment*> callback) {
  if (callback) _onSelectedToPositionCallback = std::move(callback);
}
