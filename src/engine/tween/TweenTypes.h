#pragma once

#include "engine/core/Callback.h"

namespace engine {

// A callback bound to a component ({this, &Door::Close}) is skipped once the component is gone.
using TweenCallback = Callback<>;

// How a tween repeats: jump back to the start, play forth and back, or keep adding the change.
enum class LoopType { Restart, Yoyo, Incremental };

// Which clock drives a tween: the per-frame update, the fixed physics step, or only manual steps.
enum class UpdateType { Normal, Fixed, Manual };

// How the shortest-path rule applies to rotations about the screen axis.
enum class RotateMode { Fast, FastBeyond360 };

enum class PathType { Linear, CatmullRom };

enum class LogBehaviour { ErrorsOnly, Default, Verbose };

// Why a tween is being moved: a frame update fires every callback; a jump (Complete, Rewind,
// Goto) fires only OnUpdate and OnComplete; a silent move (a looping sequence resetting its
// children) fires none.
enum class UpdateMode { Update, Jump, Silent };

}  // namespace engine
