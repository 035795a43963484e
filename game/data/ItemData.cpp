/*
 * Maps the item table's columns to ItemData and turns its stored whole hundredths into positions,
 * angles and scales. The vector getters share one parser that fills a cache in the record on first
 * use, while the scales are computed on every call.
 */
#include "game/data/ItemData.h"

#include "game/core/Links.h"

namespace {

// Three "#"-joined hundredths, parsed once; missing parts read as 0.
glm::vec3 Hundredths(const std::string& text, std::optional<std::vector<int>>& cache, const char* column) {
  // Once the cache is filled, later changes to the text are not seen; an empty result is cached as
  // well. "150#20" gives (1.5, 0.2, 0).
  if (!cache) cache = TextParse::ParseIntList(text, column);
  const std::vector<int>& v = *cache;
  auto at = [&](size_t i) { return i < v.size() ? float(v[i]) / 100.f : 0.f; };
  return {at(0), at(1), at(2)};
}

}  // namespace

const FieldTable<ItemData>& ItemData::Fields() {
  static const FieldTable<ItemData> fields{
      {"ID", &ItemData::ID},
      {"ResName", &ItemData::ResName},
      {"mIcon", &ItemData::mIcon},
      {"RotStr", &ItemData::RotStr},
      {"PosStr", &ItemData::PosStr},
      {"ScaleRatio", &ItemData::ScaleRatio},
      {"mType", &ItemData::mType},
      {"mColor", &ItemData::mColor},
      {"mSize", &ItemData::mSize},
      {"mMinLevel", &ItemData::mMinLevel},
      {"mMaxLevel", &ItemData::mMaxLevel},
      {"mItemPackage", &ItemData::mItemPackage},
      {"mThemeID", &ItemData::mThemeID},
      {"ShopID", &ItemData::ShopID},
      {"mSameID", &ItemData::mSameID},
      {"UIPosStr", &ItemData::UIPosStr},
      {"UIRotStr", &ItemData::UIRotStr},
      {"UIScaleRatio", &ItemData::UIScaleRatio},
  };
  return fields;
}

glm::vec3 ItemData::GetPos() { return Hundredths(PosStr, Pos, "ItemData.PosStr"); }
glm::vec3 ItemData::GetRot() { return Hundredths(RotStr, Rot, "ItemData.RotStr"); }

float ItemData::GetScale() const {
  float scale = float(ScaleRatio) / 100.f;
  return Links::IsClickEnterFlag() ? scale * 1.1f : scale;
}

float ItemData::GetSelectScale() const {
  // Works from the raw ratio, so the 1.1 of GetScale is not multiplied in. Ratio 80 with mSize 2
  // gives 0.96 under the flag and 1.2 without it.
  float f = Links::IsClickEnterFlag() ? (mSize == 1 ? 1.3f : 1.2f) : (mSize < 3 ? 1.5f : 1.3f);
  return float(ScaleRatio) / 100.f * f;
}

glm::vec3 ItemData::GetUIPos() { return Hundredths(UIPosStr, UIPos, "ItemData.UIPosStr"); }
glm::vec3 ItemData::GetUIRot() { return Hundredths(UIRotStr, UIRot, "ItemData.UIRotStr"); }

// A record whose UIScaleRatio cell is empty keeps 0 and so gets full size.
float ItemData::GetUIScale() const { return UIScaleRatio == 0 ? 1.f : float(UIScaleRatio) / 100.f; }
