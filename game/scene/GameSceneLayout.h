#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

// Where the play field's pieces stand and how they look, for the reference 720 x 1280 screen:
// the camera looking down the field, the floor and walls, the box line, the drop point, the
// ball, the magnet and the tutorial places. The field fitting moves walls and box from here.
struct GameSceneLayout {
  float cameraPitch = 55;        // degrees down from the horizon
  float cameraOrthoSize = 6;     // the reference half-height of the fitting rules
  glm::vec3 viewCentre{0, 0, 0.7f};  // the floor point at the middle of the screen
  float cameraDistance = 30;
  glm::vec4 backgroundColor{0.47f, 0.72f, 0.93f, 1};
  glm::vec3 lightEuler{55, 25, 0};

  // Inner faces of the side walls on the reference screen: their outer faces stand on the
  // edges of the view (half-width 3.375), so a wall is seen whole at every aspect.
  float fieldHalfWidth = 2.875f;
  float fieldNear = -7.6f;        // inner face of the near wall (below the box)
  float fieldFar = 5.6f;          // inner face of the far wall, below the HUD's top bar
  float nearWallGap = 1.1f;       // from the box's centre line to the near wall's inner face
  float wallHeight = 1.4f;
  float wallThickness = 0.5f;
  // The side and far walls stop bodies this high, above the wall seen: a body tossed by the
  // drop or a shake falls back onto the floor instead of coming to rest on a wall's top.
  float wallColliderHeight = 12;
  // The floor and the near and far walls reach past the side walls of the widest window.
  float floorWidth = 48;
  glm::vec4 floorColor{0.98f, 0.91f, 0.80f, 1};
  glm::vec4 wallColor{0.56f, 0.78f, 0.95f, 1};
  glm::vec4 outlineColor{0.25f, 0.85f, 1.0f, 1};

  glm::vec3 boxPosition{0, 0.2f, -4.7f};  // moved along z by the fitting
  glm::vec3 generatePointLocal{0, 4, 5.5f};  // the drop point, under the field manager
  glm::vec3 ballLocal{0, 5, 17};
  glm::vec3 magnetPosition{0, 2.5f, 0.8f};
  glm::vec3 topPoint{0, 0, 5.1f};

  // The places of level 1's objects under the field manager, which stands on the box line:
  // four rows from the far one to the near one, whose objects stand clear of the box and its wall.
  std::vector<glm::vec3> tutorialPoints = {
      {-1.6f, 0.4f, 6.3f}, {0, 0.4f, 6.3f}, {1.6f, 0.4f, 6.3f}, {-1.6f, 0.4f, 4.9f},
      {0, 0.4f, 4.9f},     {1.6f, 0.4f, 4.9f}, {-1.6f, 0.4f, 3.5f}, {0, 0.4f, 3.5f},
      {1.6f, 0.4f, 3.5f},  {-1.6f, 0.4f, 2.1f}, {0, 0.4f, 2.1f},  {1.6f, 0.4f, 2.1f}};
};

const GameSceneLayout& GameLayout();
