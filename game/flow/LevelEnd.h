#pragma once
#include "game/core/Singleton.h"
#include "game/screens/framework/UIManager.h"

// The end of a level on screen: the result at once on a loss or a won first level, else the
// win sequence (rating, new theme, extra box or result, as the screen manager decides) once
// the HUD has turned the time left into stars. Reports the level's end to analytics.
class LevelEnd : public SingletonComponent<LevelEnd> {
 public:
  void Awake() override;
  void OnDestroy() override;

  void OnGameFinished(bool IsWin, bool IsContainerFull);

 private:
  void winSequence(int levelPlayed, bool normalMode);
  void reportLevelEnd(bool IsWin, bool IsContainerFull, int level) const;
};
