#include "pieces/ImageFragment.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void ImageFragment::OnSelect() {
  _initPosition = GetTransform().LocalPosition();
  GetTransform().SetLocalScale({_localScale.x, _localScale.y, 1});
}

void ImageFragment::ResetPosition() {
  GetTransform().SetLocalPosition(_initPosition);
  GetTransform().SetLocalScale({1, 1, 1});
}
