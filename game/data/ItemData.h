#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/data/FieldTable.h"

// One kind of play object.
struct ItemData {
  std::string ID;
  std::string ResName;  // template "Prefabs/Items/" + ResName
  std::string mIcon;
  std::string RotStr;  // pose in a box slot: three "#"-joined hundredths
  std::optional<std::vector<int>> Rot;
  std::string PosStr;
  std::optional<std::vector<int>> Pos;
  int32_t ScaleRatio = 0;  // hundredths
  int32_t mType = 0;       // kind class, a mission target
  int32_t mColor = 0;      // colour group
  int32_t mSize = 0;       // size class, 1 the smallest
  int32_t mMinLevel = -1;
  int32_t mMaxLevel = -1;
  int32_t mItemPackage = -1;
  std::string mThemeID;
  std::string ShopID;
  std::string mSameID;  // look-alike group
  std::string UIPosStr;  // pose in the theme showcase
  std::optional<std::vector<int>> UIPos;
  std::string UIRotStr;
  std::optional<std::vector<int>> UIRot;
  int32_t UIScaleRatio = 0;  // 0 stands for 1

  static const FieldTable<ItemData>& Fields();

  glm::vec3 GetPos();
  glm::vec3 GetRot();  // Euler angles in degrees
  float GetScale() const;
  float GetSelectScale() const;
  glm::vec3 GetUIPos();
  glm::vec3 GetUIRot();
  float GetUIScale() const;
};
