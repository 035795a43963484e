#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

// What a level in play hands to the snapshot: the level and recipe from the game flow, the
// HUD's countdown, stars and matches, the field manager's live objects and the box's objects.
struct RunningLevel {
  struct Object {
    std::string kindId;  // ItemData.ID
    glm::vec3 localPosition{0};
    glm::vec3 localEulerAngles{0};  // degrees
    bool heldByBox = false;
  };

  int32_t levelId = 0;
  std::string levelDataId;
  int32_t remainTime = 0;
  int32_t curStar = 0;
  int32_t curMatchNum = 0;
  std::vector<Object> liveObjects;  // the field manager's list, in its order
  std::vector<Object> boxObjects;   // the box's held objects, in slot order
};
