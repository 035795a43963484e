/*
 * Turns game events into title, name and value strings and hands them to
 * Platform::FlurryLogEventMap through send. The public methods choose the strings, and the small
 * helpers fold levels and counts into bands or range labels, so that many numbers share one name
 * or value. Nothing is stored between calls, so the methods depend on no order. Without an
 * activity the platform layer drops the events.
 */
#include "game/platform/FlurryManager.h"

#include "game/platform/Platform.h"

namespace {

void send(const std::string& title, const std::string& name, const std::string& value) {
  Platform::FlurryLogEventMap(title, name, value);
}

// "Level" up to 40, "Level2" up to 80; none beyond.
const std::string* levelBand(int level) {
  // There is no lower bound, so zero and negative levels also count as the first band. The
  // returned pointer refers to a static string and stays valid after the call.
  if (level <= FlurryManager::Maxlevel) return &FlurryManager::LevelName;
  if (level <= FlurryManager::Maxlevel2) return &FlurryManager::Level2Name;
  return nullptr;
}

void levelEvent(int level, const char* name) {
  // Above level 80 levelBand returns null and the event is dropped.
  if (const std::string* band = levelBand(level)) send(*band, name, std::to_string(level));
}

// Groups of fifty, counted from one: level 50 gives 49 / 50 + 1 = 1 and level 51 gives 50 / 50 + 1
// = 2.
std::string dailyBucket(int level) { return std::to_string((level - 1) / 50 + 1); }

// Sends each advert event twice, once for its position and once under "ALL", so the total can be
// read without adding up the positions.
void withAll(const std::string& name, const std::string& showpos) {
  send(FlurryManager::ADName, name, showpos);
  send(FlurryManager::ADName, name, "ALL");
}

}  // namespace

void FlurryManager::LevelStart(int level) { levelEvent(level, "Level_Start"); }
void FlurryManager::LevelClear(int level) { levelEvent(level, "Level_Clear"); }
void FlurryManager::LevelFirstClear(int level) { levelEvent(level, "Level_FirstClear"); }
void FlurryManager::LevelFailed(int level) { levelEvent(level, "Level_Failed"); }
void FlurryManager::LevelBackHome(int level) { levelEvent(level, "Level_BackHome"); }
void FlurryManager::LevelRefresh(int level) { levelEvent(level, "Level_Refresh"); }

void FlurryManager::LevelFirstStart(int level) {
  // First starts are reported further than the other level events. Levels up to 80 send the exact
  // number, levels 81 to 330 a range of five such as "81_85", levels 331 to 1000 a range of
  // fifteen such as "331_345", and higher levels nothing.
  if (level <= Maxlevel2) levelEvent(level, "Level_FirstStart");
  else if (level <= Maxlevel3) send(Level3Name, "Level_FirstStart", GetLevelStr(level, 5));
  else if (level <= Maxlevel4) send(Level4Name, "Level_FirstStart", GetLevelStr(level, 15));
}

void FlurryManager::LevelTimeOut(int level, int num) {
  levelEvent(level, "Level_TimeOut");
  // Only the first thirty levels add a second event, which has the level in its name and the range
  // of num from GetNumStr as its value.
  if (level <= 30) send("LevelTimeOut", "Level_" + std::to_string(level), GetNumStr(num));
}

void FlurryManager::LevelReviveTimes(int level, int times) {
  if (level <= Maxlevel) send("LevelRevive", "Level_" + std::to_string(level), GetTimes(times));
}

void FlurryManager::LevelSegmentFailNum(int num) {
  // The name carries the group of fifty and the value the exact count, so 51 goes out as
  // "Level_SumFailed2" with "51". Above 150 the count itself is no longer sent.
  if (num <= 50) send(LevelSegmentName, "Level_SumFailed1", std::to_string(num));
  else if (num <= 100) send(LevelSegmentName, "Level_SumFailed2", std::to_string(num));
  else if (num <= 150) send(LevelSegmentName, "Level_SumFailed3", std::to_string(num));
  else send(LevelSegmentName, "Level_SumFailed4", "150+");
}

