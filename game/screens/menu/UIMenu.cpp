/*
 * Runs the home screen on the node tree that UIMenuLayout builds: Awake binds widgets and clicks
 * by path, and ShowUI fills them from stored progress. MenuRules answers the questions about
 * levels, log-on and prices, and the methods here turn the answers into visible groups, labels and
 * motion. In the new layout ShowUI also goes through InitOtherSystemInfo for the log-on, missions,
 * free coins and spins. The play button's idle animation is a chain of delayed calls that goes on
 * while StartCallBack is set, so clearing that callback is how the menu stops it.
 */
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/menu/UIMenu.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "game/core/Links.h"
#include "game/core/ThemeEvents.h"
#include "game/data/DataManager.h"
#include "game/data/ShopData.h"
#include "game/data/ThemeData.h"
#include "game/field/ItemManager.h"
#include "game/field/RotateSelf.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/menu/MenuRules.h"
#include "game/screens/menu/ThemeLogo.h"
#include "game/screens/menu/UIMenuLayout.h"
#include "game/meta/MissionManager.h"

namespace {

// Opens a screen of a type; a screen that is not in the game is logged and skipped.
void Open(UITYPE type, const char* what) {
  if (UIBase* screen = UIBase::ScreenOf(type)) screen->ShowUI();
  else Log::Warning(std::string("UIMenu: no ") + what + " screen");
}

int StoredLevel() { return PrefsManager::GetCurLevel(); }

}  // namespace

// Null when no menu is registered, since dynamic_cast passes a null pointer through; callers have
// to test the result.
UIMenu* UIMenu::Get() { return dynamic_cast<UIMenu*>(UIBase::ScreenOf(UITYPE::MENU)); }

UIMenu* UIMenu::Create(GameObject* root) {
  auto* themes = DataManager::GetThemeDataList();
  // Without a theme list the menu is built with no logos. The tree has to exist before the
  // component is added, because bind looks the widgets up in it.
  return UIMenuLayout(themes ? int(themes->size()) : 0).Build(root)->AddComponent<UIMenu>();
}

void UIMenu::Awake() {
  UIBase::Awake();
  bind(gameObject());
  // Registered with this as the key, so OnDestroy can remove the handler by the same key. Left in
  // place, it would call into a destroyed menu.
  ThemeEvents::ThemeChanged.Add([this](const std::string& id) { UpdateThemeLogo(id); }, this);
}

void UIMenu::OnDestroy() {
  ThemeEvents::ThemeChanged.RemoveAll(this);
  UIBase::OnDestroy();
}

