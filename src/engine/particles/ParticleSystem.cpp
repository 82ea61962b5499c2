/*
 * Runs a particle emitter. PlayThis rewinds the cycle and turns emission on; Update then hands the
 * frame's time to Simulate, which ages and moves the live particles, drops the expired ones and
 * spawns new ones by rate and by burst. New particles come in through Spawn, which holds the cap.
 * Stopping ends emission but lets live particles play out, while Clear removes them too.
 * AppendSprites turns the current list into coloured quads without changing it. _nextBurst walks
 * _bursts in order, so the list has to be sorted by time, which PlayThis sees to.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldChecks.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Equal bounds skip the draw, so a fixed value takes no number from Random.
float MinMax::Draw() const { return min == max ? min : Random::Range(min, max); }

void MinMax::Describe(TypeBuilder<MinMax>& type) {
  type.Field("min", &MinMax::min).Field("max", &MinMax::max);
}

Color MinMaxColor::Draw() const { return random ? Color::Lerp(a, b, Random::Value()) : a; }

void MinMaxColor::Describe(TypeBuilder<MinMaxColor>& type) {
  type.Field("a", &MinMaxColor::a).Field("b", &MinMaxColor::b).Field("random", &MinMaxColor::random);
}

namespace {

// What one emitter may ask for: every particle spawned, even past the cap, costs a step of
// the frame, so larger counts and rates would stall it.
constexpr int kMostParticles = 10000;

std::string CheckParticleCount(const int& count) {
  return count >= 0 && count <= kMostParticles ? std::string() : "a count of particles is from 0 to 10000";
}

// NaN fails both comparisons and so gets the message too.
std::string CheckEmissionRate(const float& perSecond) {
  return perSecond >= 0 && perSecond <= kMostParticles ? std::string()
                                                       : "an emission rate is from 0 to 10000 a second";
}

}  // namespace

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
  type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count, CheckParticleCount);
}

void ColorKey::Describe(TypeBuilder<ColorKey>& type) {
  type.Field("t", &ColorKey::t).Field("color", &ColorKey::color);
}

void SizeKey::Describe(TypeBuilder<SizeKey>& type) {
  type.Field("t", &SizeKey::t).Field("scale", &SizeKey::scale);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  type.Field("_duration", &ParticleSystem::_duration, CheckDuration)
      .Field("_loop", &ParticleSystem::_loop)
      .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
      .Field("_startLifetime", &ParticleSystem::_startLifetime)
      .Field("_startSpeed", &ParticleSystem::_startSpeed)
      .Field("_startSize", &ParticleSystem::_startSize)
      .Field("_startRotation", &ParticleSystem::_startRotation)
      .Field("_angularVelocity", &ParticleSystem::_angularVelocity)
      .Field("_startColor", &ParticleSystem::_startColor)
      .Field("_emissionRate", &ParticleSystem::_emissionRate, CheckEmissionRate)
      .Field("_bursts", &ParticleSystem::_bursts)
      .Field("_shape", &ParticleSystem::_shape)
      .Field("_shapeRadius", &ParticleSystem::_shapeRadius)
      .Field("_shapeAngle", &ParticleSystem::_shapeAngle)
      .Field("_shapeBoxSize", &ParticleSystem::_shapeBoxSize)
      .Field("_gravity", &ParticleSystem::_gravity)
      .Field("_drag", &ParticleSystem::_drag)
      .Field("_colorOverLifetime", &ParticleSystem::_colorOverLifetime)
      .Field("_sizeOverLifetime", &ParticleSystem::_sizeOverLifetime)
      .Field("_simulationSpace", &ParticleSystem::_simulationSpace)
      .Field("_maxParticles", &ParticleSystem::_maxParticles, CheckParticleCount);
}

namespace {

// Offers visit every particle system on object and below it (inactive ones too) but skip, in
// tree order, until it answers true. Walks the tree in place: this runs every frame.
template <typename Visit>
bool AnySystemBelow(const Object& object, const ParticleSystem* skip, Visit& visit) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    auto* system = ComponentCast<ParticleSystem>::From(&object.ComponentAt(i));
    if (system && system != skip && visit(*system)) return true;
  }
  for (const auto& child : object.Children()) {
    if (AnySystemBelow(*child, skip, visit)) return true;
  }
  return false;
}

// Every particle system below system's object, for an action that goes on to the end.
template <typename Action>
void ForEachSystemBelow(const ParticleSystem& system, Action action) {
  auto visit = [&action](ParticleSystem& child) {
    // Answering false keeps the walk going, as true would end it at the first system.
    action(child);
    return false;
  };
  AnySystemBelow(system.GetObject(), &system, visit);
}

}  // namespace

void ParticleSystem::PlayThis() {
  auto earlier = [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; };
  // Sorted once: a stable sort takes a buffer, and effects play on every touch.
  if (!std::is_sorted(_bursts.begin(), _bursts.end(), earlier)) {
    std::stable_sort(_bursts.begin(), _bursts.end(), earlier);
  }
  // Playing again while particles are alive restarts the cycle but keeps those particles. The
  // leftover fraction in _emissionDebt is dropped, so each run starts its rate from zero.
  _emitting = true;
  _cycleTime = 0;
  _emissionDebt = 0;
  _nextBurst = 0;
  // Bursts at the very start come out with the first frame.
  while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= 0) {
    Emit(_bursts[_nextBurst++].count);
  }
}

void ParticleSystem::Play(bool withChildren) {
  PlayThis();
  if (withChildren) {
    // The walk already reaches every depth, so each child starts just itself. Passing the call on
    // with its children would restart deeper systems several times and repeat their opening
    // bursts.
    ForEachSystemBelow(*this, [](ParticleSystem& child) { child.PlayThis(); });
  }
}

void ParticleSystem::Stop(bool withChildren) {
  _emitting = false;
  if (withChildren) {
    ForEachSystemBelow(*this, [](ParticleSystem& child) { child._emitting = false; });
  }
}

void ParticleSystem::Clear(bool withChildren) {
  _emitting = false;
  _particles.clear();
  if (withChildren) {
    ForEachSystemBelow(*this, [](ParticleSystem& child) { child.Clear(false); });
  }
}

// A looping system with a duration above 0 stays alive until it is stopped or cleared, because
// Simulate ends emission by itself only for the others. With children, the walk stops at the first
// live system.
bool ParticleSystem::IsAlive(bool withChildren) const {
  if (_emitting || !_particles.empty()) return true;
  if (!withChildren) return false;
  auto alive = [](const ParticleSystem& child) { return child.IsAlive(false); };
  return AnySystemBelow(GetObject(), this, alive);
}

// Affects particles spawned from now on; live ones keep the colour they drew at birth. Turning
// random off makes Draw return a and ignore b.
void ParticleSystem::SetStartColor(const Color& color) {
  _startColor.a = color;
  _startColor.random = false;
}

// Works whether or not the system is emitting. The matrix is fetched once for the whole batch, and
// a count of 0 or less spawns nothing.
void ParticleSystem::Emit(int count) {
  glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
  for (int i = 0; i < count; ++i) Spawn(toWorld);
}

void ParticleSystem::Spawn(const glm::mat4& toWorld) {
  // At the cap the new particle is dropped, not an old one, and nothing is queued for later.
  if (static_cast<int>(_particles.size()) >= _maxParticles) return;
  glm::vec2 position(0.0f);
  glm::vec2 direction(0.0f, 1.0f);
  switch (_shape) {
    case EmitterShape::Point: {
      float angle = glm::radians(Random::Range(0.0f, 360.0f));
      direction = {std::cos(angle), std::sin(angle)};
      break;
    }
    case EmitterShape::Circle: {
      float angle = glm::radians(Random::Range(0.0f, 360.0f));
      direction = {std::cos(angle), std::sin(angle)};
      // The square root spreads particles evenly over the area instead of crowding the centre: a
      // draw of 0.25 lands at half the radius, and the disc inside that holds a quarter of the
      // area.
      position = direction * (_shapeRadius * std::sqrt(Random::Value()));
      break;
    }
    case EmitterShape::Cone: {
      // 90 degrees is straight up, so a _shapeAngle of 25 gives directions from 65 to 115 degrees.
      // Particles start along a flat line twice _shapeRadius wide.
      float angle = glm::radians(90.0f + Random::Range(-_shapeAngle, _shapeAngle));
      direction = {std::cos(angle), std::sin(angle)};
      position = {Random::Range(-_shapeRadius, _shapeRadius), 0.0f};
      break;
    }
    // The direction keeps its starting value, so particles from a box leave straight up.
    case EmitterShape::Box:
      position = {Random::Range(-0.5f, 0.5f) * _shapeBoxSize.x, Random::Range(-0.5f, 0.5f) * _shapeBoxSize.y};
      break;
  }
  Particle particle;
  particle.velocity = direction * _startSpeed.Draw();
  particle.position = position;
  // World particles are placed once, at birth, and do not follow the object afterwards. The last
  // component is 1 for the position, to take in the object's translation, and 0 for the velocity,
  // which should only be turned and scaled.
  if (_simulationSpace == SimulationSpace::World) {
    particle.position = glm::vec2(toWorld * glm::vec4(position, 0.0f, 1.0f));
    particle.velocity = glm::vec2(toWorld * glm::vec4(particle.velocity, 0.0f, 0.0f));
  }
  // A lifetime of 0 is allowed: the particle lasts until the next Simulate with a dt of 0 or more.
  particle.lifetime = std::max(_startLifetime.Draw(), 0.0f);
  particle.size = _startSize.Draw();
  particle.rotation = _startRotation.Draw();
  particle.angularVelocity = _angularVelocity.Draw();
  particle.color = _startColor.Draw();
  _particles.push_back(particle);
}

// Live particles are advanced before new ones are spawned, so a particle born in this call starts
// at age 0 and first moves in the next. A negative dt changes nothing.
void ParticleSystem::Simulate(float dt) {
  if (dt < 0) return;
  for (Particle& particle : _particles) {
    particle.age += dt;
    particle.velocity += _gravity * dt;
    // The floor of 0 keeps strong drag from reversing the motion: with _drag 5 and dt 0.5 the
    // factor would be -1.5, and the particle stops instead.
    particle.velocity *= std::max(0.0f, 1.0f - _drag * dt);
    particle.position += particle.velocity * dt;
    particle.rotation += particle.angularVelocity * dt;
  }
  // remove_if keeps the survivors in order, so the list stays oldest first, which is also the
  // drawing order.
  _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   _particles.end());

  // Checked after the particles have moved, so a stopped system still plays out what it has.
  if (!_emitting) return;
  glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
  float remaining = dt;
  while (_emitting && remaining > 0) {
    // Run to the end of this cycle at most, so bursts and the end of a cycle come in order.
    float step = std::min(remaining, std::max(_duration - _cycleTime, 0.0f));
    _cycleTime += step;
    remaining -= step;
    // Carries fractions of a particle between steps. At 50 a second and steps of 0.016, the debt
    // is 0.8 and nothing spawns, then 1.6 and one does, leaving 0.6. It also carries over from one
    // cycle to the next.
    _emissionDebt += _emissionRate * step;
    int count = static_cast<int>(_emissionDebt);
    _emissionDebt -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) Spawn(toWorld);
    // Runs before the end-of-cycle check, so a burst timed exactly at _duration still comes out.
    while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= _cycleTime) {
      int burst = _bursts[_nextBurst++].count;
      for (int i = 0; i < burst; ++i) Spawn(toWorld);
    }
    // With a _duration of 1, a _cycleTime of 0.9 and a dt of 0.3, the first pass takes 0.1 and
    // wraps, and the second spends the other 0.2 in the new cycle.
    if (_cycleTime >= _duration) {
      // A looping cycle of length 0 would take steps of 0 and leave remaining unchanged for ever,
      // so it ends after one pass like a cycle that does not loop.
      if (_loop && _duration > 0) {
        _cycleTime = 0;
        _nextBurst = 0;
        // Bursts at the start of the new cycle come out now, even when this frame has no time left
        // for another pass.
        while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= 0) {
          int burst = _bursts[_nextBurst++].count;
          for (int i = 0; i < burst; ++i) Spawn(toWorld);
        }
      } else {
        _emitting = false;
      }
    }
  }
}

// Outside the keys the nearest end colour holds, and without keys white leaves the particle's own
// colour as it is. Keys must be in rising t. Between keys at 0.2 and 0.6, a t of 0.3 is a quarter
// of the way. Two keys at the same t make a hard step: the earlier one applies at that t, the
// later one just after it.
Color ParticleSystem::ColorAt(float t) const {
  if (_colorOverLifetime.empty()) return Color::White();
  if (t <= _colorOverLifetime.front().t) return _colorOverLifetime.front().color;
  for (size_t i = 1; i < _colorOverLifetime.size(); ++i) {
    const ColorKey& a = _colorOverLifetime[i - 1];
    const ColorKey& b = _colorOverLifetime[i];
    if (t <= b.t) return Color::Lerp(a.color, b.color, b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.0f);
  }
  return _colorOverLifetime.back().color;
}

// Looks keys up as ColorAt does. With scale 1 at 0.5 and 0 at 1, a t of 0.75 gives 0.5.
float ParticleSystem::SizeAt(float t) const {
  if (_sizeOverLifetime.empty()) return 1.0f;
  if (t <= _sizeOverLifetime.front().t) return _sizeOverLifetime.front().scale;
  for (size_t i = 1; i < _sizeOverLifetime.size(); ++i) {
    const SizeKey& a = _sizeOverLifetime[i - 1];
    const SizeKey& b = _sizeOverLifetime[i];
    if (t <= b.t) return a.scale + (b.scale - a.scale) * (b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.0f);
  }
  return _sizeOverLifetime.back().scale;
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
  return _simulationSpace == SimulationSpace::Local ? GetTransform().LocalToWorldMatrix()
                                                    : glm::mat4(1.0f);
}

// Adds to out without clearing it. fromSimulation has to start from the space the particles live
// in, which depends on _simulationSpace; both callers choose their matrix by it.
void ParticleSystem::AppendSprites(std::vector<ParticleSprite>& out,
                                   const glm::mat4& fromSimulation) const {
  out.reserve(out.size() + _particles.size());
  for (const Particle& particle : _particles) {
    // The guard avoids dividing by 0 for a particle drawn before Simulate removes it; it shows the
    // end of its life.
    float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1.0f;
    float half = particle.size * SizeAt(t) * 0.5f;
    float radians = glm::radians(particle.rotation);
    // right and up are half-side vectors, up being right turned a quarter turn counterclockwise.
    // At size 10, scale 1 and no rotation they are (5, 0) and (0, 5), giving corners (-5, -5),
    // (-5, 5), (5, 5), (5, -5). ParticleGraphic lists its texture coordinates in this same order.
    glm::vec2 right(std::cos(radians) * half, std::sin(radians) * half);
    glm::vec2 up(-right.y, right.x);
    const glm::vec2 offsets[4] = {-right - up, -right + up, right + up, right - up};
    ParticleSprite& sprite = out.emplace_back();
    for (int i = 0; i < 4; ++i) {
      // The offset is added before the matrix is applied, so the matrix turns and scales the quad
      // as well as its place.
      sprite.corners[i] =
          glm::vec2(fromSimulation * glm::vec4(particle.position + offsets[i], 0.0f, 1.0f));
    }
    sprite.color = particle.color * ColorAt(t);
  }
}

void ParticleSystem::AppendQuads(DrawList& quads, const Texture* texture,
                                 const glm::mat4& worldToScreen) const {
  std::vector<ParticleSprite> sprites;
  // Read from right to left: simulation space to world first, then world to screen.
  AppendSprites(sprites, worldToScreen * SimulationToWorld());
  for (const ParticleSprite& sprite : sprites) {
    DrawQuad& quad = quads.emplace_back();
    quad.corners = sprite.corners;
    quad.color = sprite.color;
    quad.texture = texture;
  }
}

void ParticleSystem::Awake() {
  // Children are left out, so a system below with _playOnAwake off is not started by its parent.
  if (_playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

}  // namespace engine
