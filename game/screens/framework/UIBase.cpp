/*
 * Keeps one registry slot per screen type and shows or hides screens through their canvas groups.
 * Awake caches the group and fills the slot, ScreenOf and ForEachScreen read the slots, and
 * OnDestroy empties the one that still points to the screen. ShowUI also sets
 * UIManager::curUIType, which decides who gets the back key; CloseUI leaves it alone. The animated
 * variants set the group state only when the fade has finished.
 */
#include "game/screens/framework/UIBase.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/platform/AudioManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/AnimaItem.h"
#include "game/screens/framework/UIParticleFx.h"

namespace {

std::array<UIBase*, UITYPECount>& Registry() {
  static std::array<UIBase*, UITYPECount> screens{};
  return screens;
}

bool InRange(UITYPE type) { return int(type) >= 0 && int(type) < UITYPECount; }

}  // namespace

void UIBase::Awake() {
  InitInfo();
  // A later screen of the same type takes the slot over; UIBanner, for instance, also uses MENU.
  if (InRange(CurUIType)) Registry()[int(CurUIType)] = this;
}

void UIBase::OnDestroy() {
  // Only a slot holding this screen is cleared, so destroying a displaced screen leaves its
  // successor registered.
  for (UIBase*& screen : Registry())
    if (screen == this) screen = nullptr;
}

UIBase* UIBase::ScreenOf(UITYPE type) { return InRange(type) ? Registry()[int(type)] : nullptr; }

void UIBase::ForEachScreen(const std::function<void(UIBase&)>& visit) {
  for (UIBase* screen : Registry())
    if (screen) visit(*screen);
}

void UIBase::InitInfo() {
  if (!CurGroup) CurGroup = gameObject().GetComponent<ui::CanvasGroup>();
}

bool UIBase::IsShown() const { return CurGroup && CurGroup->blocksRaycasts && gameObject().activeInHierarchy(); }

void UIBase::ShowUI() {
  gameObject().SetActive(true);
  InitInfo();
  SetGroupState(CurGroup, true);
  UIManager::curUIType = CurUIType;
}

void UIBase::CloseUI() {
  InitInfo();
  SetGroupState(CurGroup, false);
}

void UIBase::SetGroupState(ui::CanvasGroup* group, bool IsShow) { Tools::SetGroupState(group, IsShow); }

void UIBase::ShowAnima(ui::CanvasGroup* group, bool IsShow, std::function<void()> callback) {
  if (!group) return;
  Transform& t = group->transform();
  // Stops a tween still running on this transform, so that two do not drive the scale at once.
  Tweens::Kill(&t);
  // A show starts from 1.1, a hide from whatever scale the group has now.
  if (IsShow) t.SetLocalScale(PopScale);
  Tweens::Scale(t, IsShow ? 1.0f : PopScale, PopTime).OnComplete([callback] {
    if (callback) callback();
  });
  // The fade runs beside the scale tween, so callback must not count on the group state being set
  // already.
  AnimaItem::Get(&group->gameObject())->PlayAlhpaAnima(group, IsShow, PopTime, [group, IsShow] {
    SetGroupState(group, IsShow);
  });
}

void UIBase::ShowAlphaAnima(ui::CanvasGroup* group, bool IsShow, std::function<void()> callback) {
  if (!group) return;
  AnimaItem::Get(&group->gameObject())->PlayAlhpaAnima(group, IsShow, PopTime, [group, IsShow, callback] {
    SetGroupState(group, IsShow);
    if (callback) callback();
  });
}

void UIBase::ButtonSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound();
}

void UIBase::SetFxState(UIParticleFx* particles, bool IsShow) {
  if (!particles) return;
  if (IsShow) {
    particles->gameObject().SetActive(true);
    particles->Clear();
    particles->Play();
  } else {
    particles->Clear();
    particles->gameObject().SetActive(false);
  }
}
