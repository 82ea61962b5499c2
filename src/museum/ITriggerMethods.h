#pragma once

// Anything a trigger can act on. A trigger takes its argument as this and asks for the richer
// interfaces (IUseAnchorItem, IWaterContainer) it works with.
class ITriggerMethods {
 public:
  virtual ~ITriggerMethods() = default;
};
