// Boosters before play (the magnet and the booster order) and the rescue of objects that left
// the view, on the real field.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <map>

#include "engine/core/Time.h"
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
#include "tests/game/field/FieldFixture.h"

namespace {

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
    flow->GetCurLevel(30)->MagnetNum = magnetKinds;
    GameSettingManager::Instance()->TestTypeNum = 6;
    LevelState::Current().mCurBuffState = buffs;
    flow->CreateLevel(30, false);
    EXPECT_TRUE(loop.RunUntil([&] { return !field->EnableList.empty() && field->EnableList[0]->gameObject().activeSelf(); }, 2));
    return Time::time;
  }
  ItemManager* field = nullptr;
  GameManager* flow = nullptr;
};

TEST_F(BoosterTest, AMagnetOfTwoTakesTwoWholeKindsBeforePlay) {
  PrefsManager::UnlockBuff(0, 2);
  PrefsManager::SetCurLevel(5);
  auto* missions = GameObject::Create("Missions")->AddComponent<MissionManager>();
  missions->UnlockMission();
  DropLevel(1, 2);
  ASSERT_TRUE(loop.RunUntil([&] { return !events.empty(); }, 5));
  EXPECT_EQ(field->EnableList.size(), 12u);
  std::map<ItemData*, int> perKind;
  for (ItemBase* item : field->EnableList) ++perKind[item->CurData];
  EXPECT_EQ(perKind.size(), 4u);
  for (auto [kind, n] : perKind) EXPECT_EQ(n, 3);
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
  auto stored = [](GameDefine::MissionType type) {
    for (MissionData& m : *DataManager::GetMissionDataList())
      if (m.TypeNum == int(type) && m.TargetType == -1) return PrefsManager::GetMissionValue(m.ID);
    return -1;
  };
  EXPECT_EQ(stored(GameDefine::MissionType::UseBuffs), 1);
  EXPECT_EQ(stored(GameDefine::MissionType::MatchItem), 2);
}

TEST_F(BoosterTest, ShowingTheMagnetAgainKeepsItsRestingPlace) {
  BuffMagnet* magnet = field->CurMagnet;
  glm::vec3 rest = magnet->transform().position();
  for (int show = 0; show < 2; ++show) {
    magnet->ShowMagnet(0);
    RunSeconds(0.6f);
    EXPECT_LT(glm::distance(magnet->transform().position(), rest), 1e-3f) << show;
    RunSeconds(2.f);
    EXPECT_FALSE(magnet->gameObject().activeSelf());
  }
  EXPECT_EQ(magnet->StartPos, rest);
}

TEST_F(BoosterTest, MagnetThenBonusTimeThenPlay) {
  float dropped = DropLevel(1 | 4, 1);
  float magnetAt = -1, startAt = -1;
  BuffMagnet* magnet = field->CurMagnet;
  while (startAt < 0 && Time::time - dropped < 6) {
    Step();
    if (magnetAt < 0 && magnet->gameObject().activeSelf()) magnetAt = Time::time;
    if (!events.empty()) startAt = Time::time;
  }
  ASSERT_GT(magnetAt, 0);
  ASSERT_GT(startAt, 0);
  EXPECT_NEAR(magnetAt - dropped, 1.f, 0.05f);
  EXPECT_NEAR(startAt - magnetAt, 1.8f + 0.3f, 0.05f);
  EXPECT_EQ(events, std::vector<std::string>{"start"});
}

class RescueTest : public FieldTest {};

TEST_F(RescueTest, ObjectsOutOfViewAreBackAboveTheDropPointWithinFiveSeconds) {
  BuildField(true);
  StartPlay();
  ItemManager* field = ItemManager::Instance();
  float boxZ = ItemContainer::Instance()->transform().position().z;
  std::vector<std::string> kinds = Kinds(5);
  const glm::vec3 places[] = {{-20, 1, 0}, {20, 1, 0}, {0, 1, 40}, {0, 0.5f, boxZ - 1.5f}, {0, -10, 0}};
  std::vector<ItemBase*> lost;
  for (size_t i = 0; i < 5; ++i) {
    lost.push_back(Put(kinds[i], places[i]));
    lost.back()->SetMatchSelect();  // held in place until rescued
  }
  ItemBase* stays = Put(kinds[0], {0, 0.5f, 2});
  glm::vec3 drop = field->GeneratePoint->position();
  std::vector<bool> rescued(5, false);
  for (float t = 0; t < 5.05f; t += loop.frameSeconds()) {
    Step();
    for (size_t i = 0; i < 5; ++i)
      if (glm::distance(lost[i]->transform().position(), drop) <= 1.001f) rescued[i] = true;
    EXPECT_GT(glm::distance(stays->transform().position(), drop), 1.5f);
  }
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(rescued[i]) << "object " << i;
}

}  // namespace
