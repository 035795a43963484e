#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

class Transform;

enum class WrapMode { Once, Loop, PingPong };

// Keyframes of one transform property of the animated object or of a child at a path.
struct TransformCurve {
  enum class Property { Position, Rotation, Scale };  // local values; rotation keys are Euler degrees
  enum class Interpolation { Linear, Step };
  struct Key {
    float time = 0;
    glm::vec3 value{0};
  };
  std::string path;  // "" for the object itself, else names joined by '/'
  Property property = Property::Position;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<Key> keys;  // by rising time

  glm::vec3 Evaluate(float time) const;  // rotation curves give Euler degrees of the slerped key
};

// A named point in a clip at which the player calls the handler of that name.
struct AnimationEvent {
  float time = 0;
  std::string function;
};

// A named animation: curves, events, a length and the way it wraps by default.
struct AnimationClip {
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<TransformCurve> curves;
  std::vector<AnimationEvent> events;  // by rising time

  // Poses the object (and its children on the curves' paths) as at the given time.
  void Sample(Transform& root, float time) const;
};
