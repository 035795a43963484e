/*
 * Checks particle systems by running the world's loop and counting or measuring the particles that
 * live. Each test takes a silent system from make, sets the few fields it is about, starts it with
 * Play or places particles directly with Emit, and then steps time. Lifetimes and speeds are given
 * as ranges with equal ends, so counts and positions can be worked out beforehand. The last test
 * turns particles into quads without drawing them.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleMesh.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"

namespace {

class ParticleTest : public WorldTest {
 protected:
  // A system that emits only what a test asks for.
  ParticleSystem* make(bool playOnAwake = false) {
    // The object is inactive while the component is added and set up, so the fields are in place
    // when it wakes. Setting playOnAwake after waking would come too late to start it. The fixed
    // seed makes the random choices repeat from run to run.
    GameObject* go = GameObject::Create("Fx");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->rateOverTime = 0;
    ps->randomSeed = 99;
    ps->startLifetime = {1, 1};
    ps->startSpeed = {2, 2};
    go->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleTest, ABurstEmitsItsCountOnceAndTheParticlesDieAtTheirLifetime) {
  ParticleSystem* ps = make();
  ps->loop = false;
  ps->duration = 2;
  // Twelve particles are born at 0 and live until 1 s, five at 0.5 s and live until 1.5 s. The
  // checks fall just after 0, 0.5, 1.1 and 2.1 s, which gives 12, 17, 5 and 0, the last one past
  // the 2 s cycle.
  ps->bursts = {{0, 12}, {0.5f, 5}};
  ps->Play();
  Step();
  EXPECT_EQ(ps->particleCount(), 12);
  loop.RunSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 17);
  loop.RunSeconds(0.6f);  // first burst past its one second of life
  EXPECT_EQ(ps->particleCount(), 5);
  loop.RunSeconds(1.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying()) << "a cycle without loop ends the emission";
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, ALoopingSystemBurstsAgainEachCycle) {
  ParticleSystem* ps = make();
  ps->duration = 0.5f;
  // Shorter than the cycle, so the count falls back to 0 before the next burst and each rise in it
  // marks one burst. They come at 0, 0.5 and 1 s; the next, at 1.5 s, is out of reach.
  ps->startLifetime = {0.2f, 0.2f};
  ps->bursts = {{0, 3}};
  ps->Play();
  int bursts = 0, last = 0;
  for (int i = 0; i < 80; ++i) {  // 1.33 s: into the third cycle
    Step();
    if (ps->particleCount() > last) ++bursts;
    last = ps->particleCount();
  }
  EXPECT_EQ(bursts, 3);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, RateOverTimeEmitsAboutRateTimesSeconds) {
  ParticleSystem* ps = make();
  ps->rateOverTime = 30;
  // Longer than the run, so nothing dies and the count is all that was emitted: 30 × 2 = 60, give
  // or take one for the fraction left over at a step.
  ps->startLifetime = {10, 10};
  ps->Play();
  loop.RunSeconds(2);
  EXPECT_NEAR(ps->particleCount(), 60, 1);
}

TEST_F(ParticleTest, StopEndsEmissionButLetsParticlesLiveClearRemovesThem) {
  ParticleSystem* ps = make();
  ps->rateOverTime = 60;
  ps->Play();
  loop.RunSeconds(0.5f);
  int alive = ps->particleCount();
  // About 30 are expected after half a second at 60 per second. The check makes sure there is
  // something for Stop to leave alive.
  ASSERT_GT(alive, 20);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  Step();
  EXPECT_EQ(ps->particleCount(), alive) << "no new particles, none old enough to die yet";
  EXPECT_TRUE(ps->IsAlive());
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  Step();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, MaxParticlesCapsEmission) {
  ParticleSystem* ps = make();
  ps->maxParticles = 10;
  ps->bursts = {{0, 50}};
  ps->Play();
  Step();
  EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleTest, PlayOnAwakeStartsByItself) {
  ParticleSystem* ps = make(true);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, TrailsEmitPerDistanceMovedAlongThePath) {
  ParticleSystem* ps = make();
  ps->rateOverDistance = 4;
  ps->simulationSpace = ParticleSpace::World;
  ps->startSpeed = {0, 0};
  ps->startLifetime = {100, 100};
  ps->shapeRadius = 0;
  ps->Play();
  // A step at rest comes first, so the distance is measured from a known place. After that each
  // move of 0.5 units brings two particles.
  Step();
  EXPECT_EQ(ps->particleCount(), 0) << "standing still emits nothing";
  for (int i = 1; i <= 10; ++i) {
    ps->transform().SetPosition({i * 0.5f, 0, 0});
    Step();
  }
  EXPECT_EQ(ps->particleCount(), 20);  // 5 units × 4 per unit
  for (const Particle& p : ps->particles()) {
    // With no radius and no speed, particles stay where they were born, so their places show that
    // they were laid on the path walked.
    EXPECT_GE(p.position.x, 0);
    EXPECT_LE(p.position.x, 5.001f);
  }
}

TEST_F(ParticleTest, GravityPullsParticlesDownAndWorldSpaceParticlesStayWhenTheSystemMoves) {
  ParticleSystem* ps = make();
  ps->simulationSpace = ParticleSpace::World;
  ps->startSpeed = {0, 0};
  ps->gravityModifier = 1;
  ps->shape = ParticleShape::Box;
  ps->shapeBox = glm::vec3(0);
  // Emit works without Play, and the particle still ages and falls. The empty box puts it exactly
  // at the system's origin.
  ps->Emit(1);
  loop.RunSeconds(0.5f);
  ps->transform().SetPosition({10, 0, 0});
  Step();
  ASSERT_EQ(ps->particleCount(), 1);
  glm::vec3 at = ps->WorldPosition(ps->particles()[0]);
  EXPECT_NEAR(at.x, 0, 1e-4f);
  EXPECT_LT(at.y, -1.0f);  // about 9.81 × 0.5² / 2

  ParticleSystem* local = make();
  local->startSpeed = {0, 0};
  local->shape = ParticleShape::Box;
  local->shapeBox = glm::vec3(0);
  local->Emit(1);
  local->transform().SetPosition({0, 3, 0});
  // Read without a step in between: the system's transform is applied when the position is asked
  // for.
  EXPECT_NEAR(local->WorldPosition(local->particles()[0]).y, 3, 1e-4f) << "local particles follow the system";
}

TEST_F(ParticleTest, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleSystem* ps = make();
  ps->startSize = {2, 2};
  ps->startLifetime = {1, 1};
  ps->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
  ps->colorOverLifetime.keys = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
  ps->Emit(1);
  loop.RunSeconds(0.5f);
  const Particle& p = ps->particles()[0];
  // Half a second is half of the life: size 2 × 0.5 = 1 and alpha 0.5. The tolerances allow for
  // the length of a step.
  EXPECT_NEAR(ps->SizeOf(p), 1, 0.05f);
  EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 0.03f);
}

TEST_F(ParticleTest, ConeParticlesFlyWithinTheConeAngle) {
  ParticleSystem* ps = make();
  ps->shape = ParticleShape::Cone;
  ps->shapeAngle = 20;
  ps->Emit(200);
  for (const Particle& p : ps->particles()) {
    // The cone opens along +z. A larger cosine means closer to the axis, so the cosine of 20
    // degrees, about 0.94, is the lower limit.
    float cosine = glm::dot(glm::normalize(p.velocity), glm::vec3(0, 0, 1));
    EXPECT_GE(cosine, std::cos(glm::radians(20.0f)) - 1e-4f);
  }
}

TEST_F(ParticleTest, QuadsAreOnePerParticleCentredOnItAndSized) {
  ParticleSystem* ps = make();
  ps->startSize = {1, 1};
  ps->shape = ParticleShape::Box;
  ps->shapeBox = glm::vec3(0);
  ps->startSpeed = {0, 0};
  ps->transform().SetPosition({1, 2, 3});
  ps->Emit(3);
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  // The two vectors are the right and up directions the quads are spread along, here the plain x
  // and y axes.
  BuildParticleQuads(*ps, {1, 0, 0}, {0, 1, 0}, vertices, indices);
  ASSERT_EQ(vertices.size(), 12u);
  EXPECT_EQ(indices.size(), 18u);
  glm::vec3 centre(0);
  for (int i = 0; i < 4; ++i) centre += vertices[size_t(i)].position / 4.0f;
  EXPECT_NEAR(glm::length(centre - glm::vec3(1, 2, 3)), 0, 1e-4f);
  // Corners 0 and 2 lie across from each other, so their distance in x is the full width of the
  // quad.
  EXPECT_NEAR(vertices[2].position.x - vertices[0].position.x, 1, 1e-4f);
}

}  // namespace
