#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "game/core/Singleton.h"

class Collider;

// Fits the play field to the screen: moves the side and top walls for the aspect ratio,
// places the collection box above the banner, and builds the drop grid of the tap style.
// Every frame it keeps the outline's lines between walls and floor inside the field.
class SceneController : public SingletonComponent<SceneController> {
 public:
  // The floor between the inner faces of the four walls, in world x and z.
  struct FieldArea {
    float minX = -3, maxX = 3, minZ = -3, maxZ = 5;
    bool Contains(glm::vec3 p, float margin = 0) const {
      return p.x >= minX + margin && p.x <= maxX - margin && p.z >= minZ + margin && p.z <= maxZ - margin;
    }
    // The point moved along x and z until it is at least `margin` inside the walls.
    glm::vec3 Clamp(glm::vec3 p, float margin) const;
  };

  Transform* LeftBorder = nullptr;
  Transform* RightBorder = nullptr;
  Transform* TopBorder = nullptr;
  Transform* BottomBorder = nullptr;
  glm::vec3 LeftBorderPos{0}, RightBorderPos{0}, TopBorderPos{0}, BottomBorderPos{0};
  float DefaultSize = 6;
  float DefaultScreenW = 720;
  float DefaultScreenH = 1280;
  float newWidth = 3.375f;
  Transform* TopPoint = nullptr;
  Collider* OldTopCol = nullptr;
  Collider* NewTopCol = nullptr;
  glm::vec3 GenerateMidPoint{0};

  // How far from a wall's inner face a dropped object starts, so that it falls onto the floor
  // and not onto the wall: its random offset and half the size of a large object.
  static constexpr float DropMargin = 0.8f;

  void Start() override;
  void LateUpdate() override;
  void ChangeScreen();
  float GetNewWidth() const { return newWidth; }
  void OpenNewCollider();
  std::vector<glm::vec3> GetGeneratePoint();
  // Where the walls stand now; without walls, the width of the view and a default depth.
  FieldArea GetFieldArea() const;
  // Where the lines between floor and walls belong: the floor (up to kFloorLineHeight above its
  // top) between the side walls, from the near wall to the far wall. A missing wall leaves its
  // side open.
  struct Box {
    glm::vec3 min, max;
  };
  static constexpr float kFloorLineHeight = 0.1f;
  Box FieldLineBox() const;

  // The drop grid around a centre: (2 hx + 1) columns by 2 hz rows, one unit apart,
  // nearest the centre first (distances within 0.01 count as equal).
  static std::vector<glm::vec3> DropGrid(glm::vec3 mid, glm::vec3 right, glm::vec3 forward, float width, float depth);
  // The points at least DropMargin inside the walls, in their order.
  static std::vector<glm::vec3> InsideField(const std::vector<glm::vec3>& points, const FieldArea& area);
};
