/*
 * Plays a run of levels from the menu and back, recording one Outcome for each attempt. Update
 * steps from the menu through play and the result to the star box or straight home, and the
 * outcome is recorded only when the menu is ready again, so that coins and banked stars are final.
 * A LevelBot plays the levels, while the coroutines here handle the level start screen and an
 * optional pause. startLevel resets all the state that belongs to one attempt, and losses_ carries
 * over between attempts.
 */
#include "game/bot/LevelSeries.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/screens/level/BuffItem.h"
#include "game/screens/level/BuyBuff.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UIPause.h"
#include "game/screens/level/UITool.h"
#include "game/data/ThemeData.h"
#include "game/meta/UINewTheme.h"
#include "game/meta/UIRate.h"
#include "game/meta/UIStarReward.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AdPacing.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/menu/UIMenu.h"

namespace {

// True once the menu is shown and no black transition is up; it serves both to start a level and
// to tell that the last one is fully over.
bool MenuReady() {
  UIManager* manager = UIManager::Instance();
  UIMenu* menu = UIMenu::Get();
  bool transition = manager && manager->uiblack && manager->uiblack->isShow;
  return manager && manager->AfterShowInit && menu && menu->IsShown() && !transition;
}

}  // namespace

std::string LevelSeries::Describe(const Outcome& o) {
  char line[240];
  std::snprintf(line, sizeof line, "level %d%s: %s, %d star%s, %d coins, %d s left (%.0f s played), props used: %s",
                o.level, o.attempt > 1 ? (" try " + std::to_string(o.attempt)).c_str() : "",
                o.won ? "won" : o.boxFull ? "lost, box full" : "lost, time out", o.stars, o.stars == 1 ? "" : "s",
                o.coins, o.timeLeft, o.seconds, LevelBot::DescribeProps(o.propsUsed).c_str());
  // The optional parts are appended to a string, so the fixed buffer limits only the first part of
  // the line.
  std::string text = line;
  if (!o.newTheme.empty()) text += ", theme " + o.newTheme + " unlocked";
  if (o.extraBox) text += o.extraBoxOpened ? ", gift box opened" : ", gift box passed";
  if (o.won) text += "; star bar " + std::to_string(o.starsBanked) + (o.starBoxOpened ? ", star box opened" : "");
  return text;
}

void LevelSeries::Start() {
  // Made ahead of the first level: the bot follows the levels from their start event on.
  bot_ = GameObject::Create("LevelBot")->AddComponent<LevelBot>();
  bot_->strategy = strategy;
}

void LevelSeries::Update() {
  if (done) return;
  switch (step_) {
    case Step::Menu:
      if (MenuReady()) startLevel();
      return;
    case Step::Playing:
      if (!onLevelStart_ && UILevelStart::Get() && UILevelStart::Get()->IsShown()) {
        // Set before the coroutine starts, so that the screen, which stays up for many frames, is
        // handled once per level.
        onLevelStart_ = true;
        StartCoroutine(levelStart());
      }
      // The clock for pauseAfter starts at the first frame where the HUD exists and is not paused;
      // -1 means it has not started.
      if (playStart_ < 0 && UIGamePlay::Get() && !UIGamePlay::Get()->IsPause) playStart_ = Time::time;
      if (pauseAfter > 0 && !pausedThisLevel_ && playStart_ >= 0 && Time::time - playStart_ >= pauseAfter &&
          !bot_->result.finished) {
        pausedThisLevel_ = true;
        StartCoroutine(pauseAndContinue());
      }
      if (!bot_->result.finished) return;
      if (!current_.timeLeft && UIGamePlay::Get()) current_.timeLeft = UIGamePlay::Get()->GetRemainTime();
      // The pop-ups that can come up before the result are cleared first; the result waits while
      // one is shown.
      if (takeWinSteps()) return;
      if (UIResult::Get() && UIResult::Get()->IsShown()) onResult();
      return;
    case Step::Result:
      if (UIStarReward* stars = UIStarReward::Get(); stars && stars->IsShown()) {
        step_ = Step::StarBox;
        return;
      }
      [[fallthrough]];
    case Step::StarBox:
      // Reached from the Result step as well, when no star box screen is up; then only the menu
      // check below applies.
      if (step_ == Step::StarBox) onStarBox();
      [[fallthrough]];
    case Step::Home:
      if (!MenuReady()) return;
      // A lost attempt arrives as Step::Home and keeps 0 coins. For a win this is the net change
      // since before the start screen, so coins spent there lower it.
      if (step_ != Step::Home) current_.coins = PrefsManager::GetCoin() - coinsBefore_;
      if (current_.won) current_.starsBanked = PrefsManager::GetStar();
      record();
      step_ = Step::Menu;
      return;
  }
}

void LevelSeries::startLevel() {
  // Raises the saved level once, on the first start, and never lowers it; a save already past
  // firstLevel starts from where it is.
  if (!started_ && PrefsManager::GetCurLevel() < firstLevel) PrefsManager::SetCurLevel(firstLevel);
  started_ = true;
  int level = PrefsManager::GetCurLevel();
  if (level > lastLevel) {
    done = true;
    return;
  }
  current_ = Outcome{};
  boxAsked_ = false;
  rateAsked_ = false;
  current_.level = level;
  current_.attempt = losses_ + 1;
  coinsBefore_ = PrefsManager::GetCoin();
  // A finished flag from the last attempt would end the Playing step at once, so it is cleared
  // before the menu's start button is pressed.
  bot_->result = {};
  onLevelStart_ = pausedThisLevel_ = false;
  playStart_ = -1;
  rateAsked_ = false;
  UIMenu::Get()->OnClickStart();
  step_ = Step::Playing;
}

