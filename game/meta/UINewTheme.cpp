/*
 * Plays the theme unlock in two phases and hands over to the next screen. ShowUI without arguments
 * asks UIManager for a theme and goes straight to the result screen if there is none; the other
 * ShowUI saves the unlock, prepares both panels and starts the reveal coroutine. That coroutine
 * starts SliderTimer, which Update advances and whose callbacks write the bar, and then swaps the
 * bar panel for the preview. CloseUI stops both and announces the theme, after which
 * OnClickCollect picks the next screen.
 */
#include "game/meta/UINewTheme.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameDefine.h"
#include "game/core/ThemeEvents.h"
#include "game/data/DataManager.h"
#include "game/data/StrDictionary.h"
#include "game/data/ThemeData.h"
#include "game/meta/ThemeRules.h"
#include "game/meta/UINewThemeLayout.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIFakeShow.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIResult.h"

namespace {

constexpr int kPreviewSize = 580;  // the preview fits inside the panel

// Takes the direct children in order. A child without a CanvasGroup leaves a null entry, so
// positions still match theme numbers; a missing path gives an empty list.
std::vector<ui::CanvasGroup*> GroupsUnder(GameObject& root, const char* path) {
  std::vector<ui::CanvasGroup*> groups;
  if (GameObject* parent = ui::FindChildObject(root, path))
    for (Transform* child : parent->transform().children()) groups.push_back(child->gameObject().GetComponent<ui::CanvasGroup>());
  return groups;
}

// An index outside the list, such as -1, hides every group.
void ShowOnly(const std::vector<ui::CanvasGroup*>& groups, int shown) {
  for (int i = 0; i < int(groups.size()); ++i) UIBase::SetGroupState(groups[i], i == shown);
}

}  // namespace

UINewTheme* UINewTheme::Get() { return dynamic_cast<UINewTheme*>(UIBase::ScreenOf(UITYPE::NEWTHEME)); }

UINewTheme* UINewTheme::Create(GameObject* root) {
  auto* themes = DataManager::GetThemeDataList();
  return UINewThemeLayout(themes ? int(themes->size()) : 0).Build(root)->AddComponent<UINewTheme>();
}

void UINewTheme::Awake() {
  UIBase::Awake();
  bind(gameObject());
  // A linear run over SliderSlipMaxTime: from 40 to 100 in 1 s, the bar stands at 40 + 60 * 0.5 =
  // 70 after half a second. OnTimeUp then writes the exact target, whatever the last frame gave.
  SliderTimer.OnTimeChange = [this](float t) { updateSlider(StartNum + (TargetNum - StartNum) * t / SliderSlipMaxTime); };
  SliderTimer.OnTimeUp = [this] { updateSlider(TargetNum); };
}

void UINewTheme::bind(GameObject& root) {
  SliderGroup = ui::FindChild<ui::CanvasGroup>(root, "SliderGroup");
  poppanel = ui::FindChild<ui::CanvasGroup>(root, "poppanel");
  curSlider = ui::FindChild<ui::Slider>(root, "SliderGroup/Bar/curSlider");
  SliderText = ui::FindChild<ui::Text>(root, "SliderGroup/Bar/SliderText");
  ThemeList = GroupsUnder(root, "SliderGroup/Pictures");
  TitleList = GroupsUnder(root, "poppanel/Titles");
  if (GameObject* pic = ui::FindChildObject(root, "poppanel/ItemPic")) {
    ItemPic = pic->GetComponent<ui::RawImage>();
    FakeBox = pic->AddComponent<UIFakeShow>();
    FakeBox->TurnSpeed = 20;
  }
  CollectBtn = ui::FindChildObject(root, "poppanel/CollectBtn");
  if (CollectBtn) EventTriggerListener::Get(CollectBtn)->onClick = [this](GameObject*) { OnClickCollect(); };
}

void UINewTheme::Update() { SliderTimer.TimerUpdate(Time::deltaTime); }

void UINewTheme::ShowUI() {
  UIManager* manager = UIManager::Instance();
  ThemeData* theme = manager ? manager->CheckShowNewTheme(PrefsManager::GetCurLevel()) : nullptr;
  if (theme) return ShowUI(*theme);
  // Nothing to unlock: the sequence goes on.
  if (UIResult* result = UIResult::Get()) result->ShowUI(true, false);
}

