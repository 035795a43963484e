/*
 * Runs one overlay in three forms told apart by two flags: IsClearALLItems for the clear-all wand,
 * IsBuff for the booster, neither for the advert break. Each form starts through open() and ends
 * in CloseUI, which reads the flags to decide how play goes on. Both wand forms fly a wand to Star
 * and then share ShowBonusTime, boomBonus and ShowCloseUI; the break only waits, asks for an
 * interstitial and closes. The flags must therefore keep their values from the opening until the
 * end of CloseUI.
 */
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/level/UIBonusTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvents.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ParticlesManager.h"
#include "game/meta/MissionManager.h"
#include "game/platform/AdPacing.h"
#include "game/platform/AudioManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/level/BonusTimeRules.h"
#include "game/screens/level/UIBonusTimeLayout.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIGamePlay.h"

namespace {

void SetBackKey(bool enabled) {
  if (UIManager* manager = UIManager::Instance()) manager->SetBackListnerEnable(enabled);
}

void Mofabang() {
  if (MissionManager* missions = MissionManager::Instance())
    missions->UpdateMissionAndSave(GameDefine::MissionType::Mofabang, -1, 1, false);
}

}  // namespace

UIBonusTime* UIBonusTime::Get() { return dynamic_cast<UIBonusTime*>(UIBase::ScreenOf(UITYPE::BonusTime)); }

// The four particle effects are assigned here; the other parts are looked up by path in bind.
UIBonusTime* UIBonusTime::Create(GameObject* root) {
  GameObject* o = UIBonusTimeLayout().Build(root);
  UIParticleFx::Settings sparkle{.sprites = {"fx_sparkle", "star_small"}, .burst = 6, .rate = 14, .loop = true,
                                 .lifetime = {0.5f, 0.9f}, .speed = {40, 120}, .gravity = {0, 0}, .size = {18, 36}};
  UIParticleFx::Settings burst{.sprites = {"fx_sparkle", "star_small", "white_round"}, .burst = 36,
                               .lifetime = {0.6f, 1.1f}, .speed = {220, 520}, .size = {20, 40},
                               .endColor = {1, 0.9f, 0.5f, 0}};
  auto* screen = o->AddComponent<UIBonusTime>();
  screen->MofaFx = UIParticleFx::AddTo(*o, "MofaGroup/MofaFx", sparkle);
  screen->buffFx = UIParticleFx::AddTo(*o, "BuffGroup/buffFx", sparkle);
  screen->Fx = UIParticleFx::AddTo(*o, "BonusGroup/Fx", burst);
  screen->VictoryFx = UIParticleFx::AddTo(*o, "BonusGroup/VictoryFx", burst);
  return screen;
}

void UIBonusTime::Awake() {
  UIBase::Awake();
  // IsBuff is static and outlives the screen, so a new screen must not inherit a set flag.
  IsBuff = false;
  bind(gameObject());
}

void UIBonusTime::bind(GameObject& root) {
  ScreenBinder screen(root);
  LoadGroup = screen.Group("LoadGroup");
  MofaGroup = screen.Group("MofaGroup");
  MofaTra = screen.At("MofaGroup/MofaTra");
  PopGroup = screen.Group("PopGroup");
  InfoLabel = screen.Text("PopGroup/InfoLabel");
  BtnGroup = screen.Group("PopGroup/BtnGroup");
  CollectBtn = screen.Button("PopGroup/BtnGroup/CollectBtn", [this] { OnClickCollectBtn(); });
  BuffGroup = screen.Group("BuffGroup");
  BuffMofaTra = screen.At("BuffGroup/BuffMofaTra");
  BonusGroup = screen.Group("BonusGroup");
  BonusFlagGroup = screen.Group("BonusGroup/BonusFlagGroup");
  Flag = screen.At("BonusGroup/BonusFlagGroup/Flag");
  VictoryGroup = screen.Group("BonusGroup/VictoryGroup");
  Star = screen.At("Star");
}

// Sets open_, without which CloseUI does nothing, and places Star afresh at each opening.
void UIBonusTime::open() {
  UIBase::ShowUI();
  open_ = true;
  placeStar();
}

// The wand flies to the HUD's star counter, wherever the HUD stands.
void UIBonusTime::placeStar() {
  UIGamePlay* hud = UIGamePlay::Get();
  if (Star && hud && hud->StarFlag) Star->SetPosition(hud->StarFlag->transform().position());
}

