#pragma once
#include <set>
#include <vector>

#include "game/core/GameDefine.h"
#include "game/core/Singleton.h"

struct MissionData;

// The missions: long-running achievements of several phases that turn play into coins.
// Missions exist from stored level 5 (and with the mission switch on); before that every
// report is ignored.
//
// Reporting progress (call from anywhere at or above the screens; lower parts raise the
// events of FieldEvents / MissionEvents, which this manager turns into reports):
//   if (MissionManager* missions = MissionManager::Instance())
//     missions->UpdateMissionAndSave(GameDefine::MissionType::Spin, -1, 1, true);
// - UpdateMission(type, target, value): an in-level event (match, star, combo, prop, booster),
//   kept in CurMissionNums until SaveMission. Only types 1 to 6 count here.
// - UpdateMissionAndSave(type, target, value, NewTips): stored at once (coins spent, log-on,
//   fails, challenge, video, spin, play time, magic wand, star box, extra box, revive, props
//   got); with NewTips the menu's missions marker is redrawn.
// - SaveMission(): stores and clears the in-level counts. The level end, the pause screen's
//   home and restart, and a level left from the result screen call it; a second call stores
//   nothing twice.
// - UnlockMission(): the result screen calls it when the player reaches level 5.
// - CheckFinishMission(): how many missions have a phase to claim (the menu's marker).
// - FinishMission(id, stateValue): a phase was claimed on the missions screen.
class MissionManager : public SingletonComponent<MissionManager> {
 public:
  // CurMissionNums has room for mission IDs 1 to MissionCapacity - 1.
  static constexpr int MissionCapacity = 64;

  std::vector<MissionData*> AllMission;  // empty until unlocked; then the usable table rows
  std::vector<int> CurMissionNums = std::vector<int>(MissionCapacity, 0);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateMission(GameDefine::MissionType type, int target, int value);
  void UpdateMissionAndSave(GameDefine::MissionType type, int target, int value, bool NewTips);
  void SaveMission();
  void UnlockMission();

  static int GetMissionValue(MissionData& mission);
  int CheckFinishMission();
  static bool CheckMissionIsComplete(MissionData& mission);
  static bool CheckMissionIsFinish(MissionData& mission);
  // Phases a mission has: its PhaseNum, never more than its targets.
  static int PhaseCount(MissionData& mission);
  static void FinishMission(int id, int stateValue);

  // The mission table without the rows that cannot be played (each logged once): no
  // targets or rewards, or an ID outside 1 .. MissionCapacity - 1.
  static std::vector<MissionData*> UsableMissions();

 private:
  void loadMissions();
  bool ensureLoaded();
  void refreshMenuMarker();
};
