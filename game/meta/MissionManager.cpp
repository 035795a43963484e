/*
 * Turns gameplay reports into stored mission progress and answers how far each mission is.
 * In-level reports gather in CurMissionNums, indexed by mission ID, and reach the store only
 * through SaveMission; the other reports are written at once. Both reporting methods go through
 * ensureLoaded, which fills AllMission once missions are unlocked and otherwise makes them drop
 * the report. The static queries read stored values and data tables, so in-level counts not yet
 * saved do not show in them. A mission's stored state counts its claimed phases and picks the
 * target that its progress is compared with.
 */
#include "game/meta/MissionManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/FieldEvents.h"
#include "game/core/MissionEvents.h"
#include "game/data/DataManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/screens/menu/UIMenu.h"

namespace {

using Mission = GameDefine::MissionType;

// Adds in 64 bits so that two large ints cannot overflow, then holds the result in range:
// 2147483647 plus 1 stays 2147483647, and 3 plus -5 gives 0.
int ClampedSum(int64_t a, int64_t b) {
  return int(std::clamp<int64_t>(a + b, 0, std::numeric_limits<int32_t>::max()));
}

bool Unlocked() {
  return GameSettingManager::IsShowMissionFlag() && PrefsManager::GetCurLevel() >= GameDefine::MissionUnlockLevel;
}

// Bad rows are reported once per run, however often the table is read.
void ReportOnce(const MissionData& mission, const std::string& why) {
  // The key joins the ID and the reason, so a mission with two different problems is reported once
  // for each.
  static std::set<std::pair<int, std::string>> reported;
  if (reported.insert({mission.ID, why}).second)
    Log::Warning("MissionManager: mission " + std::to_string(mission.ID) + ": " + why);
}

// Stored counts are never negative; a negative stored value is logged once and read as 0.
int StoredCount(int id) {
  int value = PrefsManager::GetMissionValue(id);
  if (value >= 0) return value;
  static std::set<int> reported;
  if (reported.insert(id).second)
    Log::Warning("MissionManager: stored progress of mission " + std::to_string(id) + " is negative; read as 0");
  return 0;
}

}  // namespace

// Each handler captures this and is registered under it, which is how OnDestroy finds it again. An
// event added here needs its RemoveAll there, or the handler could run on a destroyed manager.
void MissionManager::Awake() {
  // Matches are only counted in memory until SaveMission, unlike the events below.
  FieldEvents::KindMatched.Add([this](int kind) { UpdateMission(Mission::MatchItem, kind, 1); }, this);
  MissionEvents::CoinsSpent.Add([this](int coins) { UpdateMissionAndSave(Mission::UseCoins, -1, coins, false); }, this);
  MissionEvents::PropsGot.Add([this](int tool, int n) { UpdateMissionAndSave(Mission::GetProps, tool, n, false); }, this);
  MissionEvents::RewardVideoWatched.Add([this] { UpdateMissionAndSave(Mission::VideoAds, -1, 1, false); }, this);
  MissionEvents::PlayTimeSaved.Add([this](int s) { UpdateMissionAndSave(Mission::GameTime, -1, s, false); }, this);
}

void MissionManager::OnDestroy() {
  FieldEvents::KindMatched.RemoveAll(this);
  MissionEvents::CoinsSpent.RemoveAll(this);
  MissionEvents::PropsGot.RemoveAll(this);
  MissionEvents::RewardVideoWatched.RemoveAll(this);
  MissionEvents::PlayTimeSaved.RemoveAll(this);
}

void MissionManager::Start() {
  if (!Unlocked()) {
    AllMission.clear();
    return;
  }
  ensureLoaded();
}

// The stored level can pass 5 without the result screen (a level chosen directly, progress
// brought in): missions then open at the next report.
bool MissionManager::ensureLoaded() {
  // A filled list is accepted without testing the unlock again, so loaded missions stay active
  // until the list is cleared.
  if (!AllMission.empty()) return true;
  if (!Unlocked()) return false;
  loadMissions();
  // The unlock is recorded here too, because this path can open missions without UnlockMission
  // having run.
  if (PrefsManager::GetMissionFlag() != 1) PrefsManager::SetMissionFlag();
  return !AllMission.empty();
}

