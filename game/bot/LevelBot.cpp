/*
 * Plays a level by sending pointer input, one action at a time. The game's start and finish events
 * switch playing_ and fill result; in between, Update calls look, which sits out the pause in
 * wait_, then tries a lesson, a helpful prop and finally the best object, in that order. Moves and
 * props run as coroutines over several frames, with busy_ keeping Update from starting a second
 * one. Whoever owns the bot must reset result before another level, because a finished result
 * stops Update.
 */
#include "game/bot/LevelBot.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerTargets.h"
#include "game/flow/GameManager.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/GameController.h"
#include "game/field/ItemReach.h"
#include "game/platform/GameSettingManager.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/TutorialRules.h"
#include "game/screens/level/UItoturial.h"

namespace {

// Counts the box's objects by kind, the kind being the CurData pointer. Objects in NewItemList
// count too, so a pick still on its way in is not overlooked.
std::map<const void*, int> boxCounts() {
  std::map<const void*, int> counts;
  if (ItemContainer* box = ItemContainer::Instance()) {
    for (ItemBase* b : box->CurItemList) ++counts[b->CurData];
    for (ItemBase* b : box->NewItemList) ++counts[b->CurData];
  }
  return counts;
}

}  // namespace

void LevelBot::Start() {
  // The handlers capture this and are registered under it, which is how OnDestroy finds and
  // removes them before the pointer goes stale.
  GameEvents::GameStartEvent.Add([this] {
    playing_ = true;
    startTime_ = lastMoveTime = Time::time;
    noMoveReason.clear();
  }, this);
  GameEvents::GameFinishedEvent.Add([this](bool win, bool full) {
    playing_ = false;
    result.finished = true;
    result.won = win;
    result.boxFull = full;
    result.secondsPlayed = Time::time - startTime_;
    finishTime = Time::time;
  }, this);
}

void LevelBot::OnDestroy() {
  GameEvents::GameStartEvent.RemoveAll(this);
  GameEvents::GameFinishedEvent.RemoveAll(this);
}

// Writes the touch point to at only on success; after false the caller must not read it.
bool LevelBot::pickable(ItemBase* item, const ui::PointerTargets& screen, glm::vec2& at) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  ItemReach::Result reach = ItemReach::Check(*item, *cam, screen);
  if (!reach.point) return false;
  at = *reach.point;
  return true;
}

std::string LevelBot::Situation() {
  ItemManager* field = ItemManager::Instance();
  ItemContainer* box = ItemContainer::Instance();
  Camera* cam = Camera::main();
  if (!field || !box || !cam) return "no field";
  std::map<ItemReach::Reach, int> reaches;
  const ui::PointerTargets screen = ui::PointerTargets::Gather();
  int loose = 0;
  for (ItemBase* item : field->EnableList) {
    // An object already in the box can still be in the field's list, so it is skipped here, as in
    // choose and propThatHelps.
    if (box->IsContainItem(item) >= 0) continue;
    ++loose;
    ++reaches[ItemReach::Check(*item, *cam, screen).reach];
  }
  std::string text = "field " + std::to_string(loose) + " loose (";
  bool first = true;
  for (auto [reach, count] : reaches) {
    text += (first ? "" : ", ") + std::to_string(count) + " " + ItemReach::Name(reach);
    first = false;
  }
  int inBox = int(box->CurItemList.size() + box->NewItemList.size());
  return text + "), box " + std::to_string(inBox) + " of " + std::to_string(box->MaxCount);
}

