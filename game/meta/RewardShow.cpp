/*
 * Gives the box-opening screens their shared steps: placing the box model, filling the reward
 * cells, and animating them. FindCells collects the cells once, and the other cell helpers work on
 * that result, skipping empty slots. Entrance brings the row in, and Sparkle then runs as a
 * routine for as long as the row stays fully visible.
 */
#include "game/meta/RewardShow.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "game/meta/UIrewardItem.h"
#include "game/screens/framework/FakePlayerItem.h"
#include "game/screens/framework/UIFakeShow.h"

// Returns null when the preview, its anchor, the prefab or the new object is missing, so callers
// must test the result.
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

// A slot stays null when the row, the cell or its component is not found, so each user of Cells
// has to test for null.
RewardShow::Cells RewardShow::FindCells(GameObject* row) {
  Cells cells{};
  for (size_t i = 0; row && i < cells.size(); ++i)
    if (GameObject* cell = ui::FindChildObject(*row, "Cell" + std::to_string(i)))
      cells[i] = cell->GetComponent<UIrewardItem>();
  return cells;
}

UIParticleFx::Settings RewardShow::OpenBurst(const std::string& flying) {
  return {.sprites = {"fx_sparkle", "star_small", flying}, .burst = 36, .lifetime = {0.6f, 1.1f},
          .speed = {300, 650}, .size = {22, 44}};
}

UIParticleFx::Settings RewardShow::IdleSparkle(std::vector<std::string> sprites) {
  return {.sprites = std::move(sprites), .burst = 0, .rate = 10, .duration = 1, .loop = true,
          .lifetime = {0.6f, 1.0f}, .speed = {40, 120}, .area = {300, 200}, .gravity = {0, 60},
          .size = {16, 34}, .twinkle = true};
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
  // The first callback records the start and the second reads it, so both share this value. They
  // also hold t by reference, so the tween must not run after t is destroyed.
  auto start = std::make_shared<glm::vec3>();
  auto tween = std::make_shared<CustomTween>(
      duration, [&t, start] { *start = t.localPosition(); },
      [&t, start, end, power](float k) {
        glm::vec3 p = *start + (end - *start) * k;
        // The sine adds an arch to the straight path: with power 150 the lift is 150 halfway and 0
        // at both ends, so the move still lands on its end point.
        p.y += power * std::sin(glm::pi<float>() * std::clamp(k, 0.f, 1.f));
        t.SetLocalPosition(p);
      });
  tween->SetEase(Ease::Linear).SetTarget(&t).SetOwner(&t.gameObject());
  return Tweens::Add(tween);
}

void RewardShow::Entrance(Transform& row) {
  // Ends the row's older tweens before the reset, or they would go on changing the same position
  // and scale.
  Tweens::Kill(&row);
  row.SetLocalPosition({0, -100, 0});
  row.SetLocalScale(0.01f);
  Tweens::Scale(row, 1.f, 0.3f).SetEase(Ease::OutQuad);
  Jump(row, {0, 0, 0}, 150, 0.3f);
}

// The cells are taken by value because the routine lives on after its caller returns, when a
// reference could dangle.
Routine RewardShow::Sparkle(ui::CanvasGroup* row, Cells cells) {
  // Waits as long as Entrance takes, so the sparkles begin once the row has arrived.
  co_await WaitForSeconds(0.3f);
  // The alpha must be exactly 1: a row still fading in at this first test ends the routine for
  // good.
  while (row && row->alpha == 1) {
    bool any = false;
    for (UIrewardItem* cell : cells) {
      if (!cell || !cell->ShowItemFx()) continue;
      any = true;
      co_await WaitForSeconds(0.25f);
      // The row may have started to fade during the wait, so it is tested again before the next
      // cell sparkles.
      if (row->alpha != 1) co_return;
    }
    // A round in which no cell showed its effect ends the routine.
    if (!any) co_return;
    co_await WaitForSeconds(1.f);
  }
}