// The advert break.

void UIBonusTime::ShowLoad() {
  open();
  IsClearALLItems = IsBuff = false;
  for (ui::CanvasGroup* g : {BuffGroup, BonusGroup, PopGroup, BtnGroup, MofaGroup}) SetGroupState(g, false);
  for (UIParticleFx* fx : {Fx, MofaFx, buffFx, VictoryFx}) SetFxState(fx, false);
  SetGroupState(LoadGroup, true);
  // A coroutine left from an earlier showing would otherwise run on and could close this one
  // early.
  StopAllCoroutines();
  StartCoroutine(loadBreak());
}

Routine UIBonusTime::loadBreak() {
  co_await WaitForSeconds(1.0f);
  SetGroupState(LoadGroup, false);
  if (AdPacing* ads = AdPacing::Instance()) ads->ShowInterstitialAds();
  co_await WaitForSeconds(0.2f);
  CloseUI();
}

// The clear-all wand of the star challenge.

void UIBonusTime::ShowUI(bool isclearall) {
  if (!isclearall) return ShowLoad();
  open();
  IsClearALLItems = true;
  IsBuff = false;
  // An earlier flight left the wand at Star with a scale of 0.01, so both are reset.
  if (MofaTra) {
    MofaTra->SetLocalScale(1.0f);
    MofaTra->SetLocalPosition({0, 135, 0});
  }
  if (InfoLabel) InfoLabel->text = "Use a special magic wand\nto clear surplus objects";
  for (ui::CanvasGroup* g : {LoadGroup, BuffGroup, BonusGroup}) SetGroupState(g, false);
  ShowAlphaAnima(MofaGroup, true);
  ShowAnima(PopGroup, true);
  SetGroupState(BtnGroup, true);
  for (UIParticleFx* fx : {Fx, buffFx, VictoryFx}) SetFxState(fx, false);
  SetFxState(MofaFx, true);
  SetBackKey(false);
  // Clear-all pauses play here and ends in CloseUI with GameFinishedEvent, not with a resume.
  GameEvents::GamePauseEvent.Invoke();
}

void UIBonusTime::OnClickCollectBtn() {
  // blocksRaycasts serves as the tap lock: the button group is switched off before the flight
  // starts, so a second tap does not count the mission or launch the wand again.
  if (!IsClearALLItems || !BtnGroup || !BtnGroup->blocksRaycasts) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound();
  SetGroupState(BtnGroup, false);
  Mofabang();
  DelayShow();
}

// The wand moves and shrinks over the same 0.4 s, and the end of the shrink starts the blow-up.
// Without a wand or Star the flight is skipped, so the form still runs to its end.
void UIBonusTime::DelayShow() {
  ShowAnima(PopGroup, false);
  if (!MofaTra || !Star) return ShowBonusTime();
  Tweens::Kill(MofaTra);
  Tweens::Move(*MofaTra, Star->position(), 0.4f);
  Tweens::Scale(*MofaTra, 0.01f, 0.4f).OnComplete([this] { ShowBonusTime(); });
}

// The magic wand booster.

void UIBonusTime::ShowBuffBonusTime() {
  open();
  IsClearALLItems = false;
  IsBuff = true;
  if (MofaTra) {
    MofaTra->SetLocalScale(1.0f);
    MofaTra->SetLocalPosition({0, 135, 0});
  }
  for (ui::CanvasGroup* g : {LoadGroup, BonusGroup, PopGroup, BtnGroup, MofaGroup}) SetGroupState(g, false);
  SetFxState(Fx, false);
  SetFxState(MofaFx, false);
  SetBackKey(false);
  SetGroupState(BuffGroup, true);
  SetFxState(buffFx, true);
  Mofabang();
  // The wand grows for 0.5 s, rests until 0.8 s, then flies for 0.5 s, so the blow-up starts at
  // about 1.3 s. If a part is missing, it starts at once.
  if (!BuffMofaTra || !Star) return ShowBonusTime();
  Tweens::Kill(BuffMofaTra);
  BuffMofaTra->SetLocalScale(0.01f);
  BuffMofaTra->SetLocalPosition({0, 117, 0});
  Tweens::Scale(*BuffMofaTra, 1.0f, 0.5f).SetEase(Ease::OutBack);
  Tools::StartDelayShow(this, 0.8f, [this] {
    Tweens::Move(*BuffMofaTra, Star->position(), 0.5f);
    Tweens::Scale(*BuffMofaTra, 0.01f, 0.5f).OnComplete([this] { ShowBonusTime(); });
  });
}

