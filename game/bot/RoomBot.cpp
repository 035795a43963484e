/*
 * Plays one game room by feeding the same pointer input a finger would. Update walks stage_ from
 * Menu through List and Play to Done, moving on from the first two once a needed button could be
 * tapped or the list alone was asked for. In Play, playClick or playDrag chooses a picture and
 * starts a gesture coroutine. busy_ holds back the next decision until that gesture has ended, and
 * wait_ spaces the decisions in seconds. What happened is gathered in result, which Describe turns
 * into a line of text.
 */
#include "game/bot/RoomBot.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/rooms/ClickContainer.h"
#include "game/rooms/ClickItem.h"
#include "game/rooms/DragItem.h"
#include "game/rooms/DropContainer.h"
#include "game/rooms/GameItem.h"
#include "game/rooms/ShopItems.h"
#include "game/rooms/UIClickGame.h"
#include "game/rooms/UIDragGame.h"
#include "game/rooms/UIGameRoom.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/menu/UIMenu.h"

namespace {

glm::vec2 ScreenOf(const Transform& t) { return ui::RectTransformUtility::WorldToScreenPoint(nullptr, t.position()); }

bool OnScreen(glm::vec2 p) { return p.x > 0 && p.y > 0 && p.x < float(Screen::width) && p.y < float(Screen::height); }

// Whether a press at the element's centre reaches it (or one of its children).
bool Reaches(const Transform& element) {
  // The raycast names the object under the point, often a child such as a label or icon, so the
  // walk climbs the parents until it meets the element. An element covered by something outside
  // its own subtree fails, which keeps the bot from pressing through a pop-up.
  glm::vec2 p = ScreenOf(element);
  if (!OnScreen(p)) return false;
  for (GameObject* hit = ui::EventSystem::Raycast(p); hit;
       hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
    if (&hit->transform() == &element) return true;
  return false;
}

template <class T>
T* Pick(const std::vector<T*>& items) {
  return items.empty() ? nullptr : items[size_t(Random::Range(0, int(items.size())))];
}

}  // namespace

// An unknown name returns false and leaves room as the caller set it.
bool RoomBot::ParseRoom(const std::string& name, Room& room) {
  if (name == "list")
    room = Room::List;
  else if (name == "click" || name == "tap")
    room = Room::Click;
  else if (name == "drag")
    room = Room::Drag;
  else if (name == "classic")
    room = Room::Classic;
  else
    return false;
  return true;
}

std::string RoomBot::Describe(Room room, const Result& r) {
  // Indexed by the numeric value of Room, so the order must follow that enum.
  const char* names[] = {"room list", "tap room", "drag room", "classic drag room"};
  char line[200];
  if (r.locked)
    std::snprintf(line, sizeof line, "%s: locked until tomorrow", names[int(room)]);
  else if (!r.finished)
    std::snprintf(line, sizeof line, "%s: unfinished after %d moves", names[int(room)], r.moves);
  else
    std::snprintf(line, sizeof line, "%s: %s after %.1f s, %d moves, %d%% of the boxes filled", names[int(room)],
                  r.won ? "won" : "lost (a box reached the line)", r.secondsPlayed, r.moves, r.progress);
  return line;
}

void RoomBot::Update() {
  if (stage_ == Stage::Done) return;
  // Looked at before the busy_ check, so a result screen that appears in the middle of a gesture
  // is still noticed. It can move the stage to Done, hence the second test below.
  if (stage_ == Stage::Play) watchResult();
  if (busy_ || stage_ == Stage::Done) return;
  if (wait_ > 0) {
    wait_ -= Time::deltaTime;
    return;
  }
  // The default pause before another look; a stage that needs longer overwrites it. A button that
  // can't be reached yet is therefore tried again about 0.3 s later.
  wait_ = 0.3f;
  switch (stage_) {
    case Stage::Menu: {
      UIMenu* menu = UIMenu::Get();
      // tapElement stands last because it sends the press itself; the earlier tests must hold
      // first.
      if (menu && menu->IsShown() && menu->gameRoomBtn && tapElement(menu->gameRoomBtn->transform())) {
        stage_ = Stage::List;
        wait_ = 0.6f;  // the list pops in
      }
      return;
    }
    case Stage::List: {
      UIGameRoom* list = UIGameRoom::Get();
      if (!list || !list->IsShown()) return;
      if (room == Room::List) {
        stage_ = Stage::Done;
        return;
      }
      // Drag and Classic share the DragShop mode and differ only in addIndex: 0 for Drag, 2 for
      // Classic.
      GameDefine::GameMode mode =
          room == Room::Click ? GameDefine::GameMode::ClickShop : GameDefine::GameMode::DragShop;
      int addIndex = room == Room::Classic ? 2 : 0;
      for (GameItem* item : list->ItemList) {
        if (item->CurGameMode != mode || item->addIndex != addIndex || !item->StartBtn) continue;
        if (!item->IsCanPlay) {
          result.locked = true;
          stage_ = Stage::Done;
          return;
        }
        if (tapElement(item->StartBtn->transform())) {
          result.entered = true;
          startTime_ = Time::time;
          // With Strategy::None the work ends here, while the tap just started still runs to its
          // release.
          stage_ = strategy == Strategy::None ? Stage::Done : Stage::Play;
          wait_ = 1;
        }
      }
      return;
    }
    case Stage::Play:
      wait_ = thinkSeconds;
      if (room == Room::Click)
        playClick();
      else
        playDrag();
      return;
    case Stage::Done:
      return;
  }
}

// True means the tap was started, not that it has finished; busy_ is set while it runs.
bool RoomBot::tapElement(const Transform& element) {
  if (!Reaches(element)) return false;
  StartCoroutine(tap(ScreenOf(element)));
  return true;
}

void RoomBot::watchResult() {
  UIResult* shown = UIResult::Get();
  if (!shown || !shown->IsShown()) return;
  result.finished = true;
  // The screen shows a win or a loss through its groups, so the outcome is read from the victory
  // group's opacity.
  result.won = shown->VectoryGroup && shown->VectoryGroup->alpha > 0.5f;
  // Counted from the tap on the start button, so the room's opening is included.
  result.secondsPlayed = Time::time - startTime_;
  if (room == Room::Click) {
    if (UIClickGame* game = UIClickGame::Get()) result.progress = int(game->GetProgress());
  } else if (UIDragGame* game = UIDragGame::Current()) {
    result.progress = int(game->GetProgress());
  }
  stage_ = Stage::Done;
}

void RoomBot::playClick() {
  UIClickGame* game = UIClickGame::Get();
  if (!game || !game->IsMoving || !game->curShopItems) return;
  std::vector<std::string> wanted;
  // Walks down from the first container index, so wanted.front() is the open box in view closest
  // to that index.
  for (int i = game->CurFirstContainerIndex; i >= 0; --i) {
    ClickContainer* box = game->Containers[size_t(i)];
    if (box->IsShow && !box->IsFill() && game->IsInView(box)) wanted.push_back(box->needId);
  }
  auto isWanted = [&](const std::string& id) { return std::find(wanted.begin(), wanted.end(), id) != wanted.end(); };
  std::vector<ClickItem*> choices;
  for (ClickItem* item : game->curShopItems->clickItems) {
    // A picture counts as free only while its group is visible and accepts presses.
    bool free = item->curGroup && item->curGroup->blocksRaycasts && item->curGroup->alpha > 0;
    if (!free || !Reaches(item->transform())) continue;
    bool good = strategy == Strategy::Good;
    // With boxes wanting A and then B, Good taps only A, while Careless taps anything except A and
    // B. If no box is wanted, Good makes no move and Careless may tap any free picture.
    if (good && !wanted.empty() && item->ID == wanted.front()) choices.push_back(item);
    if (!good && !isWanted(item->ID)) choices.push_back(item);
  }
  if (ClickItem* item = Pick(choices)) {
    ++result.moves;
    StartCoroutine(tap(ScreenOf(item->transform())));
  }
}

void RoomBot::playDrag() {
  UIDragGame* game = UIDragGame::Current();
  if (!game || !game->IsMoving || !game->curShopItems || game->CurFirstContainerIndex < 0) return;
  DropContainer* target = nullptr;
  for (int i = game->CurFirstContainerIndex; i >= 0 && !target; --i) {
    DropContainer* box = game->Containers[size_t(i)];
    // The box must be reachable at its centre as well, since that is where the picture is let go.
    if (box->IsShow && !box->IsFill() && box->ContainerObj && Reaches(box->ContainerObj->transform())) target = box;
  }
  if (!target) return;
  std::vector<DragItem*> choices;
  for (DragItem* item : game->curShopItems->dragItems) {
    // A picture whose parent is no longer OldParent has left its shelf place and is not picked up
    // again.
    bool onShelf = item->transform().parent() == item->OldParent;
    if (!onShelf || !Reaches(item->transform())) continue;
    // Comparing the two conditions selects matching pictures for Good and the others for Careless.
    // Only the target's needId is considered, so a careless choice may still suit another box.
    if ((strategy == Strategy::Good) == (item->ID == target->needId)) choices.push_back(item);
  }
  if (DragItem* item = Pick(choices)) {
    ++result.moves;
    // The target goes in as a pointer, not a point, so that the drag can follow it; the transform
    // must live until the drag ends.
    StartCoroutine(drag(ScreenOf(item->transform()), &target->ContainerObj->transform()));
  }
}

Routine RoomBot::tap(glm::vec2 screen) {
  busy_ = true;
  // Press and release fall in different frames, so that code polling once per frame sees both.
  Input::PointerDown(screen);
  co_await NextFrame();
  Input::PointerUp(screen);
  co_await NextFrame();
  busy_ = false;
}

Routine RoomBot::drag(glm::vec2 from, const Transform* to) {
  busy_ = true;
  Input::PointerDown(from);
  co_await NextFrame();
  constexpr int steps = 8;
  glm::vec2 at = from;
  for (int i = 1; i <= steps; ++i) {
    // The target is measured anew at each step: step 4 lies halfway to its present place, and step
    // 8 exactly on it.
    at = from + (ScreenOf(*to) - from) * (float(i) / steps);  // the box sinks while the picture travels
    Input::PointerMove(at);
    co_await NextFrame();
  }
  Input::PointerUp(at);
  co_await NextFrame();
  co_await NextFrame();
  busy_ = false;
}
