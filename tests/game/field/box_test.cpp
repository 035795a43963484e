// The collection box on the real field: insertion order, matches, the end of a level and the
// two props that work through the box.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "game/core/FieldEvents.h"
#include "game/data/ItemData.h"
#include "game/field/FieldLayers.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "tests/game/field/FieldFixture.h"

namespace {

// Fixture for driving the box through real clicks. Each test lays loose objects on the field,
// sends some of them with CheckClickItem and lets simulated time pass, since the re-lay, the match
// and the finish each come later than the click.
class BoxTest : public FieldTest {
 protected:
  // The box and field pointers are fetched only after BuildField, so that they belong to the field
  // this test plays on. Eight kinds are one more than the seven slots, enough to fill the box
  // without a repeat and still have a new kind to refuse.
  void SetUp() override {
    FieldTest::SetUp();
    BuildField(true);
    StartPlay();
    box = ItemContainer::Instance();
    field = ItemManager::Instance();
    kinds = Kinds(8);
  }
  // A loose object on the field, spread out so that none lies on another.
  ItemBase* Loose(int kind) {
    // Six objects to a row, one unit apart, with rows two units apart in z. The eighth object
    // (placed = 7) lands at x = -2.5 + 1 = -1.5 and z = 1.5 + 2 = 3.5.
    glm::vec3 p{-2.5f + float(placed % 6), 0.6f, 1.5f + 2.f * float(placed / 6)};
    ++placed;
    return Put(kinds[size_t(kind)], p);
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on with
  // the failure recorded.
  void Send(ItemBase* item) { ASSERT_TRUE(box->CheckClickItem(item)); }
  std::vector<std::string> Ids(std::initializer_list<int> list) {
    std::vector<std::string> ids;
    for (int k : list) ids.push_back(kinds[size_t(k)]);
    return ids;
  }

  ItemContainer* box = nullptr;
  ItemManager* field = nullptr;
  std::vector<std::string> kinds;
  int placed = 0;
};

TEST_F(BoxTest, SlotsAreFiveSixthsApartAcrossFiveUnits) {
  ASSERT_EQ(box->pointList.size(), 7u);
  float x0 = box->transform().position().x;
  EXPECT_NEAR(box->pointList.front().x, x0 - 2.5f, 1e-4f);
  EXPECT_NEAR(box->pointList.back().x, x0 + 2.5f, 1e-4f);
  for (size_t i = 1; i < 7; ++i) {
    EXPECT_NEAR(box->pointList[i].x - box->pointList[i - 1].x, 5.f / 6.f, 1e-4f);
    EXPECT_FLOAT_EQ(box->pointList[i].z, box->transform().position().z);
  }
}

TEST_F(BoxTest, KindsStayTogetherAndThreeOfAKindVanish) {
  enum { A, B, C };
  std::vector<int> matchedKinds;
  // The handler writes to a local vector by reference, so it has to be removed under the same key,
  // `this`, before the test returns.
  FieldEvents::KindMatched.Add([&](int kind) { matchedKinds.push_back(kind); }, this);
  ItemBase* b[3] = {Loose(B), Loose(B), Loose(B)};
  ItemBase* c2 = Loose(C);
  Loose(A);  // keeps the field from being cleared
  Send(Loose(A));
  Send(b[0]);
  Send(Loose(C));
  RunSeconds(0.5f);
  // By now the box holds A B C. The second B goes in beside the first and pushes C one slot right,
  // instead of joining the end.
  Send(b[1]);
  EXPECT_EQ(BoxKinds(), Ids({A, B, B, C}));  // inserted in the frame it was accepted
  Send(c2);
  EXPECT_EQ(BoxKinds(), Ids({A, B, B, C, C}));
  RunSeconds(0.5f);
  Send(b[2]);
  EXPECT_EQ(BoxKinds(), Ids({A, B, B, B, C, C}));

  RunSeconds(0.25f);
  EXPECT_EQ(BoxKinds(), Ids({A, B, B, B, C, C}));  // the match is checked after the re-lay
  RunSeconds(0.1f);
  EXPECT_EQ(BoxKinds(), Ids({A, C, C}));
  // With A in slot 0 the three Bs fill slots 1 to 3, so their middle one is at index 2. GetPos
  // adds the kind's own offset from the slot point.
  glm::vec3 middle = box->pointList[2] + b[1]->CurData->GetPos();
  RunSeconds(0.1f);
  for (ItemBase* gone : b) EXPECT_LT(glm::distance(gone->transform().position(), middle), 0.3f) << "fly to the middle one";
  RunSeconds(1.f);
  for (ItemBase* gone : b) EXPECT_FALSE(gone->gameObject().activeSelf());
  // The survivors A C C must close the gap and come to rest in slots 0 to 2.
  for (size_t i = 0; i < 3; ++i) {
    ItemBase* item = box->CurItemList[i];
    EXPECT_LT(glm::distance(item->transform().position(), box->pointList[i] + item->CurData->GetPos()), 0.01f) << i;
  }
  EXPECT_TRUE(finishes.empty());
  EXPECT_EQ(matchedKinds, std::vector<int>{b[0]->CurData->mType}) << "one match of B's kind for the missions";
  FieldEvents::KindMatched.RemoveAll(this);
}

TEST_F(BoxTest, EveryTripleTheBonusTimeChoosesCountsAsMatched) {
  enum { A, B, C };
  std::vector<int> matchedKinds;
  FieldEvents::KindMatched.Add([&](int kind) { matchedKinds.push_back(kind); }, this);
  for (int kind : {A, A, A, B, B, B, C, C, C}) Loose(kind);
  Send(field->EnableList.front());
  // Nine objects exist in all and one is already in the box, so a result of nine has to count that
  // one too.
  std::vector<ItemBase*> chosen = box->GetBonusTimesList(false, false);
  EXPECT_EQ(chosen.size(), 9u);
  EXPECT_EQ(matchedKinds.size(), 3u) << "three triples, each counted once";
  FieldEvents::KindMatched.RemoveAll(this);
}

TEST_F(BoxTest, AFullBoxWithoutThreeOfAKindLosesOnce) {
  Loose(0);
  // Kinds 0 to 6 fill the seven slots with no two alike, so no match can free one before the box
  // is judged full.
  for (int k = 0; k < 7; ++k) Send(Loose(k));
  EXPECT_FALSE(box->CheckClickItem(Loose(7))) << "no eighth slot";
  RunSeconds(2.f);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_FALSE(finishes[0].win);
  EXPECT_TRUE(finishes[0].full);
  // This guards the index below: with `at` at 0, subtracting one would wrap round to a huge
  // size_t. The event just before the finish must be the pause.
  ASSERT_GE(finishes[0].at, 1);
  EXPECT_EQ(events[size_t(finishes[0].at) - 1], "pause");
}

TEST_F(BoxTest, AFullBoxWithAPendingTripleIsNotLost) {
  Loose(0);
  // Five different kinds and then two more of kind 0 make seven. The box is full for a moment, but
  // the triple leaves 7 - 3 = 4, so the loss must not be decided before the match is.
  for (int k = 0; k < 5; ++k) Send(Loose(k));
  RunSeconds(0.5f);
  Send(Loose(0));
  Send(Loose(0));  // seven objects, the last completes A A A
  RunSeconds(2.f);
  EXPECT_TRUE(finishes.empty());
  EXPECT_EQ(box->CurItemList.size(), 4u);
}

TEST_F(BoxTest, TheLastMatchWinsOneSecondLater) {
  ItemBase* a[3] = {Loose(0), Loose(0), Loose(0)};
  Send(a[0]);
  Send(a[1]);
  RunSeconds(0.5f);
  Send(a[2]);
  // These steps add up to 0.9 s, by which time the box is empty and the pause is sent. The win is
  // still absent at 1.8 s and present at 2.0 s, which places it about a second after the pause.
  RunSeconds(0.3f + 0.35f + 0.2f + 0.05f);
  EXPECT_TRUE(box->CurItemList.empty());
  ASSERT_EQ(events.back(), "pause");
  EXPECT_TRUE(finishes.empty());
  RunSeconds(0.9f);
  EXPECT_TRUE(finishes.empty());
  RunSeconds(0.2f);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_TRUE(finishes[0].win);
  EXPECT_FALSE(finishes[0].full);
}

TEST_F(BoxTest, TakeBackReturnsTheRightmostObjectToTheField) {
  EXPECT_FALSE(box->TakeBack()) << "empty box";
  Loose(3);
  ItemBase* sent[3] = {Loose(0), Loose(1), Loose(2)};
  for (ItemBase* item : sent) Send(item);
  RunSeconds(0.5f);
  ASSERT_TRUE(box->TakeBack());
  EXPECT_EQ(BoxKinds(), Ids({0, 1}));
  RunSeconds(1.5f);
  EXPECT_EQ(sent[2]->gameObject().layer(), FieldLayers::Item);
  EXPECT_EQ(box->IsContainItem(sent[2]), -1);
  // The object that was never sent and the one taken back make two; the two still in the box are
  // not counted.
  EXPECT_EQ(field->GetItemNums(), 2);
  EXPECT_GT(sent[2]->transform().position().z, box->transform().position().z + 2) << "back on the field";
}

// Counts how often Tips calls back, which the tests expect once for each object it flies. The
// callback keeps a pointer to this struct, so the struct must outlive the flights.
struct TipsCount {
  int calls = 0;
  GameDefine::OnDelegateIntEvent Back() {
    return [this](int) { ++calls; };
  }
};

TEST_F(BoxTest, TipsCompletesThePairWhenOneSlotIsFree) {
  // The third object of kind 0 stays loose. The box then holds 0 0 1 2 3 4, and only this object
  // can complete a triple in the last free slot.
  ItemBase* third = Loose(0);
  Send(Loose(0));
  Send(Loose(0));
  for (int k = 1; k <= 4; ++k) Send(Loose(k));
  RunSeconds(0.5f);
  ASSERT_EQ(box->CurItemList.size(), 6u);
  TipsCount count;
  ASSERT_TRUE(box->Tips(count.Back()));
  RunSeconds(2.f);
  EXPECT_FALSE(third->gameObject().activeSelf());
  EXPECT_EQ(box->CurItemList.size(), 4u);
  EXPECT_EQ(count.calls, 1);
  EXPECT_TRUE(finishes.empty());
}

TEST_F(BoxTest, TipsRefusesWithoutAPairWhenOneSlotIsFree) {
  // Every kind in the box has a loose twin, so objects are there to fetch. The refusal comes from
  // the single free slot, since no fetched object could make three.
  for (int k = 0; k < 6; ++k) {
    Loose(k);
    Send(Loose(k));
  }
  RunSeconds(0.5f);
  EXPECT_FALSE(box->Tips(nullptr));
  RunSeconds(1.f);
  EXPECT_EQ(box->CurItemList.size(), 6u);
}

TEST_F(BoxTest, TipsOnAnEmptyBoxFliesTheHighestObjectsKind) {
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 3; ++c) Loose(k);
  // The objects were laid three to a kind, so indices 3 to 5 are kind 1.
  ItemBase* top = field->EnableList[4];  // kind 1
  RunSeconds(1.f);                       // let the pile settle
  // Lifted after the settling and with no step before Tips, so that gravity cannot bring it down
  // before the highest object is looked for.
  top->transform().SetPosition({0, 3, 3});
  TipsCount count;
  ASSERT_TRUE(box->Tips(count.Back()));
  RunSeconds(2.5f);
  for (ItemBase* item : field->EnableList) EXPECT_NE(item->CurData, top->CurData);
  EXPECT_EQ(field->EnableList.size(), 6u);
  EXPECT_EQ(count.calls, 3);
  EXPECT_TRUE(box->CurItemList.empty());
}

}  // namespace

