/*
 * Declares the analytics calls of the game together with the titles and level limits they use.
 * Callers pass plain values, and the methods build the strings and send them at once. Everything
 * is static, so no object has to be created first.
 */
#pragma once
#include <string>

// The game's analytics events, each one call of Platform::FlurryLogEventMap.
// Events outside their reported range send nothing.
struct FlurryManager {
  static inline const std::string ShopName = "Shop";
  static inline const std::string ADName = "Ads";
  static inline const std::string ToolName = "Props";
  // Title for levels up to Maxlevel; the titles numbered 2 to 4 follow for the higher bands.
  static inline const std::string LevelName = "Level";
  static inline const std::string LevelSegmentName = "LevelSegment";
  // The four limits are inclusive and must stay in ascending order, because the bands are chosen
  // by testing them from the lowest up.
  static constexpr int Maxlevel = 40;
  static inline const std::string Level2Name = "Level2";
  static constexpr int Maxlevel2 = 80;
  static inline const std::string Level3Name = "Level3";
  // Used by LevelFirstStart alone; the other level events end at Maxlevel2.
  static constexpr int Maxlevel3 = 330;
  static inline const std::string Level4Name = "Level4";
  static constexpr int Maxlevel4 = 1000;
  static inline const std::string UIName = "UI";
  static inline const std::string BuffName = "Buff";
  static inline const std::string MissionName = "Mission";
  static inline const std::string OtherName = "Other";
  static inline const std::string DailyName = "DailyChallenge";
  static inline const std::string TutorialName = "Tutorial";

  static void LevelStart(int level);
  // The one level event that goes on past Maxlevel2, up to Maxlevel4, with ranges in place of
  // exact levels.
  static void LevelFirstStart(int level);
  static void LevelClear(int level);
  static void LevelFirstClear(int level);
  static void LevelFailed(int level);
  static void LevelBackHome(int level);
  static void LevelRefresh(int level);
  static void LevelTimeOut(int level, int num);
  // Reported for levels up to Maxlevel only.
  static void LevelReviveTimes(int level, int times);
  static void LevelSegmentFailNum(int num);
  static void UnlockShopItem(const std::string& id);
  static void BuyProps(const std::string& name);
  static void UseProps(const std::string& name);
  static void GetProps(const std::string& name);
  static void CoinBuyBuff(int index);
  static void UIClickShow(const std::string& showpos);
  static void UIShow(const std::string& showpos);
  // This and the next two methods each send two events, one for the position and one for "ALL".
  static void VideoBtnShow(const std::string& showpos);
  static void VideoBtnClick(const std::string& showpos);
  static void VideoBtnFinish(const std::string& showpos);
  static void InterAdsShow();
  static void QualityFlurry(const std::string& quality);
  static void BuffGetFlurry(int index);
  static void BuffUseFlurry(int index);
  static void FreeCoinTimes(int times);
  static void SpinFlurry(const std::string& Pos);
  static void MissionFinish(int id, const std::string& state);
  static void MissionALL(int num);
  static void OpenMonthBox(int Boxindex);
  static void DailyLevelPlay(int level);
  static void DailyLevelClear(int level);
  static void DailyLevelTimeOut(int level);
  static void DailyLevelFailed(int level);
  static void DailyStar(int level);
  static void DailyFinish(int day, int times);

  // Label of the range of delta levels that holds the level, with both ends included: 81 and 5
  // give "81_85".
  static std::string GetLevelStr(int level, int delta);
  // Labels meet without gaps: 2 gives "<3", 3 gives "3-5" and 21 gives ">20".
  static std::string GetNumStr(int num);
  static std::string GetTimes(int num);
};
