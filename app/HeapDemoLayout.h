#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

// Shapes the demo heap is made of, built by code until real models arrive.
enum class DemoShape { Cube, Ball, Can, Cone, Capsule, Donut, Bar, Coin, Dome };

struct DemoKind {
  DemoShape shape;
  glm::vec4 color;
  float size;  // rough diameter in world units
};

// Where things are and what they look like in the heap demo: the field, its camera and light,
// the collection box, and the object kinds.
struct HeapDemoLayout {
  glm::vec2 fieldSize{7, 14};  // x × z of the floor inside the walls
  float wallHeight = 1.2f;
  float wallThickness = 0.5f;
  glm::vec4 floorColor{0.98f, 0.90f, 0.78f, 1};
  glm::vec4 wallColor{0.56f, 0.78f, 0.95f, 1};
  glm::vec4 backgroundColor{0.47f, 0.72f, 0.93f, 1};
  glm::vec4 backdropNear{0.42f, 0.66f, 0.95f, 1};  // a gradient on the ground below the field
  glm::vec4 backdropFar{0.66f, 0.86f, 0.98f, 1};
  glm::vec4 outlineColor{0.18f, 0.14f, 0.26f, 0.75f};

  float cameraPitch = 56;      // degrees down from the horizon
  float cameraOrthoSize = 9.0f;
  float cameraDistance = 30;
  glm::vec3 cameraTarget{0, 0, -1.1f};
  glm::vec3 lightEuler{55, 25, 0};

  glm::vec3 boxPosition{0, 0.3f, -9.2f};  // the 7-slot collection box at the near edge
  glm::vec4 boxColor{1, 1, 1, 1};
  glm::vec4 slotColor{0.83f, 0.88f, 0.97f, 1};

  glm::vec3 liftedPosition{0.9f, 3.6f, -5.0f};  // an object the player holds up, outlined
  float liftedScale = 1.4f;
  float outlineWidth = 5;                        // pixels
  glm::vec4 liftedOutlineColor{1, 1, 1, 1};
  glm::vec3 sparklePosition{1.96f, 0.9f, -9.2f}; // stars where three of a kind just left the box

  int objectCount = 300;
  float dropHeight = 0.4f;  // objects start this much above their spot in the heap, and fall
  std::vector<DemoKind> kinds;
};

const HeapDemoLayout& HeapLayout();
