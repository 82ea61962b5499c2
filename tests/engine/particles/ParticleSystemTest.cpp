/*
 * Checks how a ParticleSystem emits, ages and moves its particles by itself, without a UI canvas.
 * Tests set the emitter's fields, start it with Play or add particles with Emit, and read back the
 * particles or the quads from AppendQuads. Play and Stop reach the children of an emitter but
 * Simulate does not, so a test with a parent and a child steps both. Random is seeded before each
 * test, which makes the random starts repeat.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::Seed(3); }
  // The emitter emits nothing of its own accord, and its particles live exactly one second unless
  // a test changes that. Without a parent the object goes to the top of the scene.
  ParticleSystem& MakeEmitter(engine::Object* parent = nullptr) {
    engine::Object& object = parent ? parent->CreateChild("fx") : scene.CreateObject("fx");
    ParticleSystem& emitter = object.AddComponent<ParticleSystem>();
    emitter._emissionRate = 0;
    emitter._startLifetime = {1, 1};
    return emitter;
  }
  void Run(ParticleSystem& emitter, float seconds, float dt = 1.0f / 60.0f) {
    // The small margin keeps rounding in the summed time from adding a step: half a second at 1/60
    // takes 30 steps, not 31.
    for (float t = 0; t < seconds - 1e-4f; t += dt) emitter.Simulate(dt);
  }
  engine::Scene scene;
};

TEST_F(ParticleSystemTest, EmissionRateAndBurstsGiveTheirCounts) {
  ParticleSystem& emitter = MakeEmitter();
  emitter._duration = 10;
  emitter._emissionRate = 30;
  emitter._startLifetime = {100, 100};
  // The bursts are listed out of time order, and both must still fire.
  emitter._bursts = {{0.5f, 7}, {0.0f, 5}};
  emitter.Play();
  EXPECT_EQ(emitter.Particles().size(), 5u) << "a burst at 0 comes out at once";
  Run(emitter, 1.0f);
  // 5 at the start, 7 at half a second and 30 from one second of the rate, give or take one for
  // rounding. A life of 100 keeps them all in the count.
  EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 5 + 7 + 30, 1);
}

TEST_F(ParticleSystemTest, NonLoopingEmitterEndsAfterItsDurationAndItsParticles) {
  ParticleSystem& emitter = MakeEmitter();
  emitter._loop = false;
  emitter._duration = 0.5f;
  emitter._bursts = {{0.0f, 3}};
  emitter._startLifetime = {0.75f, 0.75f};
  emitter.Play();
  Run(emitter, 0.5f);
  EXPECT_FALSE(emitter.IsEmitting());
  EXPECT_TRUE(emitter.IsAlive()) << "particles in flight finish";
  // The three particles came out at 0 and live 0.75, so they are still there at 0.5 and gone at
  // 0.8.
  Run(emitter, 0.3f);
  EXPECT_FALSE(emitter.IsAlive());
  EXPECT_TRUE(emitter.IsStopped());
}

TEST_F(ParticleSystemTest, LoopingEmitterRepeatsItsBurstsEachCycle) {
  ParticleSystem& emitter = MakeEmitter();
  emitter._duration = 1;
  emitter._startLifetime = {100, 100};
  emitter._bursts = {{0.25f, 2}};
  emitter.Play();
  // Three and a half cycles pass the 0.25 mark four times, and 4 × 2 = 8. The long life keeps
  // earlier bursts in the count.
  Run(emitter, 3.5f);
  EXPECT_EQ(emitter.Particles().size(), 8u) << "bursts at 0.25, 1.25, 2.25 and 3.25";
  EXPECT_TRUE(emitter.IsEmitting());
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndStopsChildren) {
  ParticleSystem& parent = MakeEmitter();
  ParticleSystem& child = MakeEmitter(&parent.GetObject());
  parent._emissionRate = child._emissionRate = 60;
  parent.Play();
  EXPECT_TRUE(child.IsEmitting()) << "children play with their parent";
  Run(parent, 0.5f);
  Run(child, 0.5f);
  parent.Stop();
  EXPECT_FALSE(child.IsEmitting());
  EXPECT_TRUE(parent.IsAlive());
  // 1.1 s outlasts the one-second life of the last particles. Only the parent is stepped, so the
  // child's particles remain: IsAlive(false) leaves them out and IsAlive(true) counts them.
  Run(parent, 1.1f);
  EXPECT_FALSE(parent.IsAlive(false));
  EXPECT_TRUE(parent.IsAlive(true)) << "the child still has particles";
  Run(child, 1.1f);
  EXPECT_FALSE(parent.IsAlive(true));
}

TEST_F(ParticleSystemTest, TheCapLimitsLiveParticles) {
  ParticleSystem& emitter = MakeEmitter();
  emitter._maxParticles = 10;
  emitter._startLifetime = {100, 100};
  emitter.Play();
  // Emit stops at the cap: 10 of the 25 are made.
  emitter.Emit(25);
  EXPECT_EQ(emitter.Particles().size(), 10u);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhenTheEmitterMoves) {
  for (auto space : {engine::SimulationSpace::World, engine::SimulationSpace::Local}) {
    ParticleSystem& emitter = MakeEmitter();
    emitter._simulationSpace = space;
    emitter._startSpeed = {0, 0};
    emitter.GetTransform().SetPosition({100, 0, 0});
    emitter.Play();
    emitter.Emit(1);
    // The particle started at x = 100 and nothing is simulated after this move. A world particle
    // is still drawn at 100, while a local one goes along to 300.
    emitter.GetTransform().SetPosition({300, 0, 0});
    engine::DrawList quads;
    emitter.AppendQuads(quads, nullptr, glm::mat4(1.0f));
    ASSERT_EQ(quads.size(), 1u);
    // Corners 0 and 2 are opposite each other, so their mean is the centre.
    glm::vec2 centre = (quads[0].corners[0] + quads[0].corners[2]) * 0.5f;
    float expected = space == engine::SimulationSpace::World ? 100.0f : 300.0f;
    EXPECT_NEAR(centre.x, expected, 1e-3) << static_cast<int>(space);
  }
}

TEST_F(ParticleSystemTest, StartsWithinTheShapeAndMovesAlongItsDirection) {
  ParticleSystem& emitter = MakeEmitter();
  emitter._shape = engine::EmitterShape::Cone;
  emitter._shapeAngle = 10;
  emitter._startSpeed = {100, 100};
  emitter._startLifetime = {10, 10};
  emitter.Play();
  emitter.Emit(50);
  for (const auto& particle : emitter.Particles()) {
    // At most 10 degrees off straight up, a speed of 100 keeps at least 100 × cos 10° ≈ 98.5 in y.
    EXPECT_GT(particle.velocity.y, 98.0f) << "a narrow cone points up";
  }
  ParticleSystem& box = MakeEmitter();
  box._shape = engine::EmitterShape::Box;
  box._shapeBoxSize = {40, 20};
  box.Emit(50);
  for (const auto& particle : box.Particles()) {
    // The box is centred on the emitter, so 40 × 20 reaches 20 to either side and 10 up and down.
    EXPECT_LE(std::abs(particle.position.x), 20.0f);
    EXPECT_LE(std::abs(particle.position.y), 10.0f);
  }
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurves) {
  ParticleSystem& emitter = MakeEmitter();
  emitter._startSpeed = {0, 0};
  emitter._startSize = {10, 10};
  emitter._startLifetime = {1, 1};
  emitter.SetStartColor({1, 0, 0, 1});
  EXPECT_EQ(emitter.StartColor(), (engine::Color{1, 0, 0, 1}));
  emitter._colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  emitter._sizeOverLifetime = {{0, 1}, {1, 3}};
  emitter.Emit(1);
  emitter.Simulate(0.5f);
  engine::DrawList quads;
  emitter.AppendQuads(quads, nullptr, glm::mat4(1.0f));
  ASSERT_EQ(quads.size(), 1u);
  // Halfway through life alpha has gone from 1 to 0.5, and the size factor, from 1 to 3, is 2,
  // which gives 10 × 2 = 20. The curve multiplies the start colour, so its white adds no green to
  // the red.
  EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-4);
  EXPECT_NEAR(quads[0].color.g, 0.0f, 1e-4);
  EXPECT_NEAR(quads[0].corners[2].x - quads[0].corners[0].x, 20.0f, 1e-3) << "twice the size at half life";
}

}  // namespace
