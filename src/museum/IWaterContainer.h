#pragma once

#include "museum/ITriggerMethods.h"

// A vessel that a tap fills and empties.
class IWaterContainer : public virtual ITriggerMethods {
 public:
  virtual void FillWater() = 0;
  virtual void PourWater() = 0;
  // Both false for a vessel without a water picture.
  virtual bool IsFull() const = 0;
  virtual bool IsEmpty() const = 0;
};
