#pragma once

// The car on the road map as the flow reads it: its place on its path, in seconds of path time.
// Without a path the position reads -1 and writing it does nothing.
class IRoadmapCar {
 public:
  virtual ~IRoadmapCar() = default;
  virtual float Position() const = 0;
  virtual void SetPosition(float position) = 0;
};