void UINewTheme::ShowUI(ThemeData& theme) {
  UIBase::ShowUI();
  CurTheme = &theme;
  SetGroupState(SliderGroup, true);
  SetGroupState(poppanel, false);
  MaxLevel = theme.UnlockLevel;
  int level = PrefsManager::GetCurLevel();
  // A stored minimum of 0 counts as not set, and is replaced by the start of the level band worked
  // out from the theme list.
  if (PrefsManager::GetSliderMinLevel() == 0)
    if (auto* themes = DataManager::GetThemeDataList()) PrefsManager::SetSliderMinLevel(ThemeRules::BandStart(level, *themes));
  MinLevel = PrefsManager::GetSliderMinLevel();
  StartNum = ThemeRules::NewThemeProgress(level, MinLevel, MaxLevel);
  TargetNum = 100;
  updateSlider(StartNum);
  InitShowBox(theme);
  // Must come after MinLevel and StartNum are worked out, since it overwrites the stored minimum.
  // If this theme opens at level 20, the next bar starts counting from 20.
  PrefsManager::SetSliderMinLevel(MaxLevel);
  PrefsManager::SetThemeState(theme.ID);
  PrefsManager::SetCurTheme(theme.ID);
  // Theme IDs count from 1 and the lists from 0, so ID "3" shows entry 2. An ID that is not a
  // number gives -1, which hides all pictures and titles and skips the name below.
  int shown = std::atoi(theme.ID.c_str()) - 1;
  ShowOnly(ThemeList, shown);
  ShowOnly(TitleList, shown);
  if (shown >= 0 && shown < int(TitleList.size()) && TitleList[shown])
    ExpandMethod::SetLocalText(TitleList[shown]->gameObject().GetComponent<ui::Text>(),
                               StrDictionary::GetDictionaryString(theme.ThemeName, theme.ThemeName));
  // A reveal still running from an earlier show would swap the panels in the middle of this one.
  if (reveal_) StopCoroutine(reveal_);
  reveal_ = StartCoroutine(reveal());
}

void UINewTheme::updateSlider(float v) {
  if (SliderText) SliderText->text = std::to_string(int(v)) + "%";
  if (curSlider) curSlider->SetValueWithoutNotify(ThemeRules::SliderValue(v));
}

void UINewTheme::InitShowBox(ThemeData& theme) {
  BaseList.clear();
  if (!FakeBox) return;
  BaseList = FakeBox->ShowThemeKinds(theme.ID, kPreviewSize, kPreviewSize);
  if (ItemPic) ItemPic->color = GameDefine::UIShowColor;
}

Routine UINewTheme::reveal() {
  if (SliderGroup) {
    Transform& t = SliderGroup->transform();
    Tweens::Kill(&t);
    t.SetLocalScale(0.01f);
    Tweens::Scale(t, 1.0f, 0.4f).SetEase(Ease::OutBack);
  }
  co_await WaitForSeconds(0.8f);
  SliderTimer.SetTimerStart(SliderSlipMaxTime, true);
  co_await WaitForSeconds(1.5f);
  SetGroupState(SliderGroup, false);
  SetGroupState(poppanel, true);
  if (UIFXManager* fx = UIFXManager::Instance()) fx->ShowNewThemeFx();
}

// True once the preview panel is fully opaque, so it stays false during the bar phase.
bool UINewTheme::IsRevealed() const { return IsShown() && poppanel && poppanel->alpha == 1; }

// Also works in the middle of a reveal: with the coroutine and timer stopped, neither can swap
// panels or move the bar on a closed screen. The theme was saved when the screen opened, but this
// class raises ThemeChanged only here.
void UINewTheme::CloseUI() {
  UIBase::CloseUI();
  if (reveal_) StopCoroutine(reveal_);
  reveal_ = {};
  SliderTimer.stopTimer();
  if (ItemPic) ItemPic->color = GameDefine::UIHideColor;
  if (FakeBox) FakeBox->DisableFake();
  BaseList.clear();
  ThemeEvents::ThemeChanged.Invoke(PrefsManager::GetCurTheme());
  if (UIFXManager* fx = UIFXManager::Instance()) fx->HideNewThemeFx();
}

void UINewTheme::OnClickCollect() {
  if (!IsShown()) return;
  CloseUI();
  ButtonSound();
  UIManager* manager = UIManager::Instance();
  // If the extra box is due but its screen does not exist, control falls through to the result
  // screen, so the sequence still goes on.
  if (manager && manager->IsExtraBoxDue())
    if (UIExtraBox* box = UIExtraBox::Get()) return box->ShowUI(true);
  if (UIResult* result = UIResult::Get()) result->ShowUI(true, false);
}
