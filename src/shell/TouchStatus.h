#pragma once

enum class TouchStatus {
  Start = 0,  // the finger was first seen in this request
  Down = 1,   // tracked before and still down
  Up = 2,     // tracked before and gone; the last request that reports it
};
