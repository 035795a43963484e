#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

// Settings of one particle effect, read from "Effects/<name>.fx" (format: assets/Effects/FORMAT.md).
struct EffectParams {
  enum class Shape { Point, Sphere, Disc, Cone };
  enum class Blend { Alpha, Additive };
  struct Burst {
    float time = 0;
    int count = 0;
  };
  template <class T>
  struct Key {
    float t = 0;
    T value{};
  };

  float duration = 1;
  bool loop = false;
  float rate = 0;
  std::vector<Burst> bursts;
  int maxParticles = 64;
  float lifetimeMin = 1, lifetimeMax = 1;
  Shape shape = Shape::Point;
  float shapeRadius = 0, coneAngle = 0;
  float speedMin = 0, speedMax = 0;
  glm::vec3 gravity{0};
  float drag = 0;
  bool worldSpace = true;
  std::vector<Key<float>> size;      // over life, t ascending
  std::vector<Key<glm::vec4>> color;  // linear RGBA over life, t ascending
  float spinMin = 0, spinMax = 0;
  std::string sprite;
  Blend blend = Blend::Alpha;

  float SizeAt(float t) const;
  glm::vec4 ColorAt(float t) const;
};

namespace EffectFile {

// None (and a logged line naming the file and line) when any line is not understood.
std::optional<EffectParams> Parse(const std::string& text, const std::string& source);
// "FireFx/Fire" -> the parsed "Effects/FireFx/Fire.fx" from the asset folders.
std::optional<EffectParams> Load(const std::string& name);

}  // namespace EffectFile
