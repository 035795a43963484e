// The kind icons as the build packed them: every icon the game tables name is there and shows
// a picture, and no two kinds share one.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "tests/tools/uiart/BuiltAtlas.h"

namespace {

// The values of one column of a game table ("*" rows under a "*,ID,..." key line).
std::vector<std::string> TableColumn(const std::string& file, const std::string& column) {
  // A missing file fails the expectation and then gives an empty list, because the loop tests text
  // before using it.
  auto text = Files::ReadText(std::string(TRIO_SOURCE_ASSETS) + "/Data/" + file);
  EXPECT_TRUE(text) << file;
  std::vector<std::string> values;
  int index = -1;
  size_t start = 0;
  while (text && start < text->size()) {
    size_t end = text->find('\n', start);
    std::string line = text->substr(start, end - start);
    // A last line without a newline has no end position; the start then jumps to the end of the
    // text, which stops the loop.
    start = end == std::string::npos ? text->size() : end + 1;
    if (line.rfind("*,", 0) != 0) continue;
    std::vector<std::string> cells;
    // The bound is inclusive so that a trailing comma still yields an empty last cell: "*,7," has
    // length 4 and splits into "*", "7" and "". Quotes get no special treatment.
    for (size_t a = 0, b; a <= line.size(); a = b + 1) {
      b = std::min(line.find(',', a), line.size());
      cells.push_back(line.substr(a, b - a));
    }
    // The first row starting with "*," is taken as the key line; index stays -1 until the column
    // is found there.
    if (index < 0) {
      for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == column) index = int(i);
      EXPECT_GE(index, 0) << column << " in " << file;
      if (index < 0) break;
    } else if (size_t(index) < cells.size()) {
      // Rows too short to reach the column are skipped, so the result can have fewer entries than
      // the table has rows.
      values.push_back(cells[size_t(index)]);
    }
  }
  return values;
}

// Share of the rectangle's pixels that are mostly opaque.
float Covered(const Image& picture, const AtlasRect& r) {
  int covered = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) covered += picture.at(x, y)[3] > 127;
  return float(covered) / float(r.w * r.h);
}

std::vector<uint8_t> Pixels(const Image& picture, const AtlasRect& r) {
  std::vector<uint8_t> out;
  // The second pointer is one past the row's last pixel, so each row adds w * 4 bytes. A 128 by
  // 128 icon gives 65536 bytes. The width itself isn't stored, so equal bytes mean equal pictures
  // only between rectangles of the same shape.
  for (int y = r.y; y < r.y + r.h; ++y) out.insert(out.end(), picture.at(r.x, y), picture.at(r.x + r.w, y));
  return out;
}

void ExpectShown(const BuiltAtlas& atlas, const std::string& atlasName, const std::string& icon) {
  auto it = atlas.byName.find(icon);
  // A fatal assertion leaves only this helper, so the caller's loop goes on to the next icon.
  ASSERT_NE(it, atlas.byName.end()) << icon << " is not in " << atlasName;
  EXPECT_EQ(it->second.w, 128) << icon;
  EXPECT_EQ(it->second.h, 128) << icon;
  EXPECT_EQ(MaxAlpha(atlas.picture, it->second), 255) << icon;
  // At 128 by 128 this asks for at least 1311 mostly opaque pixels out of 16384.
  EXPECT_GT(Covered(atlas.picture, it->second), 0.08f) << icon << " is nearly blank";
}

}  // namespace

TEST(KindIcons, EveryKindIconIsPackedWithAPicture) {
  auto items = LoadBuiltAtlas("Atlas/Items");
  ASSERT_TRUE(items);
  std::vector<std::string> icons = TableColumn("ItemData.csv", "mIcon");
  ASSERT_FALSE(icons.empty());
  for (const std::string& icon : icons) ExpectShown(*items, "Atlas/Items", icon);
}

TEST(KindIcons, EveryStoreIconIsInTheMainAtlas) {
  auto match = LoadBuiltAtlas("Atlas/Match");
  ASSERT_TRUE(match);
  std::vector<std::string> icons = TableColumn("ShopData.csv", "mIcon");
  ASSERT_FALSE(icons.empty());
  for (const std::string& icon : icons) ExpectShown(*match, "Atlas/Match", icon);
}

TEST(KindIcons, NoTwoKindsShareAPicture) {
  auto items = LoadBuiltAtlas("Atlas/Items");
  ASSERT_TRUE(items);
  // The full pixel content is the key, so a second identical picture fails to insert and finds the
  // name of the earlier one. This covers each rectangle in the atlas, not just those the table
  // names.
  std::map<std::vector<uint8_t>, std::string> seen;
  for (const AtlasRect& r : items->rects) {
    auto [it, fresh] = seen.emplace(Pixels(items->picture, r), r.name);
    EXPECT_TRUE(fresh) << r.name << " looks exactly like " << it->second;
  }
}

// Follows each ShopData row from its ResID to the ItemData row with that ID, and from there to the
// kind's icon in the items atlas. The row's own icon in the main atlas must match it byte for
// byte.
TEST(KindIcons, StoreIconsShowTheKindTheyName) {
  auto items = LoadBuiltAtlas("Atlas/Items");
  auto match = LoadBuiltAtlas("Atlas/Match");
  ASSERT_TRUE(items && match);
  std::map<std::string, std::string> kindIcon;
  std::vector<std::string> ids = TableColumn("ItemData.csv", "ID"), kindIcons = TableColumn("ItemData.csv", "mIcon");
  // The two columns are paired by position, which holds as long as both came from the same rows.
  for (size_t i = 0; i < ids.size() && i < kindIcons.size(); ++i) kindIcon[ids[i]] = kindIcons[i];
  std::vector<std::string> sold = TableColumn("ShopData.csv", "ResID"), icons = TableColumn("ShopData.csv", "mIcon");
  ASSERT_EQ(sold.size(), icons.size());
  for (size_t i = 0; i < sold.size(); ++i) {
    auto kind = items->byName.find(kindIcon[sold[i]]);
    auto store = match->byName.find(icons[i]);
    ASSERT_TRUE(kind != items->byName.end() && store != match->byName.end()) << icons[i];
    EXPECT_EQ(Pixels(items->picture, kind->second), Pixels(match->picture, store->second)) << icons[i];
  }
}
