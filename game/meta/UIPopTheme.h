#pragma once
#include <string>
#include <vector>

#include "game/screens/framework/VideoScreen.h"

struct ThemeData;
class GameObject;
class ThemeItem;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// The theme pop-up, opened from the menu and from the pause screen: tap an unlocked theme
// to play it; a locked one offers to unlock it by watching a video. The choice restyles the
// field and the background when the pop-up closes.
class UIPopTheme : public VideoScreen {
 public:
  UIPopTheme() { CurUIType = UITYPE::PopTheme; }
  static UIPopTheme* Get();
  static UIPopTheme* Create(GameObject* root);
  // Opens the pop-up (the menu's and the pause screen's theme buttons).
  static void Open();

  ui::CanvasGroup* PopGroup = nullptr;
  GameObject* BackBtn = nullptr;
  std::vector<ThemeItem*> ItemList;
  std::vector<ThemeData>* ThemeList = nullptr;
  std::string CurSelectThemeID;
  ui::CanvasGroup *VideoPageGroup = nullptr, *VideoPopGroup = nullptr;
  GameObject *VideoCloseBtn = nullptr, *VideoBtn = nullptr, *VideoNoBtn = nullptr;
  ui::CanvasGroup *VideoGroup = nullptr, *VideoNoGroup = nullptr;
  ui::Text* videoinfolabel = nullptr;
  std::string UnlockID;
  std::vector<ui::CanvasGroup*> ThemeUnlockList;
  ui::RectTransform* ViewContent = nullptr;

  void Awake() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { OnClickBackBtn(); }
  // Hides the pop-up at the end of a level, without restyling anything.
  void ForceClose();

  void SelectItem(const std::string& id);
  void ShowVideoUnlock(const std::string& id);
  void UpdateVideoBtn(bool ready) override;
  void OnClickVideoBtn();
  void VideoFinish(bool completed);
  void OnClickVideoCloseBtn();
  void OnClickBackBtn();
  bool IsVideoPageShown() const;

 private:
  void bind(GameObject& root);
  void hideVideoPage();
};
