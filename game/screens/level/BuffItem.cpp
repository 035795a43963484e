/*
 * Drives one booster slot: Bind connects the elements, InitInfo loads the stock, and
 * UpdateShowVideo then decides whether the slot carries the video offer. BuffNum holds the state
 * the others read: negative is locked, zero is empty, positive is owned. Taps are judged by
 * LevelStartRules and either toggle the selection or open the owner's purchase. A finished video
 * stores the booster and selects it through ForceSelect.
 */
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/level/BuffItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/LevelStartRules.h"
#include "game/screens/level/UILevelStart.h"

namespace {

void Show(ui::CanvasGroup* group, bool shown) { UIBase::SetGroupState(group, shown); }

std::string VideoName(int index) { return "BuffVideo" + std::to_string(index); }

}  // namespace

void BuffItem::Bind(UILevelStart* screen) {
  owner = screen;
  GameObject& root = gameObject();
  ScreenBinder item(root);
  ClickObj = &root;
  Icon = item.Find<ui::Image>("Icon");
  NumGroup = item.Group("NumGroup");
  NumLabel = item.Text("NumGroup/NumLabel");
  SelectBGGroup = item.Group("SelectBGGroup");
  SelectGroup = item.Group("SelectGroup");
  VideoGroup = item.Group("VideoGroup");
  VideoObj = item.Button("VideoGroup/VideoObj", [this] { OnClickVideo(); });
  LockGroup = item.Group("LockGroup");
  locklabel = item.Text("LockGroup/locklabel");
  EventTriggerListener::Get(ClickObj)->onClick = [this](GameObject*) { OnClickBuffBtn(); };
  // The callback captures this slot, so OnDestroy has to remove it under the same owner key.
  Platform::OnVideoAdsStateChange.Add([this](bool ready) { UpdateVideoBtn(ready); }, this);
}

void BuffItem::OnDestroy() { Platform::OnVideoAdsStateChange.RemoveAll(this); }

// The index goes straight into the booster tables, so it must be a valid booster number. Selection
// and video offer start cleared.
void BuffItem::InitInfo(int index) {
  IsSelectFlag = IsShowVideo = false;
  BuffIndex = index;
  curBuffType = GameDefine::BuffType(index);
  if (Icon)
    if (UIManager* manager = UIManager::Instance()) {
      Icon->sprite = manager->GetSprite(GameDefine::BuffIcon[size_t(index)]);
      Icon->SetNativeSize();
    }
  int stored = PrefsManager::GetBuffNum(index);
  if (LevelStartRules::Unlocks(index, stored, PrefsManager::GetCurLevel()))
    PrefsManager::UnlockBuff(index, LevelStartRules::UnlockStock(index));
  // Read again because the unlock just above may have changed the stored number.
  BuffNum = PrefsManager::GetBuffNum(index);
  Show(SelectBGGroup, false);
  Show(SelectGroup, false);
  Show(VideoGroup, false);
  bool unlocked = BuffNum >= 0;
  Show(NumGroup, unlocked);
  Show(LockGroup, !unlocked);
  if (unlocked) drawBadge();
  else if (locklabel) locklabel->text = "Lv." + std::to_string(GameDefine::BuffUnlockedLevel[size_t(index)]);
}

void BuffItem::drawBadge() {
  if (!NumLabel) return;
  LevelStartRules::Badge badge = LevelStartRules::StockBadge(BuffNum);
  NumLabel->text = badge.text;
  NumLabel->fontSize = float(badge.fontSize);
}

void BuffItem::drawSelection(bool animate) {
  Show(SelectBGGroup, IsSelectFlag);
  if (!SelectGroup) return;
  Transform& mark = SelectGroup->transform();
  // A quick second tap would otherwise leave the earlier scale tween pulling against the new one.
  Tweens::Kill(&mark);
  if (!animate) {
    Show(SelectGroup, IsSelectFlag);
    // The mark may have been stopped halfway through a tween, so its scale is put back to normal.
    mark.SetLocalScale(1.0f);
    return;
  }
  if (IsSelectFlag) {
    Show(SelectGroup, true);
    SelectGroup->alpha = 0;
    mark.SetLocalScale(1.5f);
    Tweens::Scale(mark, 1.0f, 0.3f).SetEase(Ease::OutSine);
    ui::UITweens::Fade(*SelectGroup, 1.0f, 0.3f);
  } else {
    Tweens::Scale(mark, 1.5f, 0.3f);
    // The group is switched off only when the fade ends, otherwise the mark would vanish at once.
    ui::UITweens::Fade(*SelectGroup, 0.0f, 0.3f).OnComplete([this] { Show(SelectGroup, false); });
  }
}

// Selects the slot only if the stored number is positive; a call meant for another slot changes
// nothing.
void BuffItem::ForceSelect(int index) {
  if (index != BuffIndex) return;
  BuffNum = PrefsManager::GetBuffNum(index);
  IsSelectFlag = BuffNum > 0;
  if (NumLabel) NumLabel->fontSize = 32;
  drawBadge();
  drawSelection(false);
}

void BuffItem::UpdateShowVideo(int videoIndex) {
  IsShowVideo = videoIndex == BuffIndex;
  UpdateVideoBtn(Platform::IsVideoAdsReady());
}

// Both conditions are needed: a video becoming ready must not show the badge on a slot without the
// offer.
void BuffItem::UpdateVideoBtn(bool isready) { Show(VideoGroup, IsShowVideo && isready); }

void BuffItem::OnClickBuffBtn() {
  // A slot without an owner has no tutorial to ask, so its taps are allowed.
  bool allowed = !owner || owner->CheckTutorial(BuffIndex);
  switch (LevelStartRules::OnSlot(BuffNum, allowed)) {
    case LevelStartRules::SlotClick::Ignore:
      return;
    case LevelStartRules::SlotClick::Toggle:
      if (AudioManager* audio = AudioManager::Instance()) audio->PlayToolSound();
      IsSelectFlag = !IsSelectFlag;
      drawSelection(true);
      return;
    case LevelStartRules::SlotClick::OpenPurchase:
      if (owner) owner->OpenPurchase(BuffIndex);
      return;
  }
}

void BuffItem::OnClickVideo() {
  // Readiness is asked again at the tap, since the badge only reflects the last state received.
  if (!IsShowVideo || !Platform::IsVideoAdsReady()) return;
  waitingVideo_ = true;
  RewardVideo::Play(VideoName(BuffIndex), [this](bool finished) { VideoFinish(finished); });
}

void BuffItem::VideoFinish(bool finished) {
  if (!waitingVideo_) return;  // one answer per video: a repeated one pays nothing
  waitingVideo_ = false;
  if (finished && IsShowVideo) {
    // Stored before ForceSelect, which reads the number back and selects nothing if it is still
    // zero.
    PrefsManager::SetBuffNum(BuffIndex, 1);
    IsShowVideo = false;
    Show(VideoGroup, false);
    ForceSelect(BuffIndex);
    if (owner) owner->ClearVideoBuff();
    FlurryManager::VideoBtnFinish(VideoName(BuffIndex));
  }
  // Reached for an unfinished video too, so every awaited answer is passed on once, paid or not.
  RewardVideo::Answered(finished);
}