// The paths repeat the node names of UIMenuLayout, so renaming or moving a node there needs the
// same change here.
void UIMenu::bind(GameObject& root) {
  ScreenBinder screen(root);
  CoinLabel = screen.Text("Top/Coins/CoinLabel");
  OldGroup = screen.Group("OldGroup");
  NewGroup = screen.Group("NewGroup");
  ShopTips = screen.Group("OldGroup/ShopBtn/ShopTips");
  ShopTipsNew = screen.Group("NewGroup/Left/ShopBtnNew/ShopTipsNew");
  MissionTips = screen.Group("NewGroup/Right/MissionBtn/MissionTips");
  MissionNumLabel = screen.Text("NewGroup/Right/MissionBtn/MissionTips/MissionNumLabel");
  MissionLockGroup = screen.Group("NewGroup/Right/MissionBtn/MissionLockGroup");
  MissionUnlockLabel = screen.Text("NewGroup/Right/MissionBtn/MissionLockGroup/MissionUnlockLabel");
  SpinGroup = screen.Group("NewGroup/Right/SpinGroup");
  SpinTips = screen.Group("NewGroup/Right/SpinGroup/SpinBtn/SpinTips");
  FreeCoinGroup = screen.Group("NewGroup/Right/FreeCoinGroup");
  FreeCoinTips = screen.Group("NewGroup/Right/FreeCoinGroup/FreeCoinBtn/FreeCoinTips");
  DailyLockGroup = screen.Group("NewGroup/Right/Daily/DailyLockBtn");
  if (GameObject* icon = screen.Object("NewGroup/Right/SpinGroup/SpinBtn/Icon")) {
    SpinRotateAnima = icon->AddComponent<RotateSelf>();
    // The icon stands still until UpdateTimeCountDown finds a spin ready.
    SpinRotateAnima->SetEnabled(false);
  }
  if (GameObject* logos = screen.Object("ThemeLogoBtn"))
    for (Transform* child : logos->transform().children()) {
      GameObject& o = child->gameObject();
      ThemeLogo* logo = o.AddComponent<ThemeLogo>();
      logo->CurGroup = o.GetComponent<ui::CanvasGroup>();
      logo->NameLabel = ui::FindChild<ui::Text>(o, "NameLabel");
      logo->LevelLabel = ui::FindChild<ui::Text>(o, "LevelLabel");
      // The list keeps the order of the layout's children, which ShowUI relies on to pair logo i
      // with theme i.
      LogoItemList.push_back(logo);
    }

  StartBtn = screen.Button("StartBtn", [this] { OnClickStart(); });
  SettingBtn = screen.Button("Top/SettingBtn", [this] { OnClickSetting(); });
  ShopBtn = screen.Button("OldGroup/ShopBtn", [this] { OnClickShop(); });
  ShopBtnNew = screen.Button("NewGroup/Left/ShopBtnNew", [this] { OnClickShop(); });
  ThemeObjBtn = screen.Button("NewGroup/Left/ThemeObjBtn", [this] { OnClickLevelBtn(); });
  ThemeLogoBtn = screen.Button("ThemeLogoBtn", [this] { OnClickThemeBtn(); });
  ThemeBGBtn = screen.Button("OldGroup/ThemeBGBtn", [this] { OnClickThemebgBtn(); });
  ThemeBGBtnNew = screen.Button("NewGroup/Left/ThemeBGBtnNew", [this] { OnClickThemebgBtn(); });
  MissionBtn = screen.Button("NewGroup/Right/MissionBtn", [this] { OnClickMissionBtn(); });
  FreeCoinBtn = screen.Button("NewGroup/Right/FreeCoinGroup/FreeCoinBtn", [this] { OnClickFreeCoinBtn(); });
  SpinBtn = screen.Button("NewGroup/Right/SpinGroup/SpinBtn", [this] { OnClickSpinBtn(); });
  gameRoomBtn = screen.Button("NewGroup/Left/gameRoomBtn", [this] { OnClickGameRoomBtn(); });
  DailyBtn = screen.Button("NewGroup/Right/Daily/DailyBtn", [this] { OnClickDaily(); });
  // The same object as DailyLockGroup: the lock cover is its own click target, and the handler
  // receives it so that it can wiggle it.
  DailyLockBtn = screen.Object("NewGroup/Right/Daily/DailyLockBtn");
  if (DailyLockBtn) EventTriggerListener::Get(DailyLockBtn)->onClick = [this](GameObject* b) { OnClickDailyLockBtn(b); };
}

// Showing.

void UIMenu::ShowUI() {
  UIBase::ShowUI();
  UpdateCoin();
  // InitInfo sets each logo's curID, which UpdateThemeLogo compares below, so this loop comes
  // first. The shorter of the two lists decides how many logos are filled.
  if (auto* themes = DataManager::GetThemeDataList())
    for (size_t i = 0; i < LogoItemList.size() && i < themes->size(); ++i) LogoItemList[i]->InitInfo((*themes)[i]);
  bool newLayout = GameSettingManager::IsShowMissionFlag();
  SetGroupState(OldGroup, !newLayout);
  SetGroupState(NewGroup, newLayout);
  if (newLayout) InitOtherSystemInfo();
  UpdateThemeLogo();
  SetStartAnimaState(true);
  UpdateShopTips();
}

void UIMenu::CloseUI() {
  // A delay still pending finds the callback empty and does nothing, so the button does not pulse
  // on a closed menu. The next ShowUI sets the callback again.
  StartCallBack = nullptr;
  UIBase::CloseUI();
}

void UIMenu::InitOtherSystemInfo() {
  int level = StoredLevel();
  bool locked = !MenuRules::MissionsOpen(level);
  SetGroupState(MissionLockGroup, locked);
  // This number comes from a constant, while the lock itself follows MenuRules::MissionsOpen; the
  // two have to change together.
  if (locked && MissionUnlockLabel) MissionUnlockLabel->text = "Lv." + std::to_string(GameDefine::MissionUnlockLevel);
  SetGroupState(DailyLockGroup, !MenuRules::DailyOpen(level));
  // Runs before UpdateMissionTips so that a log-on counted now can already show in the mission
  // badge.
  MenuRules::CheckLogOn(level);
  UpdateMissionTips();
  refershFreeCoin();
  RefreshSpin();
}

void UIMenu::UpdateCoin() { UpdateCoin(PrefsManager::GetCoin()); }

// Shows a number without storing it, which lets MenuCoinLabel pass the steps of a roll through
// here.
void UIMenu::UpdateCoin(int value) {
  if (CoinLabel) CoinLabel->text = std::to_string(value);
}

