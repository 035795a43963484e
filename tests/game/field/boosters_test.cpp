// Boosters before play (the magnet, the clock, the magic wand and their order) and the rescue
// of objects that left the view, on the real field.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FieldEvents.h"
#include "game/core/LevelState.h"
#include "game/flow/GameManager.h"
#include "game/data/LevelData.h"
#include "game/field/BuffMagnet.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/data/DataManager.h"
#include "game/meta/MissionManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/screens/level/UIBonusTime.h"
#include "game/screens/level/UIGamePlay.h"
#include "tests/game/field/FieldFixture.h"

namespace {

// Prepares boosters and a small level on a tap-style field. A test first grants boosters and, if
// it needs the HUD, calls WithScreens; then DropLevel starts the level, and the recorded "start"
// event tells when the boosters are done and play begins.
class BoosterTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    BuildField(true);
    field = ItemManager::Instance();
    flow = GameManager::Instance();
  }
  // Runs a level of six kinds with these booster bits to the end of the drop; returns when.
  float DropLevel(int buffs, int magnetKinds) {
    // The level record, the forced number of kinds and the booster bits must all be set before
    // CreateLevel. Bit 1 is the magnet, 2 the clock and 4 the wand, for the booster indexes 0, 1
    // and 2.
    flow->GetCurLevel(30)->MagnetNum = magnetKinds;
    GameSettingManager::Instance()->TestTypeNum = 6;
    LevelState::Current().mCurBuffState = buffs;
    flow->CreateLevel(30, false);
    // The emptiness check comes first because the list has no element 0 until objects exist.
    EXPECT_TRUE(loop.RunUntil([&] { return !field->EnableList.empty() && field->EnableList[0]->gameObject().activeSelf(); }, 2));
    return Time::time;
  }
  // The HUD and the bonus screen over the field.
  void WithScreens() {
    GameObject* canvas = GameObject::Create("Canvas");
    ui::RectTransform::Of(*canvas);
    canvas->AddComponent<ui::Canvas>();
    hud = UIGamePlay::Create(canvas);
    UIBonusTime::Create(canvas);
    Step();
    hud->ShowUI();
  }
  ItemManager* field = nullptr;
  GameManager* flow = nullptr;
  UIGamePlay* hud = nullptr;
};

TEST_F(BoosterTest, AMagnetOfTwoTakesTwoWholeKindsBeforePlay) {
  // Two magnets are granted and one is used, so the 1 left at the end shows that exactly one was
  // spent.
  PrefsManager::UnlockBuff(0, 2);
  PrefsManager::SetCurLevel(5);
  // Set up before the level exists, so that the booster use and the matches of this level are
  // counted.
  auto* missions = GameObject::Create("Missions")->AddComponent<MissionManager>();
  missions->UnlockMission();
  DropLevel(1, 2);
  ASSERT_TRUE(loop.RunUntil([&] { return !events.empty(); }, 5));
  // Six kinds of three make 18 objects; the magnet takes two kinds, 6 objects, and leaves 12.
  EXPECT_EQ(field->EnableList.size(), 12u);
  // The total alone would also fit broken triples, so each remaining kind is counted too.
  std::map<ItemData*, int> perKind;
  for (ItemBase* item : field->EnableList) ++perKind[item->CurData];
  EXPECT_EQ(perKind.size(), 4u);
  for (auto [kind, n] : perKind) EXPECT_EQ(n, 3);
  // Gives the taken objects time to finish their flight; after that they are inactive children of
  // the field object.
  RunSeconds(1.f);
  for (ItemBase* taken : field->MagnetList) {
    EXPECT_FALSE(taken->gameObject().activeSelf());
    EXPECT_EQ(&taken->transform().parent()->gameObject(), &field->gameObject());
  }
  EXPECT_EQ(field->MagnetList.size(), 6u);
  EXPECT_FALSE(field->CurMagnet->gameObject().activeSelf());
  EXPECT_EQ(PrefsManager::GetBuffNum(0), 1);
  EXPECT_EQ(LevelState::Current().mCurBuffState, 0);

  // For the missions: one booster used, and the magnet's two kinds count as matched.
  missions->SaveMission();
  // Finds the mission of this type that accepts any target. Without one it gives -1, which neither
  // expected count matches.
  auto stored = [](GameDefine::MissionType type) {
    for (MissionData& m : *DataManager::GetMissionDataList())
      if (m.TypeNum == int(type) && m.TargetType == -1) return PrefsManager::GetMissionValue(m.ID);
    return -1;
  };
  EXPECT_EQ(stored(GameDefine::MissionType::UseBuffs), 1);
  // Matches are counted per triple: six objects taken are 2, not 6.
  EXPECT_EQ(stored(GameDefine::MissionType::MatchItem), 2);
}

TEST_F(BoosterTest, ShowingTheMagnetAgainKeepsItsRestingPlace) {
  BuffMagnet* magnet = field->CurMagnet;
  glm::vec3 rest = magnet->transform().position();
  // A single show would not reveal a drift; if the resting place were taken from wherever the last
  // show ended, the second pass would miss it.
  for (int show = 0; show < 2; ++show) {
    magnet->ShowMagnet(0);
    RunSeconds(0.6f);
    EXPECT_LT(glm::distance(magnet->transform().position(), rest), 1e-3f) << show;
    RunSeconds(2.f);
    EXPECT_FALSE(magnet->gameObject().activeSelf());
  }
  EXPECT_EQ(magnet->StartPos, rest);
}

