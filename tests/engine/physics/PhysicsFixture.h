/*
 * Builds the bodies that the physics tests share and runs the loop for them. A collider alone
 * makes a static body, so StaticBox stops there, while Ball adds a Rigidbody and hands it back as
 * the test's handle.
 */
#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

// A world with helpers for the usual bodies: a floor, static boxes and falling balls.
class PhysicsTest : public WorldTest {
 protected:
  static GameObject* StaticBox(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->SetLayer(layer);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  }
  // The box is 1 thick and centred at -0.5, which puts its top at y = 0. A resting body's height
  // is then the distance from its centre to its lowest point.
  static GameObject* Floor(int layer = 0) { return StaticBox("floor", {0, -0.5f, 0}, {40, 1, 40}, layer); }
  static Rigidbody* Ball(const std::string& name, glm::vec3 position, float radius = 0.5f, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->SetLayer(layer);
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    return o->AddComponent<Rigidbody>();
  }
  static float Height(const Rigidbody* rb) { return rb->transform().position().y; }
  void Seconds(float s) { loop.RunSeconds(s); }
};