// The blow-up shared by the wand forms.

void UIBonusTime::ShowBonusTime() {
  // Hides the wand parts of both forms, so there is no need to test which one called.
  ShowAlphaAnima(MofaGroup, false);
  SetGroupState(BuffGroup, false);
  SetFxState(MofaFx, false);
  SetFxState(buffFx, false);
  ShowAnima(BonusGroup, true);
  SetGroupState(BonusFlagGroup, true);
  SetGroupState(VictoryGroup, false);
  if (Flag) {
    Tweens::Kill(Flag);
    Flag->SetLocalScale(0.01f);
    Tweens::Scale(*Flag, 1.0f, 0.5f).SetEase(Ease::OutBack);
  }
  SetFxState(Fx, true);
  StartCoroutine(boomBonus());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBonusTimesSound();
}

// Fires at the objects one by one, waits, blows them up in the same order, then adds the matches
// and closes. Without an ItemContainer the list is empty, both loops are skipped and the screen
// still closes.
Routine UIBonusTime::boomBonus() {
  co_await WaitForSeconds(BonusTimeRules::WaitBeforeBoom(IsBuff));
  ItemContainer* box = ItemContainer::Instance();
  std::vector<ItemBase*> list = box ? box->GetBonusTimesList(IsBuff, IsClearALLItems) : std::vector<ItemBase*>{};
  int n = int(list.size());
  float d = BonusTimeRules::StepTime(n, IsClearALLItems);
  if (IsClearALLItems)
    if (ParticlesManager* particles = ParticlesManager::Instance()) particles->CheckBonusNum(n);
  UIGamePlay* hud = UIGamePlay::Get();
  // The star fire is given the length of the firing loop: 9 objects at 0.1 s each would make 0.9
  // s.
  if (hud) hud->ShowStarFire(d * float(n));
  UIFXManager* fx = UIFXManager::Instance();
  glm::vec3 from = fx && hud ? fx->GetUIPosToWorldPos(hud->GetBonusPos(), 10) : glm::vec3(0, 10, 0);
  for (ItemBase* item : list) {
    item->ShowFire(from);
    co_await WaitForSeconds(d);
  }
  co_await WaitForSeconds(1.0f);
  for (ItemBase* item : list) {
    item->ShowBoomFx();
    co_await WaitForSeconds(d);
  }
  co_await WaitForSeconds(0.8f);
  if (box) box->CurItemList.clear();
  // Three objects make one match, so 9 add 3. The integer division drops a remainder: 10 would
  // also add 3.
  if (hud) hud->AddMatchNum(n / 3);
  ShowCloseUI();
}

// CloseUI hangs on the fade's callback, so the game goes on only after CurGroup has faded out.
void UIBonusTime::ShowCloseUI() {
  ShowAlphaAnima(CurGroup, false, [this] { CloseUI(); });
  Transform* shrink = IsClearALLItems ? (VictoryGroup ? &VictoryGroup->transform() : nullptr) : Flag;
  if (shrink) Tweens::Scale(*shrink, 0.01f, 0.5f);
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->HideALLBoom();
}

// The end of every form.

void UIBonusTime::CloseUI() {
  // Lets the ending run once per opening; a repeated call must not raise the events below again.
  if (!open_) return;
  open_ = false;
  UIBase::CloseUI();
  UIManager::curUIType = UITYPE::GAMEPLAY;
  SetFxState(Fx, false);
  SetFxState(VictoryFx, false);
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->HideBoomFx();
  SetBackKey(true);
  UIGamePlay* hud = UIGamePlay::Get();
  if (hud && !IsBuff) hud->AddAdTime();
  if (hud) hud->BonusTimeFinish();
  // Clear-all reports a won game, the break resumes play, and the booster raises neither event.
  // The flags are cleared last because these tests read them.
  if (IsClearALLItems) GameEvents::GameFinishedEvent.Invoke(true, false);
  else if (!IsBuff) GameEvents::GameResumeEvent.Invoke();
  IsClearALLItems = false;
  IsBuff = false;
}