void FlurryManager::UnlockShopItem(const std::string& id) { send(ShopName, "UnlockThingsIDTime", id); }
void FlurryManager::BuyProps(const std::string& name) { send(ShopName, "BuyProps", name); }
void FlurryManager::UseProps(const std::string& name) { send(ToolName, "UseProps", name); }
void FlurryManager::GetProps(const std::string& name) { send(ToolName, "GetProps", name); }
void FlurryManager::CoinBuyBuff(int index) { send(ToolName, "CoinBuyBuff", std::to_string(index)); }
void FlurryManager::UIClickShow(const std::string& showpos) { send(UIName, "uiClick", showpos); }
void FlurryManager::UIShow(const std::string& showpos) { send(UIName, "uiShow", showpos); }
void FlurryManager::VideoBtnShow(const std::string& showpos) { withAll("VideoAppeart", showpos); }
void FlurryManager::VideoBtnClick(const std::string& showpos) { withAll("VideoPlay", showpos); }
void FlurryManager::VideoBtnFinish(const std::string& showpos) { withAll("VideoPlaySuccess", showpos); }

void FlurryManager::InterAdsShow() {
  send(ADName, "Ads_interstitial", "times");
  // Interstitials are also reported through the separate AFAD view event, as finished video
  // adverts are in Platform::HandleMessage.
  Platform::AFADViewTrackEvent("Ads_Inter");
}

void FlurryManager::QualityFlurry(const std::string& quality) { send("Quality", "Phone", quality); }
void FlurryManager::BuffGetFlurry(int index) { send(BuffName, "Get", std::to_string(index)); }
void FlurryManager::BuffUseFlurry(int index) { send(BuffName, "Use", std::to_string(index)); }
void FlurryManager::FreeCoinTimes(int times) { send(OtherName, "FreeCoinTimes", std::to_string(times)); }
void FlurryManager::SpinFlurry(const std::string& Pos) { send(OtherName, "SpinTimes", Pos); }
void FlurryManager::MissionFinish(int id, const std::string& state) {
  send(MissionName, "mission" + std::to_string(id), state);
}
void FlurryManager::MissionALL(int num) {
  // Groups of forty counted from one: 40 falls in "All1" and 41 in "All2".
  send("MissionAll", "All" + std::to_string((num - 1) / 40 + 1), std::to_string(num));
}
void FlurryManager::OpenMonthBox(int Boxindex) { send(DailyName, "RewardBox", std::to_string(Boxindex)); }
void FlurryManager::DailyLevelPlay(int level) { send(DailyName, "Daily_Start" + dailyBucket(level), std::to_string(level)); }
void FlurryManager::DailyLevelClear(int level) { send(DailyName, "Daily_Clear" + dailyBucket(level), std::to_string(level)); }
void FlurryManager::DailyLevelTimeOut(int level) { send(DailyName, "Daily_TimeOut" + dailyBucket(level), std::to_string(level)); }
void FlurryManager::DailyLevelFailed(int level) { send(DailyName, "Daily_Fail" + dailyBucket(level), std::to_string(level)); }
void FlurryManager::DailyStar(int level) { send(DailyName, "Daily_Star" + dailyBucket(level), std::to_string(level)); }
void FlurryManager::DailyFinish(int day, int times) {
  send("DailyChallenge_day", "Day" + std::to_string(day), std::to_string(times));
}

std::string FlurryManager::GetLevelStr(int level, int delta) {
  // Integer division rounds down to the start of the range: level 87 with delta 5 gives 86 / 5 * 5
  // = 85, hence "86_90". The 64-bit type keeps the sums from overflowing near the limits of int.
  // The delta must not be zero.
  int64_t b = (int64_t(level) - 1) / delta * delta;
  return std::to_string(b + 1) + "_" + std::to_string(b + delta);
}

std::string FlurryManager::GetNumStr(int num) {
  if (num < 3) return "<3";
  if (num <= 5) return "3-5";
  if (num <= 10) return "6-10";
  if (num <= 15) return "11-15";
  if (num <= 20) return "16-20";
  return ">20";
}

// Counts up to 15 stay exact and larger ones share a single label.
std::string FlurryManager::GetTimes(int num) { return num > 15 ? ">15" : std::to_string(num); }
