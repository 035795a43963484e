/*
 * Fills a logo from its theme and shows or hides it by comparing IDs, so InitInfo has to run
 * before UpdateSelect can match.
 */
#include "game/screens/menu/ThemeLogo.h"

#include "game/data/StrDictionary.h"
#include "game/data/ThemeData.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/screens/framework/UIBase.h"

void ThemeLogo::InitInfo(const ThemeData& theme) {
  curID = theme.ID;
  // ThemeName serves as both the dictionary key and the fallback text.
  ExpandMethod::SetLocalText(NameLabel, StrDictionary::GetDictionaryString(theme.ThemeName, theme.ThemeName));
  ExpandMethod::SetLocalText(LevelLabel, StrDictionary::GetDictionaryString("100030", "Level - {0}",
                                                                          {PrefsManager::GetCurLevel()}));
}

// A logo not filled yet stays hidden, even for an empty id.
void ThemeLogo::UpdateSelect(const std::string& id) { UIBase::SetGroupState(CurGroup, !curID.empty() && curID == id); }
