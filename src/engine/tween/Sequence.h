#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

// A handle to a sequence: tweens, callbacks and intervals laid out on one timeline. It can be
// built until its first update; a tween that joins it is driven by it from then on.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(SequenceCore* core);

  // At the end of the timeline (plus the tween's delay).
  Sequence& Append(Tween tween);
  // At the time of the item added last.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  // At time 0, moving everything else later.
  Sequence& Prepend(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float at, TweenCallback callback);
  Sequence& JoinCallback(TweenCallback callback);
  Sequence& PrependCallback(TweenCallback callback);

 private:
  SequenceCore* Building() const;
};

}  // namespace engine
