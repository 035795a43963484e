/*
 * Drives one cell of the level chooser, from its look to its tap. Bind must run first, since it
 * finds the elements and registers the tap handler; InitInfo then gives the cell a level and shows
 * it, and Hide turns the group off but keeps the level. Whether the level is reached is worked out
 * from the stored progress on every call, so a tap is judged by the progress at that moment and
 * not by what was drawn.
 */
#include "game/meta/LevelItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameDefine.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UIManager.h"

void LevelItem::Bind() {
  GameObject& root = gameObject();
  curGroup = root.GetComponent<ui::CanvasGroup>();
  Level = ui::FindChild<ui::Text>(root, "Level");
  LockFlag = ui::FindChild<ui::Image>(root, "LockFlag");
  Btn = &root;
  EventTriggerListener::Get(Btn)->onClick = [this](GameObject*) { OnClickLevelItem(); };
}

// Level 0 is the unset value and does not count as reached. With a stored level of 7, cells 1 to 7
// are reached and 8 is locked.
bool LevelItem::IsReached() const { return CurLevel > 0 && CurLevel <= PrefsManager::GetCurLevel(); }

void LevelItem::InitInfo(int level) {
  CurLevel = level;
  bool reached = IsReached();
  if (LockFlag) LockFlag->color = reached ? GameDefine::UIHideColor : GameDefine::UIShowColor;
  if (Level) Level->text = reached ? std::to_string(level) : "";
  // The level to play next stands out; levels not reached yet are greyed under their lock.
  const char* face = !reached ? "cell_level_lock" : level == PrefsManager::GetCurLevel() ? "cell_level_current" : "cell_level_open";
  // Without a manager or a sprite of that name the cell keeps the face it had.
  if (auto* image = gameObject().GetComponent<ui::Image>())
    if (UIManager* manager = UIManager::Instance())
      if (auto sprite = manager->GetSprite(face)) image->sprite = sprite;
  UIBase::SetGroupState(curGroup, true);
}

void LevelItem::Hide() { UIBase::SetGroupState(curGroup, false); }

void LevelItem::OnClickLevelItem() {
  if (!IsReached()) {
    if (auto* audio = AudioManager::Instance()) audio->PlayButtonSound();
    Tools::ShowDisableAnima(&transform());
    return;
  }
  if (OnChoose) OnChoose(CurLevel);
}
