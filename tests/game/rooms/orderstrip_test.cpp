/*
 * Checks the three steps of an order strip on a fake box: Grow copies the scene's box until the
 * row is long enough, Deal hands out orders and hides the leftover boxes, and PassFilled and
 * Progress then read how far the boxes are filled. The steps build on each other, so the later
 * tests grow the row before they deal or read. The boxes are counted down from the highest used
 * index towards 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/rooms/OrderStrip.h"
#include "tests/support/TestWorld.h"

namespace {

// An order box that remembers what it was told.
class FakeBox : public Component {
 public:
  std::string needId;
  int needNum = 0, emptied = 0, CurNum = 0;
  bool IsShow = false;
  void InitInfo(const std::string& id, int num) {
    needId = id;
    needNum = num;
    CurNum = 0;
    IsShow = true;
  }
  void initNull() {
    ++emptied;
    IsShow = false;
  }
  // The second condition keeps a box that never got an order, with 0 of 0, from counting as
  // filled.
  bool IsFill() const { return CurNum >= needNum && needNum > 0; }
};

using Strip = OrderStrip<FakeBox>;

// A strip as the scene holds it: an edge marker and the one box to copy.
class OrderStripTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    strip = MakeStrip(boxes);
  }
  static GameObject* MakeStrip(std::vector<FakeBox*>& into) {
    GameObject* o = GameObject::Create("Strip");
    GameObject::Create("Edge", o);
    into.push_back(GameObject::Create("Box", o)->AddComponent<FakeBox>());
    return o;
  }
  GameObject* strip = nullptr;
  std::vector<FakeBox*> boxes;
};

TEST_F(OrderStripTest, CopiesTheFirstBoxUpToTheCountOnTheSideAsked) {
  struct Case {
    bool copiesFirst;
    int originalSibling;  // where the scene's box ends up among the strip's 5 children
  };
  // With copies placed before it, the box follows the edge marker and three copies, so it has
  // index 4. Otherwise it stays at 1, right behind the marker. In both cases it remains row[0].
  for (Case c : {Case{true, 4}, Case{false, 1}}) {
    std::vector<FakeBox*> row;
    GameObject* parent = MakeStrip(row);
    Strip::Grow(row, 4, c.copiesFirst);
    ASSERT_EQ(row.size(), 4u);
    for (size_t i = 1; i < row.size(); ++i) {
      EXPECT_NE(&row[i]->gameObject(), &row[0]->gameObject()) << "each copy is a box of its own";
      EXPECT_EQ(row[i]->transform().parent(), &parent->transform());
    }
    EXPECT_EQ(row[0]->transform().GetSiblingIndex(), c.originalSibling) << c.copiesFirst;
    Strip::Grow(row, 3, c.copiesFirst);
    EXPECT_EQ(row.size(), 4u) << "a full strip is left as it is";
  }
  std::vector<FakeBox*> none;
  Strip::Grow(none, 4, true);
  EXPECT_TRUE(none.empty()) << "no box to copy: none made";
}

TEST_F(OrderStripTest, EachBoxTakesOneOrderAndTheRestAreHidden) {
  Strip::Grow(boxes, 5, false);
  struct Case {
    std::vector<std::string> ids;
    int last;
  };
  // The cases run on the same five boxes, so the second must show again what the first hid. Seven
  // orders still end at index 4, and no orders give -1.
  for (const Case& c : {Case{{"a", "b", "c"}, 2}, Case{{"a", "b", "c", "d", "e", "f", "g"}, 4}, Case{{}, -1}}) {
    EXPECT_EQ(Strip::Deal(boxes, c.ids), c.last) << c.ids.size() << " orders";
    for (size_t i = 0; i < boxes.size(); ++i) {
      bool used = i < c.ids.size();
      EXPECT_EQ(boxes[i]->gameObject().activeSelf(), used) << i;
      EXPECT_EQ(boxes[i]->IsShow, used) << i;
      if (used) {
        EXPECT_EQ(boxes[i]->needId, c.ids[i]);
        EXPECT_EQ(boxes[i]->needNum, RoomRules::NeedPerBox);
      }
    }
  }
}

TEST_F(OrderStripTest, TheStripReadsItsBoxesFilling) {
  Strip::Grow(boxes, 4, false);
  Strip::Deal(boxes, {"a", "b", "c"});
  // Starts as true so that the check below proves PassFilled writes false when nothing was passed.
  bool passed = true;
  EXPECT_EQ(Strip::PassFilled(boxes, 2, passed), 2);
  EXPECT_FALSE(passed);
  EXPECT_FLOAT_EQ(Strip::Progress(boxes), 0);
  boxes[2]->CurNum = boxes[1]->CurNum = 3;
  EXPECT_EQ(Strip::PassFilled(boxes, 2, passed), 0) << "the filled nearest boxes are passed together";
  EXPECT_TRUE(passed);
  EXPECT_FLOAT_EQ(Strip::Progress(boxes), 200.0f / 3) << "the hidden fourth box does not count";
}

}  // namespace
