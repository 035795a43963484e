#include "game/meta/RewardShow.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/framework/FakePlayerItem.h"
#include "game/screens/framework/UIFakeShow.h"
#include "game/meta/UIrewardItem.h"

GameObject* RewardShow::ShowBox(UIFakeShow* preview, const std::string& path) {
  if (!preview) return nullptr;
  preview->InitView(512, 512);
  Transform* anchor = preview->curFakeObjRoot ? preview->curFakeObjRoot->StarBox : nullptr;
  const Prefab* box = Resources::Load<Prefab>(path);
  if (!anchor || !box) {
    Log::Warning("Reward box " + path + " cannot be shown");
    return nullptr;
  }
  GameObject* o = Instantiate(box, anchor);
  if (!o) return nullptr;
  o->transform().SetLocalPosition({0, 0, 0});
  o->transform().SetLocalEulerAngles({0, 0, 0});
  return o;
}

void RewardShow::Fill(const Cells& cells, const std::array<int, 5>& counts, bool ShowFx) {
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i]) cells[i]->InitInfo(counts[i], ShowFx);
}

void RewardShow::ShowDoubled(const Cells& cells, int ratio) {
  for (UIrewardItem* cell : cells)
    if (cell) cell->UpdateDoubleInfo(ratio);
}

void RewardShow::DisableAll(const Cells& cells) {
  for (UIrewardItem* cell : cells)
    if (cell) cell->DisableItem();
}

Tween& RewardShow::Jump(Transform& t, glm::vec3 end, float power, float duration) {
  auto start = std::make_shared<glm::vec3>();
  auto tween = std::make_shared<CustomTween>(
      duration, [&t, start] { *start = t.localPosition(); },
      [&t, start, end, power](float k) {
        glm::vec3 p = *start + (end - *start) * k;
        p.y += power * std::sin(glm::pi<float>() * std::clamp(k, 0.f, 1.f));
        t.SetLocalPosition(p);
      });
  tween->SetEase(Ease::Linear).SetTarget(&t).SetOwner(&t.gameObject());
  return Tweens::Add(tween);
}

void RewardShow::Entrance(Transform& row) {
  Tweens::Kill(&row);
  row.SetLocalPosition({0, -100, 0});
  row.SetLocalScale(0.01f);
  Tweens::Scale(row, 1.f, 0.3f).SetEase(Ease::OutQuad);
  Jump(row, {0, 0, 0}, 150, 0.3f);
}

Routine RewardShow::Sparkle(ui::CanvasGroup* row, Cells cells) {
  co_await WaitForSeconds(0.3f);
  while (row && row->alpha == 1) {
    bool any = false;
    for (UIrewardItem* cell : cells) {
      if (!cell || !cell->ShowItemFx()) continue;
      any = true;
      co_await WaitForSeconds(0.25f);
      if (row->alpha != 1) co_return;
    }
    if (!any) co_return;
    co_await WaitForSeconds(1.f);
  }
}
