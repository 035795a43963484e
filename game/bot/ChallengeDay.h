#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/bot/LevelBot.h"

// Plays one calendar day's three challenges the way a player does: the menu's daily button,
// Play on the calendar (Play again on the star target's start pop-up), a bot plays the level
// through the pointer, then "not now" on a gift box, the result's Collect and the star box
// screen's Next, or Home and the calendar again after a loss. A challenge lost
// `attemptsPerChallenge` times ends the day.
class ChallengeDay : public Component {
 public:
  struct Outcome {
    int challenge = 1;  // 1..3, the day's challenge played
    int attempt = 1;
    std::string mode;   // clear, mid clear, star target
    bool won = false;
    bool boxFull = false;
    int stars = 0;
    int starTarget = 0;
    int timeLeft = 0;
    float seconds = 0;
  };

  LevelBot::Strategy strategy = LevelBot::Strategy::Good;
  int attemptsPerChallenge = 3;
  std::vector<Outcome> outcomes;
  std::function<void(const Outcome&)> onOutcome;
  bool done = false;
  bool dayFinished = false;  // the calendar counts the day as finished

  void Start() override;
  void Update() override;
  static std::string Describe(const Outcome& o);

 private:
  enum class Step { Menu, Calendar, Playing, Result, StarBox };
  void play();
  void onResult();
  void finish(const Outcome& o);

  Step step_ = Step::Menu;
  LevelBot* bot_ = nullptr;
  Outcome current_;
  int losses_ = 0;
};