namespace {

// Whether a hint can help, by the box's contents: two or more free slots always, one free slot
// only beside a pair, a full box never.
TEST_F(BoxTest, TipsAreOfferedByTheFreeSlotsAndThePairs) {
  struct Case {
    std::vector<int> box;  // kinds sent, in order
    bool canTips;
  };
  const Case cases[] = {
      {{}, true},
      {{0, 1, 2, 3, 4}, true},           // exactly two free: no pair needed
      {{0, 0, 1, 2, 3}, true},
      {{0, 1, 2, 3, 4, 5}, false},       // one free, no pair
      {{0, 0, 1, 2, 3, 4}, true},        // one free, a pair at the left
      {{1, 2, 3, 4, 0, 0}, true},        // one free, the pair sent last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box.size() << " in the box");
    // All cases share one field, so the previous case's objects are switched off and the list
    // emptied first. The loop walks a copy, so a change to the list while objects are switched off
    // cannot upset it.
    for (ItemBase* item : std::vector<ItemBase*>(box->CurItemList)) item->gameObject().SetActive(false);
    box->CurItemList.clear();
    for (int kind : c.box) Send(Loose(kind));
    RunSeconds(0.5f);
    // No case sends three of a kind, so nothing may vanish while the box settles. A different
    // count would mean CanTips is asked about another box than the one in the table.
    ASSERT_EQ(box->CurItemList.size(), c.box.size());
    EXPECT_EQ(box->CanTips(), c.canTips);
  }
}

}  // namespace
