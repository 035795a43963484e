#include "game/screens/framework/UIBG.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameDefine.h"
#include "game/core/ThemeEvents.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UISpriteAnima.h"

void UIBG::Awake() {
  ThemeEvents::ThemeChanged.Add([this](const std::string& id) { UpdateThemeBg(id); }, this);
  FieldEvents::Matched.Add([this](glm::vec3) { ShowMatchEffect(); }, this);
}

void UIBG::OnDestroy() {
  ThemeEvents::ThemeChanged.RemoveAll(this);
  FieldEvents::Matched.RemoveAll(this);
}

void UIBG::UpdateBg() { UpdateThemeBg(PrefsManager::GetCurTheme()); }

void UIBG::UpdateThemeBg(const std::string& id) {
  if (!CurBgID.empty() && id == CurBgID) return;
  CurBgID = id;
  int shown = std::atoi(id.c_str()) - 1;
  for (int i = 0; i < int(BGGroupList.size()); ++i) Tools::SetGroupState(BGGroupList[i], i == shown);
  UIBase::SetFxState(SpaceFx, id == "6");
  UIBase::SetFxState(NightFx, id == "11");
  IsShowPangxie = id == "4";
  if (PangxieAnima) {
    PangxieAnima->gameObject().SetActive(IsShowPangxie);
    if (crab_) StopCoroutine(crab_);
    crab_ = IsShowPangxie ? StartCoroutine(crab()) : RoutineHandle{};
  }
  IsShowFlower = id == "2";
  for (UISpriteAnima* flower : FlowerAnima)
    if (flower) flower->gameObject().SetActive(IsShowFlower);
}

Routine UIBG::crab() {
  while (IsShowPangxie && PangxieAnima) {
    co_await WaitForSeconds(1);
    PangxieAnima->PlayAnima("anim01");
    co_await WaitForSeconds(Random::Range(5.0f, 8.0f));
    PangxieAnima->PlayAnima("anim02");
    co_await WaitForSeconds(Random::Range(5.0f, 8.0f));
  }
}

void UIBG::ShowMatchEffect() {
  if (!IsShowFlower) return;
  for (UISpriteAnima* flower : FlowerAnima)
    if (flower) flower->PlayAnima("Flower");
}

void UIBG::UpdateBottomSize() {
  for (ui::RectTransform* r : BottomRectList)
    if (r) r->SetSizeDelta({0, GameDefine::BannerHeight});
}