void MissionManager::UnlockMission() {
  if (PrefsManager::GetCurLevel() <= GameDefine::MissionUnlockLevel - 1 || PrefsManager::GetMissionFlag() == 1) return;
  if (AllMission.empty()) loadMissions();
  PrefsManager::SetMissionFlag();
}

// The returned pointers lead into the data table's own vector, so they hold only as long as that
// vector is not resized or destroyed.
std::vector<MissionData*> MissionManager::UsableMissions() {
  std::vector<MissionData*> usable;
  std::vector<MissionData>* table = DataManager::GetMissionDataList();
  if (!table) return usable;
  for (MissionData& mission : *table) {
    // The upper bound matters because UpdateMission uses the ID as an index into CurMissionNums
    // without checking it again.
    if (mission.ID < 1 || mission.ID >= MissionCapacity) {
      ReportOnce(mission, "skipped, its ID is outside 1-" + std::to_string(MissionCapacity - 1));
    } else if (mission.GetTarget().empty()) {
      ReportOnce(mission, "skipped, it has no phase targets");
    } else if (mission.GetRewardValue(0) <= 0) {
      ReportOnce(mission, "skipped, it has no phase rewards");
    } else {
      // A mismatch is only reported, since PhaseCount takes the smaller number: 5 phases with 3
      // targets play as 3.
      if (int(mission.GetTarget().size()) != mission.PhaseNum)
        ReportOnce(mission, "kept with " + std::to_string(PhaseCount(mission)) + " phases: " +
                                std::to_string(mission.GetTarget().size()) + " targets for " +
                                std::to_string(mission.PhaseNum) + " phases");
      usable.push_back(&mission);
    }
  }
  return usable;
}

void MissionManager::loadMissions() { AllMission = UsableMissions(); }

void MissionManager::UpdateMission(Mission type, int target, int value) {
  int t = int(type);
  if (t < 1 || t > 6 || !ensureLoaded()) return;
  for (MissionData* mission : AllMission) {
    if (mission->TypeNum != t) continue;
    bool counts = false;
    switch (type) {
      // For these types a TargetType of -1 accepts whatever was reported; another value must match
      // it exactly.
      case Mission::MatchItem:
      case Mission::UseProps:
      case Mission::UseBuffs: counts = mission->TargetType == -1 || mission->TargetType == target; break;
      case Mission::GetStar:
      case Mission::Level: counts = true; break;
      // TargetType is a minimum here: a mission with 5 counts a combo of 7 but not one of 4.
      case Mission::Combo: counts = mission->TargetType <= target; break;
      default: break;
    }
    if (counts) CurMissionNums[size_t(mission->ID)] = ClampedSum(CurMissionNums[size_t(mission->ID)], value);
  }
}

void MissionManager::SaveMission() {
  for (size_t id = 0; id < CurMissionNums.size(); ++id) {
    int count = CurMissionNums[id];
    // The slot is emptied before the checks below, so a count whose mission is not in the list is
    // dropped and does not turn up in a later save.
    CurMissionNums[id] = 0;
    if (count <= 0) continue;
    bool loaded = std::any_of(AllMission.begin(), AllMission.end(), [id](MissionData* m) { return m->ID == int(id); });
    if (loaded) PrefsManager::SetMissionValue(int(id), ClampedSum(StoredCount(int(id)), count));
  }
}