TEST_F(BoosterTest, MagnetThenMagicWandThenPlay) {
  WithScreens();
  // Two triples for the wand, which makes the six explosions expected below.
  flow->GetCurLevel(30)->BonusTimeNum = 2;
  PrefsManager::UnlockBuff(0, 1);
  PrefsManager::UnlockBuff(2, 1);
  int exploded = 0;
  FieldEvents::BombExploded.Add([&](glm::vec3) { ++exploded; }, this);
  float dropped = DropLevel(1 | 4, 1);
  float magnetAt = -1, wandAt = -1, startAt = -1;
  // Steps one frame at a time and notes the first frame in which each stage is seen; -1 means not
  // seen yet. The limit of 12 seconds ends the loop if play never starts.
  while (startAt < 0 && Time::time - dropped < 12) {
    Step();
    if (magnetAt < 0 && field->CurMagnet->gameObject().activeSelf()) magnetAt = Time::time;
    if (wandAt < 0 && UIBonusTime::IsBuff) wandAt = Time::time;
    if (startAt < 0 && !events.empty()) {
      startAt = Time::time;
      EXPECT_FALSE(UIBonusTime::IsBuff) << "play begins only once the wand is done";
    }
  }
  // The handler refers to a local counter, so it is removed before the ASSERTs, which may leave
  // the test early.
  FieldEvents::BombExploded.RemoveAll(this);
  ASSERT_GT(magnetAt, 0);
  ASSERT_GT(wandAt, 0);
  ASSERT_GT(startAt, 0);
  // The stages are sampled once a frame, so the tolerance leaves room for a few frames.
  EXPECT_NEAR(wandAt - magnetAt, 1.8f + 0.3f, 0.05f);
  EXPECT_GT(startAt - wandAt, 3.0f);
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  // Six kinds: the magnet took one, the wand blew up two whole triples and paid a star each.
  EXPECT_EQ(exploded, 6);
  EXPECT_EQ(hud->RealStar, 6);
  // 18 objects less 3 for the magnet and 6 for the wand leave 9.
  EXPECT_EQ(field->EnableList.size(), 9u);
  std::map<ItemData*, int> perKind;
  for (ItemBase* item : field->EnableList) ++perKind[item->CurData];
  for (auto [kind, n] : perKind) EXPECT_EQ(n, 3);
  EXPECT_EQ(PrefsManager::GetBuffNum(0), 0);
  EXPECT_EQ(PrefsManager::GetBuffNum(2), 0);
  EXPECT_EQ(LevelState::Current().mCurBuffState, 0);
}

TEST_F(BoosterTest, TheClockAddsItsSecondsBeforePlay) {
  WithScreens();
  PrefsManager::UnlockBuff(1, 1);
  PrefsManager::SetToolTutorial("Timefreeze");  // the clock shows from the level with time freeze on
  LevelData* level = flow->GetCurLevel(30);
  level->AddTime = 45;
  DropLevel(2, 0);
  ASSERT_TRUE(loop.RunUntil([&] { return !events.empty(); }, 6));
  RunSeconds(1.2f);  // the count-up of the added seconds
  // The clock already runs during the count-up, so slightly less than the full sum remains; the
  // tolerance of 2 covers that.
  EXPECT_NEAR(hud->GetRemainTime(), level->GetLevelTime() + 45, 2);
  EXPECT_EQ(PrefsManager::GetBuffNum(1), 0);
}

class RescueTest : public FieldTest {};

TEST_F(RescueTest, ObjectsOutOfViewAreBackAboveTheDropPointWithinFiveSeconds) {
  BuildField(true);
  StartPlay();
  ItemManager* field = ItemManager::Instance();
  float boxZ = ItemContainer::Instance()->transform().position().z;
  std::vector<std::string> kinds = Kinds(5);
  // One place for each way out of view: left, right, far back, in front beyond the box, and below
  // the floor.
  const glm::vec3 places[] = {{-20, 1, 0}, {20, 1, 0}, {0, 1, 40}, {0, 0.5f, boxZ - 1.5f}, {0, -10, 0}};
  std::vector<ItemBase*> lost;
  for (size_t i = 0; i < 5; ++i) {
    lost.push_back(Put(kinds[i], places[i]));
    lost.back()->SetMatchSelect();  // held in place until rescued
  }
  // A control object in plain view, which must never be brought to the drop point.
  ItemBase* stays = Put(kinds[0], {0, 0.5f, 2});
  glm::vec3 drop = field->GeneratePoint->position();
  std::vector<bool> rescued(5, false);
  // Checked every frame and remembered, since a rescued object may move on from the drop point
  // before the loop ends. The extra 0.05 seconds allow for a few frames past the five seconds.
  for (float t = 0; t < 5.05f; t += loop.frameSeconds()) {
    Step();
    for (size_t i = 0; i < 5; ++i)
      if (glm::distance(lost[i]->transform().position(), drop) <= 1.001f) rescued[i] = true;
    EXPECT_GT(glm::distance(stays->transform().position(), drop), 1.5f);
  }
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(rescued[i]) << "object " << i;
}

}  // namespace
