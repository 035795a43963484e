/*
 * Gives typed access to the player's saved values in PlayerPrefs, with many of them mirrored in
 * static fields. A mirrored getter reads the store while its field holds an unread mark and
 * answers from memory afterwards; the setters change the field and the store together, so the two
 * agree as long as nobody writes those keys elsewhere. Values keyed by free text or by mission id
 * go straight to the store. Some setters also report to Links or raise MissionEvents, after the
 * new value is written. Closing the store puts the marks back, and InitFirst has to run again
 * after that.
 */
#include "game/persist/PrefsManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Links.h"
#include "game/core/MissionEvents.h"

namespace {

constexpr int kUnread = -1;
// A field must use a mark that its key does not normally hold. With -1 as the mark, a stored -1
// would look unread and be fetched again on each call.
constexpr int kUnreadSigned = -2;  // for values where -1 is a stored value

// The mirrored values belong to the store that was open; a closed store leaves none behind.
[[maybe_unused]] const bool g_forgetsOnClose = [] {
  // The subscription is made during static initialization; the bool exists only to run this lambda
  // once.
  PlayerPrefs::Closed() += [] { PrefsManager::ResetCache(); };
  return true;
}();

// The default is mirrored too when the key is missing, but it is not written to the store. `mark`
// must be the same value that ResetCache gives the field.
int readCached(int& field, const std::string& key, int defaultValue, int mark = kUnread) {
  if (field == mark) field = PlayerPrefs::GetInt(key, defaultValue);
  return field;
}

void writeCached(int& field, const std::string& key, int value) {
  field = value;
  PlayerPrefs::SetInt(key, value);
}

// Compares with the mirrored value, not the store, so a field still unread normally gets written
// even if the store already holds the same value. The result tells the caller whether a write took
// place, which SetCurLevel uses to report a change.
bool setIfChanged(int& field, const std::string& key, int value) {
  if (field == value) return false;
  writeCached(field, key, value);
  return true;
}

// The sum is made in 64 bits so that it cannot overflow before the clamp: 2147483647 + 5 stays
// 2147483647, and 3 + -5 gives 0.
int clampedSum(int64_t a, int64_t b) {
  return int(std::clamp<int64_t>(a + b, 0, std::numeric_limits<int32_t>::max()));
}

// The add pattern: read, add, never below 0, write. Returns the new value.
int addClamped(int& field, const std::string& key, int defaultValue, int amount, int mark = kUnread) {
  // Reading through readCached first matters: adding to a field that still holds its mark would
  // count the mark as part of the value.
  int value = clampedSum(readCached(field, key, defaultValue, mark), amount);
  writeCached(field, key, value);
  return value;
}

// Accepts a whole decimal number with blanks around it: " +42 " gives 42, while "12a", an empty
// text or a number beyond 64 bits gives none.
std::optional<int64_t> parseLong(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but not a plus, so the plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit and still succeeds, so the end must
  // be checked to refuse "12a".
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A 64-bit value kept as decimal text. Text that is not a number reads as 0 (logged).
int64_t readLong(const std::string& key) {
  std::string text = PlayerPrefs::GetString(key, "0");
  if (std::optional<int64_t> value = parseLong(text)) return *value;
  Log::Warning("PrefsManager: \"" + key + "\" holds \"" + text + "\", not a number; reading 0");
  return 0;
}

// The store is used here through int and string values only, so a 64-bit value travels as text.
// std::to_string gives a form parseLong reads back exactly, negatives included.
void writeLong(const std::string& key, int64_t value) { PlayerPrefs::SetString(key, std::to_string(value)); }

// Text that is not a number is mirrored as 0, so its warning comes once per opened store and not
// on each read. The bad text stays in the store until a setter replaces it.
int64_t readCachedLong(int64_t& field, const std::string& key, int64_t mark = kUnread) {
  if (field == mark) field = readLong(key);
  return field;
}

void setLongIfChanged(int64_t& field, const std::string& key, int64_t value) {
  if (field == value) return;
  field = value;
  writeLong(key, value);
}

template <size_t N>
bool inCache(const std::array<int, N>&, int index) {
  // The sign is tested before the cast, since -1 as size_t would be a huge number. Callers send an
  // index outside the array directly to the store.
  return index >= 0 && size_t(index) < N;
}

// The key format is part of the saved data; a change here would make existing counts unreachable.
std::string buffKey(int index) { return "Buff_" + std::to_string(index); }

void sendPropsGained(int amount, const std::string& propName) {
  // One report per unit, so a gain of 3 sends three. A negative amount skips the loop and reports
  // nothing.
  for (int i = 0; i < amount; ++i) Links::ReportPropGot(propName);
}

// Shared path of the four props, for gains and for use: a negative amount takes props away, down
// to 0 at the lowest.
void addProp(int& field, const std::string& key, int amount, const std::string& propName, GameDefine::ToolType tool) {
  if (amount == 0) return;
  // Without this reset a gain would first fill the negative gap: with -3 stored, adding 2 would
  // clamp to 0 and the gain would be lost. After the reset the same call gives 2. The warning must
  // come before writeCached, which overwrites the value it prints.
  if (readCached(field, key, 0) < 0) {  // a count stored negative counts as none
    Log::Warning("PrefsManager: \"" + key + "\" holds " + std::to_string(field) + ", a negative count; reading 0");
    writeCached(field, key, 0);
  }
  addClamped(field, key, 0, amount);
  sendPropsGained(amount, propName);
  if (amount > 0) MissionEvents::PropsGot.Invoke(int(tool), amount);
}

}  // namespace

// Settles the value once and stores it, so later runs keep the first answer.
void PrefsManager::InitFirst() {
  int value;
  if (PlayerPrefs::HasKey("UserClickEnter")) {
    value = PlayerPrefs::GetInt("UserClickEnter", 2);
  } else {
    // Must run before SetTutorial first writes "Tutorial"; after that a fresh installation would
    // look like an old one and get 2.
    value = PlayerPrefs::HasKey("Tutorial") ? 2 : 1;
    PlayerPrefs::SetInt("UserClickEnter", value);
  }
  UserClickEnter = value;
}

int PrefsManager::GetCoin() { return readCached(Coin, "Coin", 0); }

void PrefsManager::AddCoin(int value) {
  if (value == 0) return;
  addClamped(Coin, "Coin", 0, value);
  // Spending is announced as a positive amount. The lowest int has no positive counterpart, so it
  // is sent as the highest int instead of being negated, which would overflow.
  if (value < 0) MissionEvents::CoinsSpent.Invoke(value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value);
}

int PrefsManager::GetStar() { return readCached(Star, "Star", 0); }
void PrefsManager::SetStar(int value) { setIfChanged(Star, "Star", value); }

int PrefsManager::GetCurLevel() { return readCached(CurLevel, "Level", 1); }

void PrefsManager::SetCurLevel(int value) {
  // Level 6 is the first one past the range AddSegmentFailNum counts, so the total is final when
  // it is reported. Setting 6 again while it is mirrored changes nothing and sends no second
  // report.
  if (setIfChanged(CurLevel, "Level", value) && value == 6) Links::ReportSegmentFailNum(GetSegmentFailNum());
}

int PrefsManager::GetSegmentFailNum() { return readCached(SegmentFailNum, "SegmentFailNum", 0); }

void PrefsManager::AddSegmentFailNum() {
  int level = GetCurLevel();
  // Only failures on levels 2 to 5 count; on other levels the call does nothing.
  if (level >= 2 && level <= 5) addClamped(SegmentFailNum, "SegmentFailNum", 0, 1);
}

// Returns one less than the stored count: -1 before the first SetWinTimes, 0 after it, 2 after the
// third.
int PrefsManager::GetWinTimes() { return readCached(WinTimes, "WinTimes", 0) - 1; }
void PrefsManager::SetWinTimes() { addClamped(WinTimes, "WinTimes", 0, 1); }

bool PrefsManager::GetClickEnterFlag() { return readCached(ClickEnterFlag, "IsClickEnter", 0) == 1; }

// The level-1 lesson step, 0 to 3 (done); a stored value outside is logged and read clamped.
int PrefsManager::GetTutorial() {
  int stored = readCached(TutorialFlag, "Tutorial", 0);
  if (stored >= 0 && stored <= 3) return stored;
  static int reported = std::numeric_limits<int>::min();
  // The getter may be called often, so the last reported value is remembered and the same bad
  // value is not logged again and again. Only the result is clamped, 7 to 3 and -4 to 0; the store
  // keeps what it had.
  if (std::exchange(reported, stored) != stored)
    Log::Warning("PrefsManager: stored tutorial step " + std::to_string(stored) + " is out of range");
  return std::clamp(stored, 0, 3);
}
void PrefsManager::SetTutorial(int value) { setIfChanged(TutorialFlag, "Tutorial", value); }

int PrefsManager::GetToolTutorial(const std::string& toolname) { return PlayerPrefs::GetInt("TutorialTool" + toolname, 0); }
// The flag only goes up to 1; nothing in this class sets it back.
void PrefsManager::SetToolTutorial(const std::string& toolname) { PlayerPrefs::SetInt("TutorialTool" + toolname, 1); }

int PrefsManager::GetBuffTutorial(int index) {
  std::string key = "TutorialBuff" + std::to_string(index);
  if (!inCache(BuffTutorial, index)) return PlayerPrefs::GetInt(key, 0);
  int& field = BuffTutorial[size_t(index)];
  // A negative value counts as unread here, which covers the -2 that ResetCache fills in. Indexes
  // past the three mirrored ones were already answered from the store.
  if (field < 0) field = PlayerPrefs::GetInt(key, 0);
  return field;
}

void PrefsManager::SetBuffTutorial(int index) {
  // Besides saving a repeated write, this read works for indexes outside the array, where it asks
  // the store.
  if (GetBuffTutorial(index) == 1) return;
  std::string key = "TutorialBuff" + std::to_string(index);
  if (inCache(BuffTutorial, index)) BuffTutorial[size_t(index)] = 1;
  PlayerPrefs::SetInt(key, 1);
}

int PrefsManager::GetCheckSaveFlag() { return readCached(CheckSaveFlag, "CheckSaveFlag", 0); }
void PrefsManager::SetCheckSaveFlag(int value) { setIfChanged(CheckSaveFlag, "CheckSaveFlag", value); }
int PrefsManager::GetSliderMinLevel() { return readCached(SliderMinLevel, "SliderMinLevel", 0); }
void PrefsManager::SetSliderMinLevel(int value) { setIfChanged(SliderMinLevel, "SliderMinLevel", value); }
int PrefsManager::GetRateState() { return readCached(Rate, "Rate", 0); }
void PrefsManager::SetRateState() { writeCached(Rate, "Rate", 1); }
// Follows the star box index, so the number asked for can change as soon as SetStarBox moves on.
int PrefsManager::GetBoxStarNum() { return GameDefine::BoxStarNumAt(GetStarBoxIndex()); }

int PrefsManager::GetFlurryLevel() { return readCached(FlurryLevel, "FlurryLevel", 0); }
void PrefsManager::SetFlurryLevel(int value) { setIfChanged(FlurryLevel, "FlurryLevel", value); }
int PrefsManager::GetClearFlurryLevel() { return readCached(ClearFlurryLevel, "ClearFlurryLevel", 0); }
void PrefsManager::SetClearFlurryLevel(int value) { setIfChanged(ClearFlurryLevel, "ClearFlurryLevel", value); }
int PrefsManager::GetQualityFlag() { return PlayerPrefs::GetInt("Quality", 0); }
void PrefsManager::SetQualityFlag() { PlayerPrefs::SetInt("Quality", 1); }
int PrefsManager::GetStarBoxIndex() { return readCached(StarBox, "StarBox", 0); }
// Takes no value: each call moves on by one box, stopping at the highest int.
void PrefsManager::SetStarBox() { addClamped(StarBox, "StarBox", 0, 1); }

int PrefsManager::GetTakeBackNum() { return readCached(TakeBackNum, "ToolTakeBack", 0); }
void PrefsManager::AddTakeBackNum(int value) { addProp(TakeBackNum, "ToolTakeBack", value, "BackProps", GameDefine::ToolType::TakeBack); }
int PrefsManager::GetTipsNum() { return readCached(TipsNum, "ToolTips", 0); }
void PrefsManager::AddTipsNum(int value) { addProp(TipsNum, "ToolTips", value, "PromptProps", GameDefine::ToolType::Tips); }
int PrefsManager::GetTimeFreezeNum() { return readCached(TimeFreezeNum, "ToolTimeFreeze", 0); }
void PrefsManager::AddTimeFreezeNum(int value) { addProp(TimeFreezeNum, "ToolTimeFreeze", value, "PauseProps", GameDefine::ToolType::TimeFreeze); }
int PrefsManager::GetShakeNum() { return readCached(ShakeNum, "ToolShake", 0); }
void PrefsManager::AddShakeNum(int value) { addProp(ShakeNum, "ToolShake", value, "ShakeProps", GameDefine::ToolType::Shake); }

// A missing key reads as -1, which means locked and is a real answer. The unread mark is therefore
// -2, or locked boosters would go back to the store on each call.
int PrefsManager::GetBuffNum(int Buffindex) {
  if (!inCache(BuffNum, Buffindex)) return PlayerPrefs::GetInt(buffKey(Buffindex), -1);
  return readCached(BuffNum[size_t(Buffindex)], buffKey(Buffindex), -1, kUnreadSigned);
}

// Replaces the count with `value` and does not add to it. It reports one gain per unit, so
// unlocking with 3 sends three reports, and with 0 sends none.
void PrefsManager::UnlockBuff(int Buffindex, int value) {
  if (inCache(BuffNum, Buffindex)) BuffNum[size_t(Buffindex)] = value;
  PlayerPrefs::SetInt(buffKey(Buffindex), value);
  for (int i = 0; i < value; ++i) Links::ReportBuffGot(Buffindex);
}

// Despite the name, `value` is a change and not the new count: with 4 owned, -1 leaves 3. The
// result does not go below 0, so this call never puts a booster back to locked.
void PrefsManager::SetBuffNum(int Buffindex, int value) {
  int count = clampedSum(GetBuffNum(Buffindex), value);
  if (inCache(BuffNum, Buffindex)) BuffNum[size_t(Buffindex)] = count;
  PlayerPrefs::SetInt(buffKey(Buffindex), count);
  // One report per call whatever the size of the change, unlike UnlockBuff. A change of 0 still
  // writes the count but reports nothing.
  if (value > 0) Links::ReportBuffGot(Buffindex);
  if (value < 0) Links::ReportBuffUsed(Buffindex);
}

int PrefsManager::GetBuffUIShowTime() { return readCached(BuffUITimes, "BuffUITimes", 0); }
// Adds to the counter, while ResetBuffUITimes below sets it outright. The BuffVideo pair works the
// same way.
void PrefsManager::SetBuffUITimes(int value) { addClamped(BuffUITimes, "BuffUITimes", 0, value); }
void PrefsManager::ResetBuffUITimes(int value) { writeCached(BuffUITimes, "BuffUITimes", value); }
int PrefsManager::GetBuffVideoShowTime() { return readCached(BuffVideoTimes, "BuffVideoTimes", 0); }
void PrefsManager::SetBuffVideoShowTime(int value) { addClamped(BuffVideoTimes, "BuffVideoTimes", 0, value); }
void PrefsManager::ResetBuffVideoShowTime(int value) { writeCached(BuffVideoTimes, "BuffVideoTimes", value); }
// -1 is the default and is mirrored like other values, so this field too needs -2 as its unread
// mark.
int PrefsManager::GetCurVideoBuff() { return readCached(CurVideoBuff, "CurVideoBuff", -1, kUnreadSigned); }
void PrefsManager::SetCurVideoBuff(int value) { writeCached(CurVideoBuff, "CurVideoBuff", value); }

int PrefsManager::GetShopItemState(const std::string& id) { return PlayerPrefs::GetInt("ShopItem" + id, 0); }
void PrefsManager::SetShopItemState(const std::string& id) { PlayerPrefs::SetInt("ShopItem" + id, 1); }

std::string PrefsManager::GetCurTheme() {
  // The empty string is the unread mark here; a missing key gives theme "1".
  if (CurTheme.empty()) CurTheme = PlayerPrefs::GetString("curTheme", "1");
  return CurTheme;
}

void PrefsManager::SetCurTheme(const std::string& id) {
  if (id == CurTheme) return;
  CurTheme = id;
  PlayerPrefs::SetString("curTheme", id);
}

// Theme "1" counts as unlocked without any stored key, which matches it being the default of
// GetCurTheme.
int PrefsManager::GetThemeState(const std::string& id) { return id == "1" ? 1 : PlayerPrefs::GetInt("Theme" + id, 0); }
void PrefsManager::SetThemeState(const std::string& id) { PlayerPrefs::SetInt("Theme" + id, 1); }

// Sound, music and vibration read as 1 until the player's choice is stored. They are not mirrored,
// so each call asks the store.
int PrefsManager::GetSoundState() { return PlayerPrefs::GetInt("SoundState", 1); }
void PrefsManager::SetSoundState(int value) { PlayerPrefs::SetInt("SoundState", value); }
int PrefsManager::GetMusicState() { return PlayerPrefs::GetInt("MusicState", 1); }
void PrefsManager::SetMusicState(int value) { PlayerPrefs::SetInt("MusicState", value); }
int PrefsManager::GetVibrateState() { return PlayerPrefs::GetInt("Vibrate", 1); }
void PrefsManager::SetVibrateState(bool on) { PlayerPrefs::SetInt("Vibrate", on ? 1 : 0); }

int PrefsManager::GetMissionFlag() { return PlayerPrefs::GetInt("MissionFlag", 0); }
void PrefsManager::SetMissionFlag() { PlayerPrefs::SetInt("MissionFlag", 1); }
int PrefsManager::GetMissionValue(int id) { return PlayerPrefs::GetInt("missionvalue" + std::to_string(id), 0); }
void PrefsManager::SetMissionValue(int id, int value) { PlayerPrefs::SetInt("missionvalue" + std::to_string(id), value); }
// Uses its own key prefix, so a mission's int value and its 64-bit value are separate entries and
// setting one leaves the other alone.
int64_t PrefsManager::GetMissionlongValue(int id) { return readLong("missionLongvalue" + std::to_string(id)); }
void PrefsManager::SetMissionlongValue(int id, int64_t value) { writeLong("missionLongvalue" + std::to_string(id), value); }
int PrefsManager::GetMissionState(int id) { return PlayerPrefs::GetInt("missionstate" + std::to_string(id), 0); }
void PrefsManager::SetMissionState(int id, int value) { PlayerPrefs::SetInt("missionstate" + std::to_string(id), value); }
int PrefsManager::GetTargetMissionValue() { return PlayerPrefs::GetInt("TargetMissionValue", 0); }

// Adds to the total and does not replace it. The sum is made in 64 bits and held to the int range;
// unlike clampedSum it may go below 0.
void PrefsManager::SetTargetMissionValue(int add) {
  int64_t total = std::clamp<int64_t>(int64_t(GetTargetMissionValue()) + add, std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max());
  PlayerPrefs::SetInt("TargetMissionValue", int(total));
  // Sends the new total, not the amount added.
  Links::ReportMissionTotal(int(total));
}

int64_t PrefsManager::GetLogOnDay() { return readCachedLong(LogOnDay, "LogOnDay"); }
void PrefsManager::SetLogOnDay(int64_t value) { setLongIfChanged(LogOnDay, "LogOnDay", value); }
int64_t PrefsManager::GetReviveDay() { return readCachedLong(ReviveDay, "ReviveDay"); }
void PrefsManager::SetReviveDay(int64_t value) { setLongIfChanged(ReviveDay, "ReviveDay", value); }
int PrefsManager::GetCurFreeCoinTimes() { return readCached(FreeCoinTimes, "FreeCoinTimes", 0); }
void PrefsManager::SetCurFreeCoinTimes(int value) { setIfChanged(FreeCoinTimes, "FreeCoinTimes", value); }
int64_t PrefsManager::GetFreeCoinDay() { return readCachedLong(FreeCoinDay, "FreeCoinDay"); }
void PrefsManager::SetFreeCoinDay(int64_t value) { setLongIfChanged(FreeCoinDay, "FreeCoinDay", value); }
int PrefsManager::GetCurSpinTimes() { return readCached(SpinTimes, "SpinTimes", 0); }
void PrefsManager::SetCurSpinTimes(int value) { setIfChanged(SpinTimes, "SpinTimes", value); }
int64_t PrefsManager::GetSpinCountTime() { return readCachedLong(SpinCountTime, "SpinCountTime"); }
void PrefsManager::SetSpinCountTime(int64_t value) { setLongIfChanged(SpinCountTime, "SpinCountTime", value); }

int64_t PrefsManager::GetGameRoomRefreshDay(int gameindex) {
  std::string key = "GameRoomRefreshDay" + std::to_string(gameindex);
  if (gameindex < 0 || size_t(gameindex) >= GameRoomRefreshDay.size()) return readLong(key);
  // Uses -2 as the mark, so a stored -1 is kept in memory like other values. ResetCache has to
  // fill the array with the same mark.
  return readCachedLong(GameRoomRefreshDay[size_t(gameindex)], key, kUnreadSigned);
}

void PrefsManager::SetGameRoomRefreshDay(int gameindex, int64_t value) {
  std::string key = "GameRoomRefreshDay" + std::to_string(gameindex);
  // An index outside the nine mirrored slots is written without comparison, as there is no field
  // to compare with.
  if (gameindex < 0 || size_t(gameindex) >= GameRoomRefreshDay.size()) return writeLong(key, value);
  setLongIfChanged(GameRoomRefreshDay[size_t(gameindex)], key, value);
}

// Both game indexes start at 1 when nothing is stored, not at 0 like most counters here.
int PrefsManager::GetDragGameindex() { return readCached(DragGameindex, "DragGameindex", 1); }
void PrefsManager::SetDragGameindex(int value) { setIfChanged(DragGameindex, "DragGameindex", value); }
int PrefsManager::GetClickGameindex() { return readCached(ClickGameindex, "ClickGameindex", 1); }
void PrefsManager::SetClickGameindex(int value) { setIfChanged(ClickGameindex, "ClickGameindex", value); }

int PrefsManager::GetChaDayTimes(const std::string& name) { return PlayerPrefs::GetInt("Day" + name, 0); }
void PrefsManager::SetChaDayTimes(const std::string& name, int value) { PlayerPrefs::SetInt("Day" + name, value); }
int PrefsManager::GetChaDayVideoFlag(const std::string& name) { return PlayerPrefs::GetInt("VideoDay" + name, 0); }
// The flag is kept per name and only ever set to 1, so a new name starts again at 0.
void PrefsManager::SetChaDayVideoFlag(const std::string& name) { PlayerPrefs::SetInt("VideoDay" + name, 1); }
int PrefsManager::GetMonthCurRewardNum(const std::string& name) { return PlayerPrefs::GetInt("Month" + name, 0); }
void PrefsManager::SetMonthCurRewardNum(const std::string& name, int value) { PlayerPrefs::SetInt("Month" + name, value); }
int PrefsManager::GetMonthBoxState(const std::string& BoxID) { return PlayerPrefs::GetInt("MonthBox" + BoxID, 0); }
void PrefsManager::SetMonthBoxState(const std::string& BoxID) { PlayerPrefs::SetInt("MonthBox" + BoxID, 1); }

void PrefsManager::SetLocalizationData(int language) { PlayerPrefs::SetInt("LocalizationData", language); }

// Each mirrored field must be listed here; one left out would carry its value from the closed
// store into the next one. Only memory changes, the store is not touched.
void PrefsManager::ResetCache() {
  // 0 is neither of the values InitFirst gives, and no getter refills this field, so it stays 0
  // until InitFirst runs again.
  UserClickEnter = 0;
  for (int* field : {&Coin, &Star, &CurLevel, &TakeBackNum, &TipsNum, &TimeFreezeNum, &ShakeNum, &CheckSaveFlag,
                     &Rate, &FlurryLevel, &ClearFlurryLevel, &WinTimes, &StarBox, &BuffVideoTimes, &BuffUITimes,
                     &TutorialFlag, &ClickEnterFlag, &SegmentFailNum, &SliderMinLevel, &DragGameindex,
                     &ClickGameindex, &FreeCoinTimes, &SpinTimes})
    *field = kUnread;
  for (int64_t* field : {&LogOnDay, &ReviveDay, &FreeCoinDay, &SpinCountTime}) *field = kUnread;
  // Must be the mark its getter tests for. With -1 here, GetCurVideoBuff would take it for a
  // stored value and never read the store.
  CurVideoBuff = kUnreadSigned;
  CurTheme.clear();
  BuffTutorial.fill(kUnreadSigned);
  BuffNum.fill(kUnreadSigned);
  GameRoomRefreshDay.fill(kUnreadSigned);
}