// Markers.

void UIMenu::UpdateShopTips() {
  std::vector<int> prices;
  int owned = 0;
  if (auto* shop = DataManager::GetShopDataList())
    for (const ShopData& item : *shop) {
      prices.push_back(item.mPrice);
      // The comparison adds 1 for an item in state 1 and 0 otherwise. ShopTipsShown uses the sum
      // as an index into the sorted prices: with two items owned, the third cheapest price is
      // tested.
      owned += PrefsManager::GetShopItemState(item.ID) == 1;
    }
  bool shown = MenuRules::ShopTipsShown(prices, owned, PrefsManager::GetCoin());
  SetGroupState(ShopTips, shown);
  SetGroupState(ShopTipsNew, shown);
}

void UIMenu::UpdateMissionTips() {
  MissionManager* missions = MissionManager::Instance();
  // Without a MissionManager the count is 0, which hides the badge; its label then keeps the old
  // number unseen.
  int n = missions ? missions->CheckFinishMission() : 0;
  SetGroupState(MissionTips, n > 0);
  if (n > 0 && MissionNumLabel) MissionNumLabel->text = std::to_string(n);
}

void UIMenu::refershFreeCoin() {
  if (!MenuRules::FreeCoinShown(StoredLevel())) return SetGroupState(FreeCoinGroup, false);
  SetGroupState(FreeCoinGroup, true);
  // A stored day equal to today means waiting for the day to end. A different day gives -1, which
  // UpdateTimeCountDown reads as ready.
  if (PrefsManager::GetFreeCoinDay() == GameDefine::GetSystemDay()) {
    FreeCoinRemainTime = GameDefine::GetDayRemainTime();
    temptime = 0;
  } else {
    FreeCoinRemainTime = -1;
  }
  UpdateTimeCountDown();
}

void UIMenu::RefreshSpin() {
  if (!MenuRules::SpinShown(StoredLevel())) return SetGroupState(SpinGroup, false);
  SetGroupState(SpinGroup, true);
  // Either -1 for ready or the seconds left, so the sign alone decides the marker.
  SpinRemainTime = MenuRules::SpinRemainTime(GameDefine::GetSystemTime(), PrefsManager::GetSpinCountTime());
  if (SpinRemainTime >= 0) temptime = 0;
  UpdateTimeCountDown();
}

// Redraws both markers from the two remaining times, where a negative time means ready. Each
// refresh method sets its own time and then calls this, so the other marker follows its last
// stored value. The spin part stands last because its ready case returns early.
void UIMenu::UpdateTimeCountDown() {
  if (FreeCoinRemainTime < 0) SetGroupState(FreeCoinTips, true);
  else if (FreeCoinTips && FreeCoinTips->alpha == 1) SetGroupState(FreeCoinTips, false);
  if (SpinRemainTime < 0) {
    SetGroupState(SpinTips, true);
    if (SpinRotateAnima) SpinRotateAnima->SetEnabled(true);
    return;
  }
  if (SpinRotateAnima && SpinRotateAnima->enabled()) {
    SpinRotateAnima->SetEnabled(false);
    // Back to angle 0, or the icon would stay tilted wherever the rotation stopped.
    SpinRotateAnima->transform().SetLocalEulerAngles({0, 0, 0});
  }
  if (SpinTips && SpinTips->alpha == 1) SetGroupState(SpinTips, false);
}

void UIMenu::UpdateThemeLogo() { UpdateThemeLogo(PrefsManager::GetCurTheme()); }

void UIMenu::UpdateThemeLogo(const std::string& SelectId) {
  // CurThemeID starts empty, so the first call gets through; later calls with the same theme leave
  // the logos as they are.
  if (!CurThemeID.empty() && CurThemeID == SelectId) return;
  CurThemeID = SelectId;
  for (ThemeLogo* logo : LogoItemList) logo->UpdateSelect(CurThemeID);
}

// The play button's idle animation.

void UIMenu::SetStartAnimaState(bool IsShow) {
  if (!IsShow) {
    StartCallBack = nullptr;
    return;
  }
  StartCallBack = [this] { PlayStartAnima(); };
  // Ends a chain left from an earlier show, which would otherwise pulse the button alongside the
  // new one. It has to come before the new delay, and it stops the menu's other coroutines too.
  StopAllCoroutines();
  Tools::StartDelayShow(this, 1.0f, [this] {
    if (StartCallBack) StartCallBack();
  });
}

