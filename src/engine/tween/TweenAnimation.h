#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenAnimationType {
  Move,
  LocalMove,
  AnchorPos,
  Rotate,
  LocalRotate,
  Scale,
  Color,
  Fade,
  ShakePosition,
  ShakeRotation,
  Jump,
  LocalPath,
};

// One tween authored on an object in content: what it animates and how. It builds its tween
// when it starts (playing it at once with auto-play) and can restart it from the beginning or
// rewind it to the start.
class TweenAnimation : public Component {
 public:
  static constexpr const char* kTypeName = "TweenAnimation";

  // Authored fields: set by content files (see Describe) or by code before the component starts.

  TweenAnimationType _animationType = TweenAnimationType::Move;
  Ref<Object> _target;  // empty: this object
  glm::vec3 _endValueV3{0.0f};
  float _endValueFloat = 0;  // angle, uniform scale, alpha, shake strength or jump power
  glm::vec4 _endValueColor{1.0f};
  bool _useUniformScale = false;
  float _duration = 1;
  float _delay = 0;
  Ease _ease = Ease::OutQuad;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _isRelative = false;
  bool _autoPlay = true;
  bool _autoKill = true;
  bool _snapping = false;
  RotateMode _rotateMode = RotateMode::Fast;
  int _vibrato = 10;
  float _randomness = 90;
  bool _fadeOut = true;
  int _numJumps = 1;
  std::vector<glm::vec3> _waypoints;
  PathType _pathType = PathType::Linear;
  bool _closePath = false;
  UpdateType _updateType = UpdateType::Normal;
  bool _unscaledTime = false;

  static void Describe(TypeBuilder<TweenAnimation>& type);

  // The tween built at start (empty before, or once it has been killed).
  Tween GetTween() const { return _tween; }
  // Builds the tween now if it has not been built (a second call does nothing).
  void CreateTween();
  // From the beginning, playing. A tween that was auto-killed is built again.
  void Restart();
  // Back to the start values, stopped.
  void Rewind();
  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  void Complete();
  void Kill();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Tween Build();

  Tween _tween;
  bool _built = false;
};

}  // namespace engine
