#pragma once
#include <glm/vec3.hpp>

class Collider;
class GameObject;
class Rigidbody;

// What a ray met. The pointers are valid until objects are next destroyed.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, none when static
  GameObject* gameObject = nullptr;  // the collider's object
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
};