void MissionManager::UpdateMissionAndSave(Mission type, int target, int value, bool NewTips) {
  int t = int(type);
  if (t < 1 || t > 21 || !ensureLoaded()) return;
  for (MissionData* mission : AllMission) {
    if (mission->TypeNum != t) continue;
    switch (type) {
      // The types from here to ReviveTimes ignore the target: a report adds its value to each
      // mission of its type.
      case Mission::UseCoins:
      case Mission::LogOn:
      case Mission::FillFail:
      case Mission::TimeOutFail:
      case Mission::Challenge:
      case Mission::VideoAds:
      case Mission::Spin:
      case Mission::Mofabang:
      case Mission::StarBox:
      case Mission::ExtraBox:
      case Mission::ReviveTimes:
        PrefsManager::SetMissionValue(mission->ID, ClampedSum(StoredCount(mission->ID), value));
        break;
      case Mission::GetProps:
        if (mission->TargetType == -1 || mission->TargetType == target)
          PrefsManager::SetMissionValue(mission->ID, ClampedSum(StoredCount(mission->ID), value));
        break;
      // Play time is kept as a 64-bit number of seconds, apart from the int counts;
      // GetMissionValue turns it into minutes.
      case Mission::GameTime: {
        int64_t stored = std::max<int64_t>(PrefsManager::GetMissionlongValue(mission->ID), 0);
        int64_t add = std::max(value, 0);
        // The room left is tested before adding, because the sum itself could overflow; a total
        // that does not fit stays at the maximum.
        PrefsManager::SetMissionlongValue(mission->ID, stored > std::numeric_limits<int64_t>::max() - add
                                                           ? std::numeric_limits<int64_t>::max()
                                                           : stored + add);
        break;
      }
      default: break;
    }
    // Comes after the write, so the menu is redrawn with the new progress already stored.
    if (NewTips) refreshMenuMarker();
  }
}

void MissionManager::refreshMenuMarker() {
  if (UIMenu* menu = UIMenu::Get()) menu->UpdateMissionTips();
}

// Theme, shop item and level missions get their value from what the player owns or has reached; no
// stored count is read for them.
int MissionManager::GetMissionValue(MissionData& mission) {
  switch (Mission(mission.TypeNum)) {
    case Mission::UnlockTheme: {
      int owned = 0;
      // The first theme in the table counts as owned whatever its stored state.
      if (auto* themes = DataManager::GetThemeDataList())
        for (size_t i = 0; i < themes->size(); ++i)
          owned += i == 0 || PrefsManager::GetThemeState((*themes)[i].ID) == 1;
      return owned;
    }
    case Mission::UnlockShopItem: {
      int owned = 0;
      if (auto* shop = DataManager::GetShopDataList())
        for (const ShopData& item : *shop) owned += PrefsManager::GetShopItemState(item.ID) == 1;
      return owned;
    }
    // The stored level is the one to play next, so a stored 8 means 7 levels passed.
    case Mission::Level: return std::max(PrefsManager::GetCurLevel() - 1, 0);
    case Mission::GameTime: {
      // Only whole minutes count towards the target: 150 stored seconds give 2.
      int64_t minutes = std::max<int64_t>(PrefsManager::GetMissionlongValue(mission.ID), 0) / 60;
      return int(std::min<int64_t>(minutes, std::numeric_limits<int32_t>::max()));
    }
    default: return StoredCount(mission.ID);
  }
}

int MissionManager::PhaseCount(MissionData& mission) {
  return std::max(0, std::min(mission.PhaseNum, int(mission.GetTarget().size())));
}

bool MissionManager::CheckMissionIsFinish(MissionData& mission) {
  return PrefsManager::GetMissionState(mission.ID) >= PhaseCount(mission);
}

// The phase check comes first because it keeps the target index in range. With targets 10 and 20
// and progress 12, state 0 is claimable; after the claim, state 1 has to wait for 20.
bool MissionManager::CheckMissionIsComplete(MissionData& mission) {
  int state = std::max(PrefsManager::GetMissionState(mission.ID), 0);
  if (state >= PhaseCount(mission)) return false;
  return GetMissionValue(mission) >= mission.GetTarget()[size_t(state)];
}

// While missions are locked and none are loaded the result is 0. A mission whose progress has
// passed several targets still counts once, as only its current phase is tested.
int MissionManager::CheckFinishMission() {
  ensureLoaded();
  int n = 0;
  for (MissionData* mission : AllMission) n += CheckMissionIsComplete(*mission);
  return n;
}

// stateValue is the mission's new total of claimed phases, not a step to add: the row passes its
// old state plus one.
void MissionManager::FinishMission(int id, int stateValue) {
  PrefsManager::SetMissionState(id, stateValue);
  PrefsManager::SetTargetMissionValue(1);
}