ItemBase* LevelBot::choose(const ui::PointerTargets& screen) const {
  ItemManager* field = ItemManager::Instance();
  ItemContainer* box = ItemContainer::Instance();
  if (!field || !box) return nullptr;
  auto inBox = boxCounts();
  int free = box->MaxCount - int(box->CurItemList.size() + box->NewItemList.size());
  std::map<const void*, int> visible;
  std::vector<ItemBase*> candidates;
  for (ItemBase* item : field->EnableList) {
    glm::vec2 at;
    if (box->IsContainItem(item) >= 0 || !pickable(item, screen, at)) continue;
    candidates.push_back(item);
    // Only objects that can be touched now are counted, so a score never relies on a covered copy.
    ++visible[item->CurData];
  }
  if (candidates.empty()) return nullptr;
  // Prefers kinds the box does not hold yet, which fills it without making triples; when there are
  // none, any candidate will do.
  if (strategy == Strategy::Careless) {
    std::vector<ItemBase*> fresh;
    for (ItemBase* c : candidates)
      if (!inBox.count(c->CurData)) fresh.push_back(c);
    auto& pool = fresh.empty() ? candidates : fresh;
    return pool[size_t(Random::Range(0, int(pool.size())))];
  }
  ItemBase* best = nullptr;
  int bestScore = -1;
  for (ItemBase* c : candidates) {
    int have = inBox.count(c->CurData) ? inBox[c->CurData] : 0;
    // Finishing a triple beats making a pair, and a pair beats starting a new kind. One in the box
    // and two visible gives 502, while a new kind with three visible gives 30.
    int score = have == 2 ? 1000 : have == 1 ? 500 + visible[c->CurData] : 10 * visible[c->CurData];
    // With two places or fewer left, a new kind with under three visible copies would clog the
    // box, so it drops below the other choices.
    if (have == 0 && free <= 2 && visible[c->CurData] < 3) score = 1;  // a new kind that cannot finish
    // The factor 4 leaves room for height as a tie-breaker: 502 at height 1.5 becomes 2008 + 3 =
    // 2011. Two units of height weigh as much as one point of the score above.
    score = score * 4 + int(c->transform().position().y * 2);           // higher objects first
    if (score > bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

Routine LevelBot::move(glm::vec2 screen) {
  busy_ = true;
  ++result.moves;
  lastMoveTime = Time::time;
  Input::PointerDown(screen);
  co_await NextFrame();
  // Without the click-to-enter setting a press and release on the spot is not enough, so the
  // object has to be dragged.
  if (!GameSettingManager::IsClickEnterFlag()) {
    // Carry it down to the box in a few steps, then let go over the box.
    ItemContainer* box = ItemContainer::Instance();
    Camera* cam = Camera::main();
    glm::vec2 target = screen;
    if (box && cam) {
      glm::vec3 b = cam->WorldToScreenPoint(box->transform().position());
      target = {b.x, b.y};
    }
    for (int i = 1; i <= 6; ++i) {
      // Step 3 of 6 is halfway: from (100, 600) to (400, 0) it is (250, 300). Step 6 lands on the
      // target, where the release follows. Each step gets its own frame.
      Input::PointerMove(screen + (target - screen) * (float(i) / 6));
      co_await NextFrame();
    }
    screen = target;
  }
  Input::PointerUp(screen);
  co_await NextFrame();
  wait_ = thinkSeconds;
  busy_ = false;
}

// A prop lesson: press the button the hand points at. The level-1 lesson: take the object
// under the spotlight. True when the lesson decided this move.
bool LevelBot::followLesson() {
  UItoturial* lesson = UItoturial::Get();
  if (!lesson) return false;
  if (UItoturial::CurTutorialType != TutorialType::None) {
    // The hand points at a prop button: press the prop it teaches.
    if (const TutorialRules::PropLesson* taught = TutorialRules::LessonOf(UItoturial::CurTutorialType))
      StartCoroutine(useProp(taught->button));
    else wait_ = 0.2f;
    // True even when nothing was pressed, so that no ordinary move is made while the lesson is up.
    return true;
  }
  GameController* input = GameController::Instance();
  if (!input || !input->ToturialFlag || !input->LessonTarget) return false;
  glm::vec2 at;
  if (pickable(input->LessonTarget, ui::PointerTargets::Gather(), at)) StartCoroutine(move(at));
  else wait_ = 0.2f;
  return true;
}

int LevelBot::propThatHelps(const ui::PointerTargets& screen) const {
  UIGamePlay* hud = UIGamePlay::Get();
  ItemContainer* box = ItemContainer::Instance();
  ItemManager* field = ItemManager::Instance();
  GameController* input = GameController::Instance();
  if (strategy != Strategy::Good || !hud || !box || !field || !input || hud->IsPause || !input->CanDragFlag())
    return -1;
  // A prop can be used when it is unlocked, in stock and has a button on the HUD to press.
  auto ready = [&](int i) { return HudProps::Unlocked(i) && HudProps::Stock(i) > 0 && hud->PropBtns[size_t(i)]; };
  if (!box->NewItemList.empty()) return -1;  // let the box settle first
  if (ready(HudProps::TimeFreeze) && hud->clock.IsShowTime && !hud->clock.TimeFreeze &&
      hud->clock.GameTimeRemaining > 0 && hud->clock.GameTimeRemaining < 20)
    return HudProps::TimeFreeze;

  auto inBox = boxCounts();
  std::map<const void*, int> reach;
  int candidates = 0;
  for (ItemBase* item : field->EnableList) {
    glm::vec2 at;
    if (box->IsContainItem(item) >= 0 || !pickable(item, screen, at)) continue;
    ++reach[item->CurData];
    ++candidates;
  }
  if (candidates == 0) return -1;
  // NewItemList is known to be empty here, so CurItemList alone gives the free places.
  int free = box->MaxCount - int(box->CurItemList.size());
  bool pairStuck = false, anyMatch = false;
  for (auto [kind, n] : inBox) {
    // A match is a reachable object of a kind in the box, or three reachable ones of the same
    // kind.
    if (reach.count(kind)) anyMatch = true;
    if (n == 2 && !reach.count(kind)) pairStuck = true;
  }
  for (auto [kind, n] : reach)
    if (n >= 3) anyMatch = true;
  // The order matters: completing a stuck pair frees places, so it comes before taking an object
  // back, and shaking is the last resort. In a box of 7, take back needs 6 or more held and shake
  // 4 or more.
  if (pairStuck && ready(HudProps::Tips) && box->CanTips()) return HudProps::Tips;
  if (free <= 1 && !anyMatch && ready(HudProps::TakeBack) && !box->CurItemList.empty()) return HudProps::TakeBack;
  if (!anyMatch && free <= 3 && ready(HudProps::Shake)) return HudProps::Shake;
  return -1;
}

Routine LevelBot::useProp(int index) {
  UIGamePlay* hud = UIGamePlay::Get();
  if (!hud || !hud->PropBtns[size_t(index)]) co_return;
  busy_ = true;
  lastMoveTime = Time::time;
  int before = HudProps::Stock(index);
  glm::vec3 p = hud->PropBtns[size_t(index)]->transform().position();
  Input::PointerDown({p.x, p.y});
  co_await NextFrame();
  Input::PointerUp({p.x, p.y});
  co_await NextFrame();
  // The stock tells whether the press worked; a press that used nothing up is not counted.
  if (HudProps::Stock(index) < before) ++result.propsUsed[size_t(index)];
  wait_ = 1.0f;  // let the prop play out
  busy_ = false;
}

void LevelBot::Update() {
  // Reset each frame, so frames without a look report 0 instead of the last measurement.
  lookMs = 0;
  if (!playing_ || busy_ || result.finished) return;
  const auto start = std::chrono::steady_clock::now();
  look();
  lookMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void LevelBot::look() {
  if (wait_ > 0) {
    wait_ -= Time::deltaTime;
    return;
  }
  if (followLesson()) return;
  const ui::PointerTargets screen = ui::PointerTargets::Gather();
  if (int prop = propThatHelps(screen); prop >= 0) {
    StartCoroutine(useProp(prop));
    return;
  }
  ItemBase* target = choose(screen);
  glm::vec2 at;
  // Asked again for the chosen object because choose returns only the object, not its touch point.
  if (!target || !pickable(target, screen, at)) {
    // Only the first reason of a dry spell is kept, which also avoids repeating the costly reach
    // checks on every retry.
    if (noMoveReason.empty()) noMoveReason = "no move: " + Situation();
    wait_ = 0.2f;  // nothing pickable: let the heap settle (or the field rescue it)
    return;
  }
  noMoveReason.clear();
  StartCoroutine(move(at));
}

std::string LevelBot::Describe(const Result& r) {
  char line[160];
  const char* outcome = !r.finished ? "unfinished" : r.won ? "won" : r.boxFull ? "lost (box full)" : "lost (time out)";
  std::snprintf(line, sizeof line, "%s after %.1f s, %d moves, props used: %s", outcome, r.secondsPlayed, r.moves,
                DescribeProps(r.propsUsed).c_str());
  return line;
}

std::string LevelBot::DescribeProps(const std::array<int, 4>& used) {
  // The order must match the HUD's prop index, since used is indexed by it.
  static const char* names[4] = {"take back", "tips", "time freeze", "shake"};
  std::string text;
  for (size_t i = 0; i < used.size(); ++i)
    if (used[i] > 0) text += (text.empty() ? "" : ", ") + std::string(names[i]) + " " + std::to_string(used[i]);
  return text.empty() ? "none" : text;
}
