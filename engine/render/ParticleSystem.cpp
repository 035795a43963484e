/*
 * Emits, moves and retires particles on the CPU. Update passes the frame's time to Simulate, which
 * first ages and moves the living particles, then, while playing, emits new ones from bursts,
 * elapsed time and distance moved. Emission goes through emitAt, which keeps the particle limit,
 * to spawn, which draws the starting values from the system's own random sequence. Colour and size
 * over life are not stored but worked out from a particle's age when asked for.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

std::vector<ParticleSystem*>& registry() {
  // Never destroyed: the scene outlives static destructors and still unregisters at exit.
  static auto* systems = new std::vector<ParticleSystem*>;
  return *systems;
}

constexpr glm::vec3 kGravity{0, -9.81f, 0};

// Keys must be in ascending order of time; outside them the nearest end value holds. Keys (0, 1)
// and (1, 0) give 0.75 at t = 0.25. Two keys at the same time make a step: the earlier value holds
// at that time, the later one just after it.
template <class T>
T evaluateKeys(const std::vector<std::pair<float, T>>& keys, float t, T fallback) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      auto& [t0, v0] = keys[i - 1];
      auto& [t1, v1] = keys[i];
      float span = t1 - t0;
      float f = span > 0 ? (t - t0) / span : 1.0f;
      return v0 + (v1 - v0) * f;
    }
  }
  return keys.back().second;
}

}  // namespace

float LifeCurve::Evaluate(float t) const { return evaluateKeys(keys, t, 1.0f); }
glm::vec4 LifeGradient::Evaluate(float t) const { return evaluateKeys(keys, t, glm::vec4(1)); }

const std::vector<ParticleSystem*>& ParticleSystem::all() { return registry(); }

void ParticleSystem::Awake() {
  seedOnce();
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  registry().push_back(this);
  // Forgets the old place, so that a move made while disabled leaves no trail.
  hasLastPosition_ = false;
}

void ParticleSystem::OnDisable() { std::erase(registry(), this); }

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

// Runs once per system, so changing randomSeed after the first call has no effect. The counter
// gives systems without a seed of their own different sequences.
void ParticleSystem::seedOnce() {
  if (seeded_) return;
  static uint32_t nextSeed = 1;
  random_.seed(randomSeed != 0 ? randomSeed : nextSeed++ * 2654435761u);
  seeded_ = true;
}

void ParticleSystem::Play() {
  seedOnce();
  // Playing again while already playing does not restart the cycle.
  if (!playing_) {
    time_ = 0;
    rateAccumulator_ = 0;
    distanceAccumulator_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  seedOnce();
  emitAt(transform().position(), count);
}

float ParticleSystem::uniform(float a, float b) {
  // Equal ends use up no random number, so making a range fixed shifts the sequence for the values
  // that follow. Ends in the wrong order are swapped, as the distribution needs them ascending.
  if (a == b) return a;
  return std::uniform_real_distribution<float>(std::min(a, b), std::max(a, b))(random_);
}

// Particles over the limit are dropped, not emitted later.
void ParticleSystem::emitAt(const glm::vec3& originWorld, int count) {
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) spawn(originWorld);
}

void ParticleSystem::spawn(const glm::vec3& originWorld) {
  glm::vec3 point{0}, direction{0, 0, 1};
  switch (shape) {
    case ParticleShape::Sphere: {
      glm::vec3 d;
      // Points of the cube outside the unit ball are drawn again, which spreads the rest evenly
      // through the ball. Those almost at the centre are refused too, as they give no direction to
      // normalize.
      do d = {uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)};
      while (glm::dot(d, d) > 1 || glm::dot(d, d) < 1e-6f);
      point = d * shapeRadius;
      direction = glm::normalize(d);
      break;
    }
    case ParticleShape::Cone: {
      // The square root spreads points evenly over the disc instead of crowding its centre. The
      // same r sets the tilt: the centre shoots straight along +z, the rim at the full shapeAngle,
      // and r = 0.5 at 12.5 of 25 degrees.
      float r = std::sqrt(uniform(0, 1)), azimuth = uniform(0, 6.2831853f);
      float tilt = glm::radians(shapeAngle) * r;
      point = glm::vec3(std::cos(azimuth), std::sin(azimuth), 0) * (r * shapeRadius);
      direction = {std::cos(azimuth) * std::sin(tilt), std::sin(azimuth) * std::sin(tilt), std::cos(tilt)};
      break;
    }
    case ParticleShape::Box:
      point = glm::vec3(uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)) * shapeBox;
      break;
  }
  Particle p;
  float speed = uniform(startSpeed.min, startSpeed.max);
  const Transform& t = transform();
  // World particles take the object's rotation and scale once, at birth, and then stay behind when
  // it moves. Local ones keep their local coordinates and follow the object through WorldPosition.
  if (simulationSpace == ParticleSpace::World) {
    p.position = originWorld + t.TransformDirection(point * t.lossyScale());
    p.velocity = t.TransformDirection(direction) * speed;
  } else {
    p.position = t.InverseTransformPoint(originWorld) + point;
    p.velocity = direction * speed;
  }
  // One number for all four channels keeps the colour on the line between the two ends.
  float c = uniform(0, 1);
  p.startColor = startColor.min + (startColor.max - startColor.min) * c;
  p.startSize = uniform(startSize.min, startSize.max);
  // Kept above zero because ColorOf and SizeOf divide by it.
  p.lifetime = std::max(uniform(startLifetime.min, startLifetime.max), 1e-3f);
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) return;
  glm::vec3 gravity = kGravity * gravityModifier;
  if (simulationSpace == ParticleSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  glm::vec3 here = transform().position();
  if (playing_) {
    float before = time_;
    time_ += dt;
    // The interval includes its start but not its end, so a burst on the border of two steps fires
    // once, and one at time 0 fires in the first step.
    for (const ParticleBurst& b : bursts)
      if (b.time >= before && b.time < time_) emitAt(here, b.count);

    // The fraction is carried over: at 10 per second and steps of 0.25 s, the first emits 2 and
    // keeps 0.5, the second emits 3.
    rateAccumulator_ += rateOverTime * dt;
    int n = int(rateAccumulator_);
    rateAccumulator_ -= float(n);
    emitAt(here, n);

    if (rateOverDistance > 0 && hasLastPosition_) {
      float moved = glm::length(here - lastPosition_);
      distanceAccumulator_ += moved * rateOverDistance;
      int m = int(distanceAccumulator_);
      distanceAccumulator_ -= float(m);
      // Spread evenly along the path since the last step, the last one at the present position, so
      // fast objects leave no clumps.
      for (int i = 1; i <= m; ++i) emitAt(lastPosition_ + (here - lastPosition_) * (float(i) / float(m)), 1);
    }

    if (time_ >= duration) {
      if (loop) {
        // Keeps the overshoot, so cycles do not drift: with a duration of 5, time 5.02 becomes
        // 0.02, and the bursts before 0.02 fire now because the next step starts after them.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
        for (const ParticleBurst& b : bursts)
          if (b.time < time_) emitAt(here, b.count);
      } else {
        playing_ = false;
      }
    }
  }
  // Updated even when not playing, so that a later Play does not emit along the way moved
  // meanwhile.
  lastPosition_ = here;
  hasLastPosition_ = true;
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
  return p.startColor * colorOverLifetime.Evaluate(p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.startSize * sizeOverLifetime.Evaluate(p.age / p.lifetime);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSpace::World ? p.position : transform().TransformPoint(p.position);
}
