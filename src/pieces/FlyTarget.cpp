/*
 * Answers the arrival test by passing both rectangles to RectUtility::Contains, after checking
 * that the target has one.
 */
#include "pieces/FlyTarget.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "framework/RectUtility.h"

bool FlyTarget::IsArrived(const engine::RectTransform& src) const {
  auto* own = dynamic_cast<const engine::RectTransform*>(&GetTransform());
  return own && Tessel::RectUtility::Contains(src, *own);
}
