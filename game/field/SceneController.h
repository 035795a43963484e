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

  void Start() override;
  void LateUpdate() override;
  void ChangeScreen();
  float GetNewWidth() const { return newWidth; }
  void OpenNewCollider();
  std::vector<glm::vec3> GetGeneratePoint();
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
};
