#include "game/scene/ScreenCatalog.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameEvents.h"
#include "game/core/Links.h"
#include "game/data/ItemData.h"
#include "game/field/GameController.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/flow/GameManager.h"
#include "game/meta/UIPopStore.h"
#include "game/meta/UIStore.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/BuffItem.h"
#include "game/screens/level/BuyBuff.h"
#include "game/screens/level/UIBonusTime.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/level/UItoturial.h"
#include "game/screens/menu/UIMenu.h"
#include "game/data/DataManager.h"
#include "game/data/ThemeData.h"
#include "game/meta/ThemeRules.h"
#include "game/meta/UINewTheme.h"
#include "game/meta/UIPopTheme.h"
#include "game/meta/UITheme.h"

namespace {

using ScreenCatalog::Entry;
using ScreenCatalog::Request;

// Long enough for the show pops and the result's next-theme bar to have run.
constexpr float kSettleSeconds = 2;

// When the screen opened last was done opening (negative: not yet).
float g_doneAt = -1;
const bool resetHooked = [] {
  Engine::hooks().reset += [] { g_doneAt = -1; };
  return true;
}();

auto MenuUp() {
  return WaitUntil([] {
    UIManager* screens = UIManager::Instance();
    return screens && screens->AfterShowInit;
  });
}

auto Playing() {
  return WaitUntil([] {
    ItemManager* field = ItemManager::Instance();
    return field && field->IsPlaying && !field->EnableList.empty();
  });
}

int LevelOf(Request request) { return request.level > 0 ? request.level : PrefsManager::GetCurLevel(); }

auto ResultShown() {
  return WaitUntil([] { return UIResult::Get() && UIResult::Get()->IsShown(); });
}

// The loading bar, held part-way instead of handing over to the menu.
Routine OpenLoading(Request) {
  UIManager* screens = UIManager::Instance();
  UILoading* loading = screens ? screens->uiloading : nullptr;
  if (!loading) co_return;
  loading->SetEnabled(false);
  UILoading::curprogress = 60;
  if (loading->slider) loading->slider->fillAmount = UILoading::curprogress / 100;
  co_await WaitUntil([loading] { return loading->IsShown(); });
}

Routine OpenMenu(Request) { co_await MenuUp(); }

// Play from the menu, as its Play button starts a level, until the heap is on the field.
Routine OpenHud(Request request) {
  co_await MenuUp();
  int level = LevelOf(request);
  GameManager* flow = GameManager::Instance();
  if (!flow) co_return;
  flow->initLevel(level);
  if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
  flow->CreateLevel(level, false);
  co_await Playing();
}

// The field cleared: the level ends as a won one does.
Routine OpenWin(Request request) {
  co_await OpenHud(request);
  if (ItemManager* field = ItemManager::Instance()) field->ClearItems();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClearSound();
  FieldEvents::FieldCleared.Invoke();
  GameEvents::GamePauseEvent.Invoke();
  GameEvents::GameFinishedEvent.Invoke(true, false);
  co_await ResultShown();
}

// Objects tapped into the box, never three of a kind: it fills and the level is lost.
Routine OpenBoxFull(Request request) {
  co_await OpenHud(request);
  ItemManager* field = ItemManager::Instance();
  ItemContainer* box = ItemContainer::Instance();
  if (!field || !box) co_return;
  std::map<std::string, int> taken;
  int sent = 0;
  for (ItemBase* item : std::vector<ItemBase*>(field->EnableList)) {
    if (sent == box->MaxCount) break;
    if (!item->CurData || taken[item->CurData->ID] == 2) continue;
    ++taken[item->CurData->ID];
    ++sent;
    item->ClickSelect();
    box->CheckClickItem(item);
  }
  if (sent < box->MaxCount) Log::Warning("ScreenCatalog: too few kinds on the field to fill the box");
  co_await ResultShown();
}

// The clock a second from the end: the HUD runs it out itself. The clock runs from level 2
// on, once the prop lessons are over (they hold it), so their flags are stored first.
Routine OpenTimeOut(Request request) {
  co_await MenuUp();
  for (const HudProps::Prop& prop : HudProps::Props) PrefsManager::SetToolTutorial(prop.unlockFlag);
  request.level = std::max(LevelOf(request), 2);
  co_await OpenHud(request);
  UIGamePlay* hud = UIGamePlay::Get();
  if (!hud) co_return;
  hud->clock.GameTimeRemaining = 1;
  hud->clock.tempTime = 0;
  co_await ResultShown();
}

auto LessonShown() {
  return WaitUntil([] { return UItoturial::Get() && UItoturial::Get()->IsShown(); });
}

// Level 1 for a player who has not had its lesson: the hand on the first object.
Routine OpenLessonFirst(Request request) {
  co_await MenuUp();
  PrefsManager::SetTutorial(0);
  request.level = 1;
  co_await OpenHud(request);
  co_await LessonShown();
}

// The first object of level 1's lesson taken into the box by the pointer, as a finger would:
// the spotlight and the hand move on to the second.
Routine OpenLessonFirstNext(Request request) {
  co_await OpenLessonFirst(request);
  GameController* input = GameController::Instance();
  ItemContainer* box = ItemContainer::Instance();
  Camera* camera = Camera::main();
  if (!input || !input->LessonTarget || !box || !camera) co_return;
  auto screenOf = [camera](glm::vec3 world) { return glm::vec2(camera->WorldToScreenPoint(world)); };
  glm::vec2 from = screenOf(input->LessonTarget->transform().position());
  glm::vec2 to = GameSettingManager::IsClickEnterFlag() ? from : screenOf(box->transform().position());
  Input::PointerDown(from);
  co_await NextFrame();
  for (int i = 1; i <= 8; ++i) {
    Input::PointerMove(from + (to - from) * (float(i) / 8));
    co_await NextFrame();
  }
  Input::PointerUp(to);
  co_await WaitUntil([] { return UItoturial::Get() && UItoturial::Get()->curIndex == 1; });
}

// Level 2 for a new player: the tips lesson opens with the level.
Routine OpenLessonTips(Request request) {
  co_await MenuUp();
  for (const char* flag : {"Tips", "TakeBack", "Timefreeze", "Shake"}) PlayerPrefs::DeleteKey(std::string("TutorialTool") + flag);
  request.level = 2;
  co_await OpenHud(request);
  co_await LessonShown();
}

// Level 2 after the tips lesson: one object goes into the box and the take-back lesson follows.
Routine OpenLessonTakeBack(Request request) {
  co_await MenuUp();
  PrefsManager::SetToolTutorial("Tips");
  for (const char* flag : {"TakeBack", "Timefreeze", "Shake"}) PlayerPrefs::DeleteKey(std::string("TutorialTool") + flag);
  request.level = 2;
  co_await OpenHud(request);
  ItemManager* field = ItemManager::Instance();
  ItemContainer* box = ItemContainer::Instance();
  if (!field || !box) co_return;
  if (ItemBase* top = field->GetRandomItem()) {
    top->ClickSelect();
    box->CheckClickItem(top);
  }
  FieldEvents::PropLessonDue.Invoke(TutorialType::toolTakeBack);
  co_await LessonShown();
}

// The store from the menu's store button, with coins for a few unlocks.
Routine OpenStore(Request) {
  co_await MenuUp();
  PrefsManager::AddCoin(650 - PrefsManager::GetCoin());
  if (UIMenu* menu = UIMenu::Get()) menu->OnClickShop();
  co_await WaitUntil([] { return UIStore::Get() && UIStore::Get()->IsShown(); });
}

Routine OpenStoreProps(Request request) {
  co_await OpenStore(request);
  if (UIStore* store = UIStore::Get()) store->OnClickPropsPageBtn();
}

// A level with the props unlocked and no shakes left: the shake button opens the pop-up.
Routine OpenPopStore(Request request) {
  co_await MenuUp();
  for (const char* flag : {"Tips", "TakeBack", "Timefreeze", "Shake"}) PrefsManager::SetToolTutorial(flag);
  PrefsManager::AddShakeNum(-PrefsManager::GetShakeNum());
  PrefsManager::AddCoin(120 - PrefsManager::GetCoin());
  request.level = std::max(LevelOf(request), 3);
  co_await OpenHud(request);
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->OnClickProp(HudProps::Shake);
  co_await WaitUntil([] { return UIPopStore::Get() && UIPopStore::Get()->IsShown(); });
}

// A pop-up of the menu, opened by its button.
Routine OpenFromMenu(UITYPE type) {
  co_await MenuUp();
  if (UIBase* screen = UIBase::ScreenOf(type)) screen->ShowUI();
}

Routine OpenSettings(Request) { co_await OpenFromMenu(UITYPE::SETTING); }
Routine OpenExit(Request) { co_await OpenFromMenu(UITYPE::Exit); }

// Level 6 won at the first try, with the rating prompt not yet answered: its win sequence
// asks for a rating.
Routine OpenRate(Request) {
  co_await MenuUp();
  PrefsManager::SetCurLevel(6);
  Links::InitLevel(6);
  if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
  GameEvents::GamePauseEvent.Invoke();
  GameEvents::GameFinishedEvent.Invoke(true, false);
  co_await WaitUntil([] { return UIBase::ScreenOf(UITYPE::RATE) && UIBase::ScreenOf(UITYPE::RATE)->IsShown(); });
}

Routine OpenThemes(Request) { co_await OpenFromMenu(UITYPE::THEME); }

// The chapter list with the level chooser of the chapter in play.
Routine OpenThemeLevels(Request) {
  co_await OpenFromMenu(UITYPE::THEME);
  UITheme* chapters = UITheme::Get();
  auto* themes = DataManager::GetThemeDataList();
  if (!chapters || !themes || themes->empty()) co_return;
  chapters->ShowLevel((*themes)[size_t(ThemeRules::ChapterIndex(PrefsManager::GetCurLevel(), *themes))].ID);
}

Routine OpenPopTheme(Request) { co_await OpenFromMenu(UITYPE::PopTheme); }

// The pop-up's video page for the first locked theme.
Routine OpenPopThemeUnlock(Request) {
  co_await OpenFromMenu(UITYPE::PopTheme);
  UIPopTheme* popup = UIPopTheme::Get();
  auto* themes = DataManager::GetThemeDataList();
  if (!popup || !themes) co_return;
  for (const ThemeData& theme : *themes)
    if (PrefsManager::GetThemeState(theme.ID) != 1) co_return popup->ShowVideoUnlock(theme.ID);
}

// A level won at the end of a chapter: the next theme unlocks.
Routine OpenNewTheme(Request) {
  co_await MenuUp();
  auto* themes = DataManager::GetThemeDataList();
  UINewTheme* screen = UINewTheme::Get();
  if (!themes || !screen) co_return;
  for (ThemeData& theme : *themes)
    if (PrefsManager::GetThemeState(theme.ID) != 1) {
      PrefsManager::SetCurLevel(theme.UnlockLevel - 1);
      if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
      screen->ShowUI(theme);
      break;
    }
  co_await WaitUntil([screen] { return screen->IsRevealed(); });
}

// The gift box after a win, shut; with `open`, opened by a watched video.
Routine OpenGiftBox(bool open) {
  co_await MenuUp();
  UIExtraBox* box = UIExtraBox::Get();
  if (!box) co_return;
  if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
  box->ShowUI(false);
  if (!open) co_return;
  co_await WaitForSeconds(0.5f);
  box->OpenBoxFinish(true);
  co_await WaitUntil([box] { return box->IsRewardShown(); });
}

Routine OpenExtraBox(Request) { co_await OpenGiftBox(false); }
Routine OpenExtraBoxOpened(Request) { co_await OpenGiftBox(true); }

// The menu's Play before level `level` (26 unless asked: every booster unlocked), the
// magnet lesson seen unless `lesson`; the level start screen pops in.
Routine StartScreen(Request request, bool lesson) {
  co_await MenuUp();
  PrefsManager::SetCurLevel(request.level > 1 ? request.level : lesson ? 15 : 26);
  if (!lesson) PrefsManager::SetBuffTutorial(0);
  UIMenu* menu = UIMenu::Get();
  UILevelStart* start = UILevelStart::Get();
  if (!menu || !start) co_return;
  menu->OnClickStart();
  co_await WaitForSeconds(0.5f);
}

Routine OpenLevelStart(Request request) { co_await StartScreen(request, false); }

Routine OpenLevelStartLesson(Request request) {
  co_await StartScreen(request, true);
  co_await WaitUntil([] { return UILevelStart::Get()->curTutorial != UILevelStart::Lesson::None; });
}

// The clock's slot tapped with none in stock and too few coins: the purchase pop-up.
Routine OpenBuyBuff(Request request) {
  co_await StartScreen(request, false);
  UILevelStart* start = UILevelStart::Get();
  if (!start || start->BuffItems.size() < 2) co_return;
  start->BuffItems[1]->OnClickBuffBtn();
  co_await WaitForSeconds(0.3f);
}

// Buying short of coins: the coin top-up over the purchase pop-up.
Routine OpenTopUp(Request request) {
  co_await OpenBuyBuff(request);
  if (BuyBuff* buy = BuyBuff::Get()) buy->OnClickCoinBuyBtn();
  co_await WaitForSeconds(0.3f);
}

// A level in play, its pause button pressed (level 3 at least: the first lessons refuse it).
Routine OpenPause(Request request) {
  request.level = std::max(LevelOf(request), 3);
  co_await OpenHud(request);
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->OnClickPauseBtn();
  co_await WaitForSeconds(0.3f);
}

// Level 26 started with the magic wand: the wand flies to the stars and triples blow up.
Routine OpenBonusWand(Request request) {
  co_await StartScreen(request, false);
  UILevelStart* start = UILevelStart::Get();
  if (!start || start->BuffItems.size() < 3) co_return;
  PrefsManager::SetBuffNum(2, 1);
  start->BuffItems[2]->InitInfo(2);
  start->BuffItems[2]->OnClickBuffBtn();
  start->OnClickPlayBtn();
  co_await WaitUntil([] {
    UIBonusTime* bonus = UIBonusTime::Get();
    return bonus && bonus->BonusGroup && bonus->BonusGroup->alpha >= 1;
  });
}

const std::vector<Entry> kEntries{
    {"loading", "the loading bar over the theme background, held part-way", UITYPE::LOADING, "", OpenLoading},
    {"menu", "the main menu with the stored progress", UITYPE::MENU, "", OpenMenu},
    {"hud", "a level in play (--level N, else the stored level)", UITYPE::GAMEPLAY, "", OpenHud},
    {"result-win", "the result of a won level: coins, next-theme bar", UITYPE::RESULT, "VectoryGroup", OpenWin},
    {"result-lose", "the result of a full box: revive by video, restart", UITYPE::RESULT, "FailGroup", OpenBoxFull},
    {"result-timeout", "the result when time runs out: +60 s by video", UITYPE::RESULT, "FailGroup", OpenTimeOut},
    {"settings", "the settings pop-up of the menu: vibration, sound, music", UITYPE::SETTING, "PopGroup", OpenSettings, true},
    {"rate", "the rating prompt after a won level 6", UITYPE::RATE, "Group1", OpenRate},
    {"exit", "the quit dialog the back key opens on the menu", UITYPE::Exit, "PopGroup", OpenExit, true},
    {"lesson-first", "level 1's lesson: the hand on the first object, under the spotlight", UITYPE::GAMEPLAY, "",
     OpenLessonFirst},
    {"lesson-first-next", "level 1's lesson one object on: the spotlight on the second", UITYPE::GAMEPLAY, "",
     OpenLessonFirstNext},
    {"lesson-tips", "level 2's first lesson: the hand on the tips button", UITYPE::GAMEPLAY, "", OpenLessonTips},
    {"lesson-takeback", "level 2's second lesson: the hand on the take-back button", UITYPE::GAMEPLAY, "",
     OpenLessonTakeBack},
    {"store", "the store's items page from the menu", UITYPE::STORE, "PopGroup/ItemPage", OpenStore, true},
    {"store-props", "the store's props page", UITYPE::STORE, "PopGroup/PropsPage", OpenStoreProps, true},
    {"pop-store", "a level's prop pop-up, opened by a prop with none left", UITYPE::PopStore, "", OpenPopStore},
    {"themes", "the chapter list: one row per theme", UITYPE::THEME, "", OpenThemes, true},
    {"theme-levels", "the level chooser of the chapter in play", UITYPE::THEME, "LevelPageGroup", OpenThemeLevels, true},
    {"poptheme", "the theme pop-up: pick a theme", UITYPE::PopTheme, "", OpenPopTheme, true},
    {"poptheme-unlock", "the theme pop-up's unlock-by-video page", UITYPE::PopTheme, "VideoPageGroup",
     OpenPopThemeUnlock, true},
    {"newtheme", "the next theme unlocked by a win, its kinds shown", UITYPE::NEWTHEME, "poppanel", OpenNewTheme},
    {"extrabox", "the gift box after a win, shut", UITYPE::EXTRABOX, "", OpenExtraBox},
    {"extrabox-open", "the gift box opened by a video, its reward shown", UITYPE::EXTRABOX, "PopGroup/RewardGroup",
     OpenExtraBoxOpened},
    {"levelstart", "the level start screen with the three boosters (--level N, else 26)", UITYPE::LevelStart, "",
     OpenLevelStart, true},
    {"levelstart-lesson", "the level start screen's magnet lesson at level 15", UITYPE::LevelStart, "TutorialGroup",
     OpenLevelStartLesson, true},
    {"buybuff", "the booster purchase pop-up, too few coins: the video for coins", UITYPE::buffBuy, "PopGroup",
     OpenBuyBuff, true},
    {"topup", "the coin top-up over the booster purchase", UITYPE::TOOL, "PopGroup", OpenTopUp, true},
    {"pause", "a level in play, paused: continue, restart, home, themes", UITYPE::PAUSE, "PopGroup", OpenPause},
    {"bonus-wand", "the magic wand booster blowing up triples before play", UITYPE::BonusTime, "BonusGroup",
     OpenBonusWand},
};

// Runs an entry's opening and marks when it is done.
class ScreenOpener : public Component {
 public:
  Routine Run(const Entry& entry, Request request) {
    co_await entry.open(request);
    g_doneAt = Time::unscaledTime;
    Log::Info("ScreenCatalog: " + std::string(entry.name) + " is open");
  }
};

}  // namespace

const std::vector<Entry>& ScreenCatalog::Entries() { return kEntries; }

const Entry* ScreenCatalog::Find(std::string_view name) {
  auto it = std::find_if(kEntries.begin(), kEntries.end(), [name](const Entry& e) { return e.name == name; });
  return it == kEntries.end() ? nullptr : &*it;
}

std::string ScreenCatalog::Usage() {
  std::string lines;
  for (const Entry& e : kEntries) {
    std::string name(e.name);
    name.resize(std::max<size_t>(name.size() + 1, 20), ' ');
    lines += "      " + name + std::string(e.description) + "\n";
  }
  return lines;
}

void ScreenCatalog::Open(const Entry& entry, Request request) {
  g_doneAt = -1;
  auto* opener = GameObject::Create("ScreenOpener")->AddComponent<ScreenOpener>();
  opener->StartCoroutine(opener->Run(entry, request));
}

bool ScreenCatalog::Settled() { return g_doneAt >= 0 && Time::unscaledTime - g_doneAt >= kSettleSeconds; }
