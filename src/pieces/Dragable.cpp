#include "pieces/Dragable.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

void Dragable::Init() {
  _rectTransform = engine::RectTransform::Of(GetTransform());
  _initPosition = GetTransform().LocalPosition();
}

void Dragable::OnSelect() { GetTransform().SetLocalScale({2, 2, 0}); }

void Dragable::OnRelease() {
  GetTransform().SetLocalPosition(_initPosition);
  GetTransform().SetLocalScale({1, 1, 0});
}
