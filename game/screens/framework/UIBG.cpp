#include "game/screens/framework/UIBG.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameDefine.h"
#include "game/data/DataManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIBGLayout.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/UISpriteAnima.h"

UIBG* UIBG::Create(GameObject* root) {
  auto* themes = DataManager::GetThemeDataList();
  return UIBGLayout(themes ? int(themes->size()) : 1).Build(root)->AddComponent<UIBG>();
}

void UIBG::Awake() {
  for (int i = 1; Transform* theme = transform().Find("BG" + std::to_string(i)); ++i)
    BGGroupList.push_back(theme->gameObject().GetComponent<ui::CanvasGroup>());
  if (Transform* bottom = transform().Find("Bottom")) BottomRectList.push_back(&ui::RectTransform::Of(bottom->gameObject()));
}

void UIBG::LateUpdate() {
  UIBase* menu = UIBase::ScreenOf(UITYPE::MENU);
  UIManager* manager = UIManager::Instance();
  bool loading = manager && manager->uiloading && manager->uiloading->gameObject().activeSelf();
  UIBase::SetGroupState(gameObject().GetComponent<ui::CanvasGroup>(), loading || (menu && menu->IsShown()));
  loadPicture();
}

void UIBG::loadPicture() {
  int shown = std::atoi(CurBgID.c_str());
  if (shown <= 0 || shown > int(BGGroupList.size()) || !BGGroupList[size_t(shown - 1)]) return;
  auto* picture = ui::FindChild<ui::RawImage>(BGGroupList[size_t(shown - 1)]->gameObject(), "Picture");
  if (!picture || picture->texture) return;
  char path[40];
  std::snprintf(path, sizeof path, "Backgrounds/bg_theme_%02d.png", shown);
  if (auto file = Files::FindAsset(path))
    if (auto image = Image::LoadPng(*file)) picture->texture = std::make_shared<::Image>(std::move(*image));
  if (!picture->texture) picture->color = {0.55f, 0.8f, 1.0f, 1};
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