bool LevelSeries::takeWinSteps() {
  if (UIRate* rate = UIRate::Get(); rate && rate->IsShown()) {
    // Pressed once; until the prompt has closed, the following frames only wait.
    if (!rateAsked_) rate->OnClickCancle();  // not now: the prompt comes back later
    rateAsked_ = true;
    return true;
  }
  if (UINewTheme* theme = UINewTheme::Get(); theme && theme->IsShown()) {
    if (theme->CurTheme) current_.newTheme = theme->CurTheme->ID;
    // The theme is noted at once, but it can be collected only after the reveal.
    if (theme->IsRevealed()) theme->OnClickCollect();
    return true;
  }
  UIExtraBox* box = UIExtraBox::Get();
  if (!box || !box->IsShown()) return false;
  current_.extraBox = true;
  if (box->IsRewardShown()) {
    current_.extraBoxOpened = true;
    box->OnClickClaimBtn();
  } else if (!box->IsOpenBox) {
    AdPacing* ads = AdPacing::Instance();
    bool videoOn = ads && ads->IsShowVideo;
    // The box is asked for at most once a level. Later frames wait while the video is on; if it
    // ends with the box still closed, the gift is declined.
    if (!boxAsked_ && Platform::IsVideoAdsReady()) {
      boxAsked_ = true;
      box->OnClickOpenBox();
    } else if (!videoOn) {
      box->OnClickNoThank();  // no video offered, or it was closed before the end
    }
  }
  return true;
}

void LevelSeries::onResult() {
  UIResult* result = UIResult::Get();
  UIGamePlay* hud = UIGamePlay::Get();
  current_.won = bot_->result.won;
  current_.boxFull = bot_->result.boxFull;
  current_.seconds = bot_->result.secondsPlayed;
  current_.propsUsed = bot_->result.propsUsed;
  current_.stars = hud ? hud->GetCurStar() : 0;
  if (current_.won) {
    losses_ = 0;
    result->OnClickCollectBtn();
    step_ = Step::Result;
    return;
  }
  // With a limit of 2, the second loss on level 5 clears the count and moves the save to level 6,
  // which then starts as attempt 1.
  if (++losses_ >= attemptsPerLevel) {
    losses_ = 0;
    PrefsManager::SetCurLevel(current_.level + 1);
  }
  result->OnClickHomeBtn();
  step_ = Step::Home;
}

// On the level start screen: end the magnet lesson if it runs, pick the boosters (buying one
// with coins when there is none; without the coins the top-up is looked at and closed), Play.
Routine LevelSeries::levelStart() {
  co_await WaitForSeconds(lookSeconds);
  UILevelStart* start = UILevelStart::Get();
  if (!start) co_return;
  // The lesson is answered first; the loop below compares against the selection this leaves and
  // corrects it if needed.
  if (start->curTutorial != UILevelStart::Lesson::None && !start->BuffItems.empty()) start->BuffItems[0]->OnClickBuffBtn();
  for (BuffItem* slot : start->BuffItems) {
    // One bit per booster index: a value of 5 asks for boosters 0 and 2.
    bool wanted = boosters & (1 << slot->BuffIndex);
    // A negative count rules the slot out. A slot already in the wanted state is left alone,
    // because a click would change it.
    if (slot->BuffNum < 0 || wanted == slot->IsSelectFlag) continue;
    if (slot->BuffNum > 0 || !wanted) {
      slot->OnClickBuffBtn();
      continue;
    }
    // None in stock but wanted: the click is expected to bring up the purchase window, and without
    // it the slot is passed over.
    slot->OnClickBuffBtn();
    BuyBuff* buy = BuyBuff::Get();
    if (!buy || !buy->IsShown()) continue;
    co_await WaitForSeconds(lookSeconds);
    buy->OnClickCoinBuyBtn();
    if (UITool* tool = UITool::Get(); tool && tool->IsShown()) {
      co_await WaitForSeconds(lookSeconds);
      tool->OnClickCloseBtn();
    }
    // Still open when the purchase did not go through, so it is closed before the next slot or
    // Play is pressed.
    if (buy->IsShown()) {
      co_await WaitForSeconds(lookSeconds / 2);
      buy->OnClickCloseBtn();
    }
  }
  co_await WaitForSeconds(lookSeconds / 2);
  start->OnClickPlayBtn();
}

Routine LevelSeries::pauseAndContinue() {
  UIGamePlay* hud = UIGamePlay::Get();
  if (!hud) co_return;
  hud->OnClickPauseBtn();
  co_await WaitForSeconds(lookSeconds);
  // Looked up after the wait, and pressed only if the pause screen is really up.
  if (UIPause* pause = UIPause::Get(); pause && pause->IsShown()) pause->OnClickContinueBtn();
}

// The star box screen: the bar fills; a full bar opens the box, whose reward is collected;
// then home.
void LevelSeries::onStarBox() {
  UIStarReward* stars = UIStarReward::Get();
  if (!stars || !stars->IsShown()) return;
  // While neither state holds, the screen is still busy and nothing is pressed; Update calls again
  // next frame.
  if (stars->IsWaitingForCollect()) {
    current_.starBoxOpened = true;
    stars->OnClickCollectBtn();
  } else if (stars->IsWaitingForNext()) {
    stars->OnClickHomeBtn();
  }
}

void LevelSeries::record() {
  outcomes.push_back(current_);
  if (onOutcome) onOutcome(current_);
}
