/*
 * Runs the theme picker, from filling its rows to saving the choice. A tap on a row stores the
 * theme at once, but the change is announced only when CloseUI runs. A locked row opens the video
 * page and leaves its id in UnlockID, which VideoFinish uses to unlock and select that theme.
 * Rows, pictures and theme data are matched by position, so their orders must agree.
 */
#include "game/meta/UIPopTheme.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ThemeEvents.h"
#include "game/data/DataManager.h"
#include "game/data/StrDictionary.h"
#include "game/data/ThemeData.h"
#include "game/meta/ThemeItem.h"
#include "game/meta/ThemeRules.h"
#include "game/meta/UIPopThemeLayout.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/menu/UIMenu.h"

// The cast gives null when no such screen is registered, so callers have to test the result.
UIPopTheme* UIPopTheme::Get() { return dynamic_cast<UIPopTheme*>(UIBase::ScreenOf(UITYPE::PopTheme)); }

UIPopTheme* UIPopTheme::Create(GameObject* root) {
  // The number of rows and pictures is fixed here. Without a theme list the pop-up is built with
  // none, and ShowUI does not add rows later.
  auto* themes = DataManager::GetThemeDataList();
  return UIPopThemeLayout(themes ? int(themes->size()) : 0).Build(root)->AddComponent<UIPopTheme>();
}

void UIPopTheme::Open() {
  if (UIPopTheme* popup = Get()) popup->ShowUI();
  else Log::Warning("UIPopTheme: no theme pop-up in the game");
}

void UIPopTheme::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
}

// Looks up nodes by path, so the names must match those in UIPopThemeLayout. Rows are collected in
// child order, which makes ItemList[0] the row of the first theme.
void UIPopTheme::bind(GameObject& root) {
  ScreenBinder screen(root);
  PopGroup = screen.Group("PopGroup");
  BackBtn = screen.Button("PopGroup/BackBtn", [this] { OnClickBackBtn(); });
  if (GameObject* content = screen.Object("PopGroup/List/Viewport/Content")) {
    ViewContent = &ui::RectTransform::Of(*content);
    for (Transform* row : content->transform().children()) {
      auto* item = row->gameObject().AddComponent<ThemeItem>();
      item->Bind();
      ItemList.push_back(item);
    }
  }
  const std::string page = "VideoPageGroup/VideoPopGroup/";
  VideoPageGroup = screen.Group("VideoPageGroup");
  VideoPopGroup = screen.Group("VideoPageGroup/VideoPopGroup");
  VideoCloseBtn = screen.Button(page + "VideoCloseBtn", [this] { OnClickVideoCloseBtn(); });
  VideoGroup = screen.Group(page + "Video/VideoGroup");
  VideoNoGroup = screen.Group(page + "Video/VideoNoGroup");
  VideoBtn = screen.Button(page + "Video/VideoGroup/VideoBtn", [this] { OnClickVideoBtn(); });
  VideoNoBtn = screen.GreyedVideoButton(page + "Video/VideoNoGroup/VideoNoBtn");
  videoinfolabel = ui::FindChild<ui::Text>(root, page + "videoinfolabel");
  // Pictures are collected in child order too, and ShowVideoUnlock picks one by its index.
  if (GameObject* pictures = ui::FindChildObject(root, page + "Frame/Pictures"))
    for (Transform* picture : pictures->transform().children())
      ThemeUnlockList.push_back(picture->gameObject().GetComponent<ui::CanvasGroup>());
}

void UIPopTheme::ShowUI() {
  UIBase::ShowUI();
  if (!ThemeList) ThemeList = DataManager::GetThemeDataList();
  CurSelectThemeID = PrefsManager::GetCurTheme();
  // Stays 0 when the saved theme is not in the list, so the list then scrolls as for the first
  // row.
  int selected = 0;
  if (ThemeList)
    for (size_t i = 0; i < ItemList.size() && i < ThemeList->size(); ++i) {
      ThemeData& theme = (*ThemeList)[i];
      if (theme.ID == CurSelectThemeID) selected = int(i);
      ItemList[i]->InitInfo(theme, CurSelectThemeID, [this](const std::string& id) { SelectItem(id); },
                            [this](const std::string& id) { ShowVideoUnlock(id); });
    }
  // Each opening starts on the list, even if the video page was left up when the pop-up was
  // force-closed.
  SetGroupState(VideoPageGroup, false);
  ShowAnima(PopGroup, true);
  if (ViewContent) {
    // The rows are laid out first, so that the scroll offset is applied to up-to-date content.
    ui::Canvas::ForceUpdateCanvases();
    ViewContent->SetAnchoredPosition({0, ThemeRules::PopupScroll(selected)});
  }
}

