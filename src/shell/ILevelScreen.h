#pragma once

#include "framework/Function.h"

class CulturalRelic;
class IRoadmapCar;

// The road map as the flow drives it: the two choices it reports, its playable and refreshed
// states and its car. The road map's own controller implements it.
class ILevelScreen {
 public:
  virtual ~ILevelScreen() = default;

  virtual IRoadmapCar* Car() const = 0;

  // Empty callbacks are ignored: the previous action stays installed.
  virtual void SetSelectLevelCallback(Tessel::Function<CulturalRelic*> callback) = 0;
  virtual void SetSelectMuseumCallback(Tessel::Function<> callback) = 0;
  // Drops both actions, so a map that is not shown reports no choice to the flow.
  virtual void ClearCallbacks() = 0;

  // The map can be dragged and its levels tapped, or neither.
  virtual void CanPlay() = 0;
  virtual void SetCantPlay() = 0;
  // Every level back to idle.
  virtual void ClearScene() = 0;
  // Refreshes the levels, the next level, the museum button and the car from the progress.
  virtual void UnlockedFromData() = 0;
  virtual void UnlockButtonFromData() = 0;
  virtual void InitCarPosition() = 0;
  // The back and museum buttons leave the screen at once, or glide back in.
  virtual void ButtonSlideOut() = 0;
  virtual void ButtonSlideIn() = 0;
};
