#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/render/DrawQuad.h"

namespace engine {

// A value that is either a constant (min == max) or drawn between two bounds for each particle.
struct MinMax {
  float min = 0;
  float max = 0;
  float Draw() const;
  static void Describe(TypeBuilder<MinMax>& type);
};

struct MinMaxColor {
  Color a = Color::White();
  Color b = Color::White();
  bool random = false;  // false: always a
  Color Draw() const;
  static void Describe(TypeBuilder<MinMaxColor>& type);
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 0;
  static void Describe(TypeBuilder<ParticleBurst>& type);
};

// One key of a colour or size curve over a particle's life (t from 0 at birth to 1 at death).
struct ColorKey {
  float t = 0;
  Color color = Color::White();
  static void Describe(TypeBuilder<ColorKey>& type);
};
struct SizeKey {
  float t = 0;
  float scale = 1;
  static void Describe(TypeBuilder<SizeKey>& type);
};

enum class EmitterShape { Point = 0, Circle = 1, Cone = 2, Box = 3 };
enum class SimulationSpace { Local = 0, World = 1 };

struct Particle {
  glm::vec2 position{0};  // in the emitter's space or in world space, as simulated
  glm::vec2 velocity{0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float rotation = 0;         // degrees
  float angularVelocity = 0;  // degrees a second
  Color color = Color::White();
};

// A particle as it is drawn: a turned square (corners bottom-left, top-left, top-right,
// bottom-right) in its colour of the moment.
struct ParticleSprite {
  std::array<glm::vec2, 4> corners;
  Color color = Color::White();
};

// A CPU particle emitter drawn as sprites in the UI. It simulates itself every frame; child
// emitters (on child objects) play and stop with it.
class ParticleSystem : public Component {
 public:
  static constexpr const char* kTypeName = "ParticleSystem";
  ParticleSystem() : Component(Tick::Update) {}

  // --- authored look ---
  float _duration = 5;
  bool _loop = true;
  bool _playOnAwake = false;
  MinMax _startLifetime{1, 1};
  MinMax _startSpeed{100, 100};
  MinMax _startSize{20, 20};
  MinMax _startRotation{0, 0};
  MinMax _angularVelocity{0, 0};
  MinMaxColor _startColor;
  float _emissionRate = 10;  // particles a second
  std::vector<ParticleBurst> _bursts;
  EmitterShape _shape = EmitterShape::Point;
  float _shapeRadius = 0;
  float _shapeAngle = 25;  // half-angle of the cone, degrees, around the emitter's up
  glm::vec2 _shapeBoxSize{0};
  glm::vec2 _gravity{0};  // acceleration in canvas units a second squared
  float _drag = 0;        // fraction of speed lost each second
  std::vector<ColorKey> _colorOverLifetime;
  std::vector<SizeKey> _sizeOverLifetime;
  SimulationSpace _simulationSpace = SimulationSpace::Local;
  int _maxParticles = 500;

  static void Describe(TypeBuilder<ParticleSystem>& type);

  // --- control ---
  void Play(bool withChildren = true);
  // Stops emitting; particles in flight live out their lives.
  void Stop(bool withChildren = true);
  // Stops and removes every particle at once.
  void Clear(bool withChildren = true);
  bool IsEmitting() const { return _emitting; }
  // Emitting or still showing particles (with children: any of them is).
  bool IsAlive(bool withChildren = true) const;
  bool IsStopped() const { return !IsAlive(true); }
  bool Loop() const { return _loop; }
  Color StartColor() const { return _startColor.a; }
  void SetStartColor(const Color& color);
  // Emits a number of particles at once.
  void Emit(int count);
  // Advances the simulation; the engine calls it every frame with the game's delta time.
  void Simulate(float dt);

  const std::vector<Particle>& Particles() const { return _particles; }
  // Where particle positions are kept → world: the object's matrix when simulating locally,
  // nothing when simulating in world space.
  glm::mat4 SimulationToWorld() const;
  // Appends each particle as drawn, its corners through fromSimulation, oldest first.
  void AppendSprites(std::vector<ParticleSprite>& out, const glm::mat4& fromSimulation) const;
  // Appends a quad for each particle; worldToScreen maps world points to screen pixels.
  void AppendQuads(DrawList& quads, const Texture* texture, const glm::mat4& worldToScreen) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void PlayThis();
  void Spawn(const glm::mat4& toWorld);
  Color ColorAt(float t) const;
  float SizeAt(float t) const;

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _cycleTime = 0;
  float _emissionDebt = 0;
  size_t _nextBurst = 0;
};

}  // namespace engine
