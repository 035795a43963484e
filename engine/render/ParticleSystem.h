#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

class Material;

// A value picked uniformly between two ends for each new particle.
struct FloatRange {
  float min = 1, max = 1;
};
struct ColorRange {
  glm::vec4 min{1}, max{1};
};

// Piecewise-linear keys over a particle's life (0 at birth, 1 at death); no keys means 1.
struct LifeCurve {
  std::vector<std::pair<float, float>> keys;
  float Evaluate(float t) const;
};
struct LifeGradient {
  std::vector<std::pair<float, glm::vec4>> keys;
  glm::vec4 Evaluate(float t) const;
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
};

enum class ParticleShape { Sphere, Cone, Box };
enum class ParticleSpace { Local, World };

struct Particle {
  glm::vec3 position{0};  // in the system's simulation space
  glm::vec3 velocity{0};
  glm::vec4 startColor{1};
  float startSize = 1;
  float age = 0;
  float lifetime = 1;
};

// Camera-facing billboards simulated on the CPU each frame: bursts, emission over time and
// over distance moved (trails), looping cycles, gravity, colour and size over life.
class ParticleSystem : public Cloneable<ParticleSystem> {
 public:
  // Settings.
  float duration = 5;  // seconds per cycle
  bool loop = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5, 5};
  FloatRange startSpeed{5, 5};
  FloatRange startSize{1, 1};
  ColorRange startColor;
  float gravityModifier = 0;  // times (0, -9.81, 0)
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int maxParticles = 1000;
  float rateOverTime = 10;      // particles per second
  float rateOverDistance = 0;   // particles per world unit moved
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1;
  float shapeAngle = 25;        // cone half-angle in degrees, opening along local +z
  glm::vec3 shapeBox{1};
  LifeGradient colorOverLifetime;
  LifeCurve sizeOverLifetime;
  std::shared_ptr<Material> material;  // none: soft round dots, blended additively on top
  uint32_t randomSeed = 0;             // 0: a different sequence for each system

  void Play();
  void Stop();   // stops emitting; living particles finish their lives
  void Clear();  // removes every particle
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return time_; }

  // The look of a particle now, and its position in world space.
  glm::vec4 ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  glm::vec3 WorldPosition(const Particle& p) const;

  // Advances the simulation; Update calls it with the frame's time.
  void Simulate(float seconds);

  static const std::vector<ParticleSystem*>& all();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void emitAt(const glm::vec3& origin, int count);
  void spawn(const glm::vec3& originWorld);
  float uniform(float a, float b);
  void seedOnce();

  std::vector<Particle> particles_;
  std::mt19937 random_;
  bool seeded_ = false;
  bool playing_ = false;
  float time_ = 0;
  float rateAccumulator_ = 0;
  float distanceAccumulator_ = 0;
  glm::vec3 lastPosition_{0};
  bool hasLastPosition_ = false;
};
