#pragma once
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/field/GameController.h"
#include "game/persist/PrefsManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "tests/game/screens/ScreenFixture.h"

// A level in play without a field: the HUD on a canvas, the input controller, and counters
// of the game-wide events.
class LevelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    input = GameObject::Create("Input")->AddComponent<GameController>();
    hud = UIGamePlay::Create(canvasObject);
    GameEvents::GameFinishedEvent.Add([this](bool win, bool full) { finishes.push_back({win, full}); }, this);
    GameEvents::GamePauseEvent.Add([this] { ++pauses; }, this);
    GameEvents::GameResumeEvent.Add([this] { ++resumes; }, this);
    Step();  // components start
  }
  void TearDown() override {
    GameEvents::GameFinishedEvent.RemoveAll(this);
    GameEvents::GamePauseEvent.RemoveAll(this);
    GameEvents::GameResumeEvent.RemoveAll(this);
    ScreenTest::TearDown();
  }

  // Opens the HUD on a level of `seconds` with the clock unlocked, and starts play.
  void Play(int seconds, int maxTime = 0) {
    PrefsManager::SetToolTutorial("Timefreeze");
    hud->ShowUI();
    hud->SetGameInfo(seconds, 0, 0, maxTime);
    GameEvents::GameStartEvent.Invoke();
  }
  void Seconds(float s) { Step(int(s * 60 + 0.5f)); }

  GameController* input = nullptr;
  UIGamePlay* hud = nullptr;
  std::vector<std::pair<bool, bool>> finishes;
  int pauses = 0, resumes = 0;
};
