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

void LevelItem::Bind() {
  GameObject& root = gameObject();
  curGroup = root.GetComponent<ui::CanvasGroup>();
  Level = ui::FindChild<ui::Text>(root, "Level");
  LockFlag = ui::FindChild<ui::Image>(root, "LockFlag");
  Btn = &root;
  EventTriggerListener::Get(Btn)->onClick = [this](GameObject*) { OnClickLevelItem(); };
}

bool LevelItem::IsReached() const { return CurLevel > 0 && CurLevel <= PrefsManager::GetCurLevel(); }

void LevelItem::InitInfo(int level) {
  CurLevel = level;
  bool reached = IsReached();
  if (LockFlag) LockFlag->color = reached ? GameDefine::UIHideColor : GameDefine::UIShowColor;
  if (Level) Level->text = reached ? std::to_string(level) : "";
  if (auto* face = gameObject().GetComponent<ui::Image>()) face->color = reached ? glm::vec4(1) : glm::vec4(0.75f, 0.75f, 0.8f, 1);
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
