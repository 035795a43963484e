#pragma once
#include <vector>

#include "game/core/Singleton.h"

class Collider;

// Fits the play field to the screen: moves the side and top walls for the aspect ratio,
// places the collection box above the banner, and builds the drop grid of the tap style.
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
  void ChangeScreen();
  float GetNewWidth() const { return newWidth; }
  void OpenNewCollider();
  std::vector<glm::vec3> GetGeneratePoint();

  // The drop grid around a centre: (2 hx + 1) columns by 2 hz rows, one unit apart,
  // nearest the centre first (distances within 0.01 count as equal).
  static std::vector<glm::vec3> DropGrid(glm::vec3 mid, glm::vec3 right, glm::vec3 forward, float width, float depth);
};
