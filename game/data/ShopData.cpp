#include "game/data/ShopData.h"

const FieldTable<ShopData>& ShopData::Fields() {
  static const FieldTable<ShopData> fields{
      {"ID", &ShopData::ID},
      {"ResID", &ShopData::ResID},
      {"mIcon", &ShopData::mIcon},
      {"mPrice", &ShopData::mPrice},
  };
  return fields;
}