// Sends ThemeChanged on every close, even when the player kept the same theme.
void UIPopTheme::CloseUI() {
  UIBase::CloseUI();
  ThemeEvents::ThemeChanged.Invoke(PrefsManager::GetCurTheme());
  UIMenu* menu = UIMenu::Get();
  // The pop-up can lie over the menu or the pause screen. A visible menu group means the menu is
  // underneath; otherwise, or with no menu at all, control goes back to PAUSE.
  bool overMenu = menu && menu->CurGroup && menu->CurGroup->alpha != 0;
  UIManager::curUIType = overMenu ? UITYPE::MENU : UITYPE::PAUSE;
}

// Bypasses CloseUI, so ThemeChanged is not sent and curUIType is not switched here.
void UIPopTheme::ForceClose() {
  InitInfo();
  SetGroupState(CurGroup, false);
}

void UIPopTheme::SelectItem(const std::string& id) {
  ButtonSound();
  // A tap on the current theme only makes the click sound, with no write to the preferences.
  if (id == CurSelectThemeID) return;
  CurSelectThemeID = id;
  PrefsManager::SetCurTheme(id);
  for (ThemeItem* item : ItemList) item->UpdateSelect(id);
}

void UIPopTheme::ShowVideoUnlock(const std::string& id) {
  ThemeData* theme = DataManager::GetThemeDataById(id);
  if (!theme) return;
  ButtonSound();
  UnlockID = id;
  // The text names the last level to finish, one below the unlock level: an UnlockLevel of 12 asks
  // the player to complete level 11.
  ExpandMethod::SetLocalText(videoinfolabel,
                             StrDictionary::GetDictionaryString("100242", "COMPLETE\nLEVEL {0}", {theme->UnlockLevel - 1}));
  // Theme ids are numbers counted from 1, so id "3" shows picture 2 of the zero-based list. An id
  // that is not a number gives -1 and shows no picture.
  int shown = std::atoi(id.c_str()) - 1;
  for (int i = 0; i < int(ThemeUnlockList.size()); ++i) SetGroupState(ThemeUnlockList[i], i == shown);
  ShowAlphaAnima(VideoPageGroup, true);
  ShowAnima(VideoPopGroup, true);
  UpdateVideoBtn(Platform::IsVideoAdsReady());
}

bool UIPopTheme::IsVideoPageShown() const { return VideoPageGroup && VideoPageGroup->alpha != 0; }

// Does nothing while the pop-up is hidden; ShowVideoUnlock asks for the ad state again when the
// page opens.
void UIPopTheme::UpdateVideoBtn(bool ready) {
  if (!IsShown()) return;
  RewardVideo::ShowButtons(VideoGroup, VideoNoGroup, ready);
}

void UIPopTheme::OnClickVideoBtn() {
  if (!Platform::IsVideoAdsReady()) return;
  RewardVideo::Play("UnlockTheme", [this](bool completed) { VideoFinish(completed); });
}

void UIPopTheme::VideoFinish(bool completed) {
  // An abandoned video changes nothing and leaves the page open for another try.
  if (completed && !UnlockID.empty()) {
    hideVideoPage();
    PrefsManager::SetThemeState(UnlockID);
    PrefsManager::SetCurTheme(UnlockID);
    CurSelectThemeID = UnlockID;
    for (ThemeItem* item : ItemList) item->UpdateSelect(UnlockID);
    if (UIMenu* menu = UIMenu::Get()) menu->UpdateMissionTips();
    FlurryManager::VideoBtnFinish("UnlockTheme");
  }
  // Reported for both outcomes, after any unlock has been stored.
  RewardVideo::Answered(completed);
}

void UIPopTheme::hideVideoPage() {
  ShowAlphaAnima(VideoPageGroup, false);
  ShowAnima(VideoPopGroup, false);
}

void UIPopTheme::OnClickVideoCloseBtn() {
  ButtonSound();
  hideVideoPage();
}

void UIPopTheme::OnClickBackBtn() {
  // Back leaves the video page first; a second press closes the pop-up, with CloseUI run once the
  // panel has shrunk.
  if (IsVideoPageShown()) return OnClickVideoCloseBtn();
  ButtonSound();
  ShowAnima(PopGroup, false, [this] { CloseUI(); });
}