void UIMenu::PlayStartAnima() {
  if (StartBtn) {
    // A punch cut off midway could leave the button at another size, so the old tween is ended and
    // the scale set back to 1 before the next one.
    Tweens::Kill(&StartBtn->transform());
    StartBtn->transform().SetLocalScale(1.0f);
    Tweens::PunchScale(StartBtn->transform(), glm::vec3(0.08f), 0.6f, 6, 0.5f);
  }
  // The next pulse comes 2 to 3 seconds after this one starts, well past its 0.6 seconds. The
  // callback is tested when the delay ends, so clearing it in between breaks the chain without
  // cancelling the delay.
  Tools::StartDelayShow(this, Random::Range(2.0f, 3.0f), [this] {
    if (StartCallBack) StartCallBack();
  });
}

// Entries.

int UIMenu::GetLevelNum() const {
  if (!NumInputFiled) return -1;
  const std::string& s = NumInputFiled->text;
  int value = 0;
  // Accepts a number only if it uses up the whole text: "12" gives 12, while "12a", " 12", an
  // empty field or a value too large for int gives -1. A minus sign is accepted, so "-3" gives -3.
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size() && !s.empty() ? value : -1;
}

bool UIMenu::CheckSaveLevel() const {
  ItemManager* field = ItemManager::Instance();
  // The pointer test stands before CheckShowSaveData, so a missing field manager means no saved
  // level. Levels 1 and 2 do not resume.
  return PrefsManager::GetCheckSaveFlag() == 1 && StoredLevel() > 2 && field && field->CheckShowSaveData();
}

void UIMenu::startLevel() {
  // CloseUI also clears the idle animation's callback. The level is read from storage again below,
  // as this may run later, from the start screen's callback.
  CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
  Links::CreateLevel(StoredLevel(), false);
}

// Prepares the level, then either starts it or shows the start screen, which calls startLevel
// later. Level 1 and a saved field start directly, as does any level when the start screen is
// turned off or absent. Level 2 is too low for a saved field, so it gets the start screen whenever
// that is on.
void UIMenu::OnClickStart() {
  int level = StoredLevel();
  Links::InitLevel(level);
  UILevelStart* start = UILevelStart::Get();
  if (level < 2 || CheckSaveLevel() || !GameSettingManager::IsShowLevelStartUI() || !start)
    startLevel();
  else
    start->ShowUI(true, [this] { startLevel(); }, false);
  ButtonSound();
}

void UIMenu::OnClickSetting() {
  ButtonSound();
  Open(UITYPE::SETTING, "settings");
}

void UIMenu::OnClickShop() {
  ButtonSound();
  Open(UITYPE::STORE, "store");
}

void UIMenu::OnClickLevelBtn() {
  ButtonSound();
  Open(UITYPE::THEME, "theme");
  FlurryManager::UIClickShow("menuLevel");
}

void UIMenu::OnClickThemeBtn() {
  ButtonSound();
  Open(UITYPE::THEME, "theme");
  FlurryManager::UIClickShow("menuLogo");
}

void UIMenu::OnClickThemebgBtn() {
  ButtonSound();
  Open(UITYPE::PopTheme, "theme pop-up");
  FlurryManager::UIClickShow("menuTheme");
}

void UIMenu::OnClickMissionBtn() {
  ButtonSound();
  if (!MenuRules::MissionsOpen(StoredLevel())) {
    if (MissionBtn) Tools::ShowDisableAnima(&MissionBtn->transform());  // locked: a refusal wiggle
    return;
  }
  Open(UITYPE::Mission, "missions");
  FlurryManager::UIClickShow("menuMission");
}

void UIMenu::OnClickFreeCoinBtn() {
  ButtonSound();
  // Stops the idle pulses from here on; they begin again when SetStartAnimaState(true) is called,
  // as ShowUI does.
  StartCallBack = nullptr;
  Open(UITYPE::FreeCoin, "free coins");
  FlurryManager::UIClickShow("menuFreeCoin");
}

void UIMenu::OnClickSpinBtn() {
  ButtonSound();
  StartCallBack = nullptr;
  Open(UITYPE::Spin, "spin wheel");
  FlurryManager::UIClickShow("menuSpin");
}

void UIMenu::OnClickDaily() {
  // Opens from level 10, the same rule that takes the lock cover away in InitOtherSystemInfo.
  if (!MenuRules::DailyOpen(StoredLevel())) return;
  Open(UITYPE::Challenge, "daily challenge");
  ButtonSound();
}

void UIMenu::OnClickDailyLockBtn(GameObject* button) {
  ButtonSound();
  if (button) Tools::ShowDisableAnima(&button->transform());
}

void UIMenu::OnClickGameRoomBtn() {
  ButtonSound();
  Open(UITYPE::GameRoom, "game room");
}
