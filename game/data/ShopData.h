#pragma once
#include <cstdint>
#include <string>

#include "game/data/FieldTable.h"

// A store entry selling one object kind for coins.
struct ShopData {
  std::string ID;
  std::string ResID;  // the ItemData id sold
  std::string mIcon;
  int32_t mPrice = 0;

  static const FieldTable<ShopData>& Fields();
};
