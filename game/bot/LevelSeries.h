#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/bot/LevelBot.h"

// Plays the stored levels one after another the way a player goes round the game: Play on
// the menu, on the level start screen the chosen boosters (bought with coins when there are
// none) and Play, a bot plays the level, then the steps after a win ("not now" to the rating
// prompt, the new theme's Play, the gift box opened by video when one is offered, else
// "No, thanks"), the result screen's Collect (a win, which pays the coins and stores the next
// level) and the star box screen (its box collected when it opens, then Home), or Home (a
// loss), lead back to the menu. A level lost `attemptsPerLevel` times in a row is passed over
// by storing the next one. With pauseAfter, each level is paused that many seconds in and
// continued a second later.
class LevelSeries : public Component {
 public:
  struct Outcome {
    int level = 0;
    int attempt = 1;
    bool won = false;
    bool boxFull = false;
    int stars = 0;
    int coins = 0;     // coins the level paid
    int timeLeft = 0;  // seconds on the clock when it ended
    int starsBanked = 0;  // stars in the star bar after the level
    bool starBoxOpened = false;
    float seconds = 0;
    std::array<int, 4> propsUsed{};
    std::string newTheme;   // the theme the win unlocked, if any
    bool extraBox = false;  // the gift box was offered
    bool extraBoxOpened = false;
  };

  int firstLevel = 1;
  int lastLevel = 1;
  int attemptsPerLevel = 3;
  LevelBot::Strategy strategy = LevelBot::Strategy::Good;
  int boosters = 0;       // bit set: magnet 1, clock 2, magic wand 4
  float pauseAfter = 0;   // seconds into each level; 0: never
  float lookSeconds = 1;  // how long a pop-up is looked at before the next tap
  std::vector<Outcome> outcomes;
  std::function<void(const Outcome&)> onOutcome;
  bool done = false;

  void Start() override;
  void Update() override;
  static std::string Describe(const Outcome& o);

 private:
  enum class Step { Menu, Playing, Result, StarBox, Home };
  void startLevel();
  void onResult();
  // The win's steps before the result screen; true while one is on screen.
  bool takeWinSteps();
  void onStarBox();
  void record();
  Routine levelStart();
  Routine pauseAndContinue();

  Step step_ = Step::Menu;
  bool started_ = false;
  LevelBot* bot_ = nullptr;
  Outcome current_;
  int coinsBefore_ = 0;
  int losses_ = 0;
  bool onLevelStart_ = false;
  bool pausedThisLevel_ = false;
  float playStart_ = -1;
  bool boxAsked_ = false;
  bool rateAsked_ = false;
};
