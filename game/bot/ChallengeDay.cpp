/*
 * Drives a day's calendar challenges through the game's own screens and records an Outcome for
 * each try. Update is a state machine: it looks at which screen is shown, presses a button or
 * waits, and moves step_ on. A LevelBot on its own object plays the levels, and its
 * result.finished tells this component that a level has ended. onResult then fills current_,
 * reports it and leaves the result screen.
 */
#include "game/bot/ChallengeDay.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "game/core/LevelState.h"
#include "game/data/DailyChallengeData.h"
#include "game/meta/ChallengeRules.h"
#include "game/meta/UIChaStart.h"
#include "game/meta/UIChallenge.h"
#include "game/meta/UIReward.h"
#include "game/meta/UIStarReward.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/CalendarTool.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/menu/MenuRules.h"
#include "game/screens/menu/UIMenu.h"

namespace {

using Mode = GameDefine::GameMode;

// Buttons are pressed only after the manager's first show and while no black transition is up;
// Update skips the frame otherwise.
bool Ready() {
  UIManager* manager = UIManager::Instance();
  bool transition = manager && manager->uiblack && manager->uiblack->isShow;
  return manager && manager->AfterShowInit && !transition;
}

const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::ChallengeClear: return "clear";
    case Mode::ChallengeMidClear: return "mid clear";
    case Mode::ChallengeStar: return "star target";
    default: return "not a challenge";
  }
}

}  // namespace

std::string ChallengeDay::Describe(const Outcome& o) {
  char line[200];
  std::snprintf(line, sizeof line, "challenge %d of 3 (%s)%s: %s, %d star%s%s, %d s left (%.0f s played)", o.challenge,
                o.mode.c_str(), o.attempt > 1 ? (" try " + std::to_string(o.attempt)).c_str() : "",
                o.won ? "won" : o.boxFull ? "lost, box full" : "lost, time out", o.stars, o.stars == 1 ? "" : "s",
                o.starTarget > 0 ? (" of " + std::to_string(o.starTarget)).c_str() : "", o.timeLeft, o.seconds);
  return line;
}

void ChallengeDay::Start() {
  bot_ = GameObject::Create("LevelBot")->AddComponent<LevelBot>();
  bot_->strategy = strategy;
}

void ChallengeDay::Update() {
  if (done || !Ready()) return;
  UIChallenge* calendar = UIChallenge::Get();
  UIReward* reward = UIReward::Get();
  switch (step_) {
    case Step::Menu: {
      UIMenu* menu = UIMenu::Get();
      if (!menu || !menu->IsShown()) return;
      if (!MenuRules::DailyOpen(PrefsManager::GetCurLevel())) PrefsManager::SetCurLevel(10);
      menu->OnClickDaily();
      step_ = Step::Calendar;
      return;
    }
    case Step::Calendar:
      if (!calendar || !calendar->IsShown() || calendar->IsShowFly) return;
      if (reward && reward->IsShown()) {  // a month box opened: take it
        reward->OnClickCollectBtn();
        return;
      }
      if (calendar->CurDayChallengeIsFinsh()) {
        // Only a stored count of -1 sets dayFinished, so done alone does not mean that the day was
        // completed: running out of attempts sets done too.
        dayFinished = PrefsManager::GetChaDayTimes(CalendarTool::GetDayStr(calendar->CurSelectDay)) == -1;
        done = true;
        return;
      }
      // With a limit of 3, losses_ reaches 3 after tries 1, 2 and 3, and the day ends here instead
      // of pressing Play again.
      if (losses_ >= attemptsPerChallenge) {
        done = true;
        return;
      }
      // Cleared before Play: a finished flag left from the last level would make the Playing step
      // take the new one as already over.
      bot_->result = {};
      current_ = Outcome{};
      calendar->OnClickPlayBtn();
      step_ = Step::Playing;
      return;
    case Step::Playing:
      if (UIChaStart* start = UIChaStart::Get(); start && start->IsShown() && !start->isClicked) {
        start->OnClickPlayBtn();
        return;
      }
      if (!bot_->result.finished) return;
      // Read before the gift box and result branches below, while the HUD can still be asked; a
      // value of 0 is simply read again next frame.
      if (!current_.timeLeft && UIGamePlay::Get()) current_.timeLeft = UIGamePlay::Get()->GetRemainTime();
      if (UIExtraBox* box = UIExtraBox::Get(); box && box->IsShown()) {  // every third win: not now
        if (!box->IsOpenBox) box->OnClickNoThank();
        return;
      }
      if (UIResult::Get() && UIResult::Get()->IsShown()) onResult();
      return;
    case Step::Result:
      if (UIStarReward* stars = UIStarReward::Get(); stars && stars->IsShown()) step_ = Step::StarBox;
      else if (calendar && calendar->IsShown()) step_ = Step::Calendar;
      return;
    case Step::StarBox: {
      UIStarReward* stars = UIStarReward::Get();
      if (calendar && calendar->IsShown()) {  // the day is finished: the star screen went home
        step_ = Step::Calendar;
        return;
      }
      if (!stars || !stars->IsShown()) return;
      if (stars->IsWaitingForCollect()) {
        stars->OnClickCollectBtn();
      } else if (stars->IsWaitingForNext()) {
        // Next leads into another level without passing the Calendar step, so the same reset is
        // needed here.
        bot_->result = {};
        current_ = Outcome{};
        stars->OnClickNextBtn();
        step_ = Step::Playing;
      }
      return;
    }
  }
}

void ChallengeDay::onResult() {
  const LevelState& level = LevelState::Current();
  UIGamePlay* hud = UIGamePlay::Get();
  UIChallenge* calendar = UIChallenge::Get();
  current_.mode = ModeName(level.CurGameMode);
  current_.won = bot_->result.won;
  current_.boxFull = bot_->result.boxFull;
  current_.seconds = bot_->result.secondsPlayed;
  current_.stars = hud ? hud->GetCurStar() : 0;
  current_.starTarget = level.CurGameMode == Mode::ChallengeStar && hud ? hud->TargetStarNum : 0;
  current_.attempt = losses_ + 1;
  // The calendar has counted a win already; the challenge played is the one before it.
  int times = calendar ? ChallengeRules::ShownTimes(calendar->curSelectDayTimes) : 0;
  // With a shown count of 1, a win was challenge 1 and a loss was challenge 2. The clamp also
  // covers a missing calendar, where a win would give 0.
  current_.challenge = std::clamp(current_.won ? times : times + 1, 1, ChallengeRules::DayMaxTimes);
  finish(current_);
  UIResult* result = UIResult::Get();
  // losses_ belongs to one challenge: a win clears it, a loss keeps it for the next attempt number
  // and the limit check on the calendar.
  if (current_.won) {
    losses_ = 0;
    result->OnClickCollectBtn();
  } else {
    ++losses_;
    result->OnClickHomeBtn();
  }
  step_ = Step::Result;
}

void ChallengeDay::finish(const Outcome& o) {
  // Stored first, so the callback already finds the outcome in the list.
  outcomes.push_back(o);
  if (onOutcome) onOutcome(o);
}
