/*
 * Checks a coin label whose number rolls from an old total to a new one. CoinAt turns start,
 * target and elapsed time into the number shown; the roll tests feed CoinTimer by hand and read
 * what the label's callbacks recorded. The stored balance does not wait for the roll.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/persist/PrefsManager.h"
#include "game/screens/framework/CoinCountUp.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(CoinCountUp, NumberShownPartWayThroughARoll) {
  struct Case {
    int start, target;
    float elapsed, length;
    int shown;
  };
  // The value is start + (target - start) * elapsed / length, cut to a whole number: 100 + 60 *
  // 0.999 = 159.94 shows 159. Above 16777216 a float cannot hold odd numbers, hence the large
  // balance.
  const Case cases[] = {
      {100, 160, 0, 1, 100},     {100, 160, 0.5f, 1, 130},  {100, 160, 0.999f, 1, 159},  // truncated, never ahead
      {100, 160, 1, 1, 160},     {100, 160, 3, 1, 160},     {0, 7, 0.5f, 1, 3},
      {100, 160, 0.5f, 0, 160},  // a roll of no length shows the target at once
      {500, 200, 0.5f, 1, 350},  // a roll downwards
      {20000001, 20000061, 0.5f, 1, 20000031},  // a large balance keeps its last digit
  };
  for (const Case& c : cases)
    EXPECT_EQ(CoinCountUp::CoinAt(c.start, c.target, c.elapsed, c.length), c.shown)
        << c.start << " -> " << c.target << " at " << c.elapsed << " of " << c.length;
}

// A coin label: what the roll showed, frame by frame, and how often it arrived.
class CoinLabel : public CoinCountUp {
 public:
  // Both callbacks hold this, so a label must stay where it was built.
  CoinLabel() {
    SetCoinRoll([this](int n) { shown.push_back(n); }, [this] { ++arrivals; });
  }
  using CoinCountUp::AddCoinWithRoll;
  using CoinCountUp::StartCoinRoll;
  std::vector<int> shown;
  int arrivals = 0;
};

class CoinRollTest : public WorldTest {};

TEST_F(CoinRollTest, PaysAtOnceAndRollsTheLabelUpToTheNewTotal) {
  PrefsManager::AddCoin(40 - PrefsManager::GetCoin());
  CoinLabel label;
  label.AddCoinWithRoll(60, 1);
  EXPECT_EQ(PrefsManager::GetCoin(), 100) << "the coins are the player's before the label has caught up";
  EXPECT_EQ(label.StartCoinNum, 40);
  EXPECT_EQ(label.TargetCoinNum, 100);
  // 70 frames are about 1.17 s, past the 1 s roll, so a second arrival would be counted.
  for (int frame = 0; frame < 70; ++frame) label.CoinTimer.TimerUpdate(1.f / 60);
  ASSERT_FALSE(label.shown.empty());
  for (size_t i = 1; i < label.shown.size(); ++i) EXPECT_GE(label.shown[i], label.shown[i - 1]);
  EXPECT_GE(label.shown.front(), 40);
  EXPECT_LT(label.shown.front(), 100);
  EXPECT_EQ(label.shown.back(), 100);
  EXPECT_EQ(label.arrivals, 1) << "the roll ends once and then stays quiet";
}

TEST_F(CoinRollTest, ARollStartedOverAnotherRunsFromItsOwnStart) {
  CoinLabel label;
  label.StartCoinRoll(0, 100, 1);
  for (int frame = 0; frame < 30; ++frame) label.CoinTimer.TimerUpdate(1.f / 60);
  label.StartCoinRoll(200, 260, 0.5f);
  // Only the numbers are cleared; arrivals still covers the first roll, which was cut off halfway
  // and must not report.
  label.shown.clear();
  label.CoinTimer.TimerUpdate(0.25f);
  label.CoinTimer.TimerUpdate(0.25f);
  EXPECT_EQ(label.shown, (std::vector<int>{230, 260}));
  EXPECT_EQ(label.arrivals, 1);
  EXPECT_FLOAT_EQ(label.CoinSlipMaxTime, 0.5f);
}

}  // namespace
