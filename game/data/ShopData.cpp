/*
 * Binds the column names of a store entry to its members, with a range on the price.
 */
#include "game/data/ShopData.h"

#include "game/data/TableRanges.h"

const FieldTable<ShopData>& ShopData::Fields() {
  static const FieldTable<ShopData> fields{
      {"ID", &ShopData::ID},
      {"ResID", &ShopData::ResID},
      {"mIcon", &ShopData::mIcon},
      {"mPrice", &ShopData::mPrice, TableRanges::Amount},
  };
  return fields;
}
