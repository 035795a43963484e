#include "game/meta/SpinItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SpinRewardData.h"
#include "game/meta/SpinRules.h"
#include "game/screens/framework/UIManager.h"

namespace {

struct Look {
  const char* sprite;
  float scale;
};

// By the record's RewardType: take back, tips, time freeze, shake, coins.
constexpr Look kLooks[] = {{"game_refresh", 0.9f}, {"game_tips", 0.9f}, {"game_suspend", 0.9f},
                           {"game_mixing", 0.9f}, {"clear_gold_l", 0.5f}};

// The icons' own size is drawn for the prop buttons; the sectors show them smaller.
constexpr float kIconFit = 0.75f;

}  // namespace

void SpinItem::Awake() {
  FlagSp = ui::FindChild<ui::Image>(gameObject(), "FlagSp");
  NumLabel = ui::FindChild<ui::Text>(gameObject(), "NumLabel");
}

void SpinItem::initInfo(const SpinRewardData& record, int index) {
  transform().SetLocalEulerAngles({0, 0, SpinRules::SectorAngle(index)});
  int type = record.RewardType;
  if (type < 0 || type > 4) {
    Log::Warning("SpinItem: prize " + record.ID + " has an unknown type " + std::to_string(type));
    type = 4;
  }
  if (FlagSp) {
    if (UIManager* manager = UIManager::Instance()) FlagSp->sprite = manager->GetSprite(kLooks[type].sprite);
    FlagSp->SetNativeSize();
    FlagSp->transform().SetLocalScale(kLooks[type].scale * kIconFit);
  }
  if (NumLabel) NumLabel->text = std::to_string(record.RewardNum);
}
