#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/screens/framework/UIParticleFx.h"

class AnimationTool;
class GameObject;
class Transform;
class Tween;
class UIFakeShow;
class UIrewardItem;
namespace ui {
class CanvasGroup;
}

// What the two box-opening screens share: the gift box in the model preview, filling and
// doubling the five reward cells, the row's entrance and its sparkle.
struct RewardShow {
  using Cells = std::array<UIrewardItem*, 5>;

  // A box template ("Prefabs/Other/StarBox" or "Prefabs/Other/MissionBox") on the preview's
  // box anchor, idling; none (logged) when the preview or the template is missing.
  static GameObject* ShowBox(UIFakeShow* preview, const std::string& path);
  // The cells "Cell0".."Cell4" of a row; none where one is missing.
  static Cells FindCells(GameObject* row);
  // The burst as the box opens: sparkles, small stars and `flying` pictures.
  static UIParticleFx::Settings OpenBurst(const std::string& flying);
  // The box's sparkle while it waits to be opened.
  static UIParticleFx::Settings IdleSparkle(std::vector<std::string> sprites);

  static void Fill(const Cells& cells, const std::array<int, 5>& counts, bool ShowFx);
  static void ShowDoubled(const Cells& cells, int ratio);
  static void DisableAll(const Cells& cells);

  // A hop from where the element stands to `end` (local), `power` units high at its top.
  static Tween& Jump(Transform& t, glm::vec3 end, float power, float duration);
  // The row's entrance: from (0, -100, 0) at scale 0.01, growing to 1 in 0.3 s while it hops
  // to its place.
  static void Entrance(Transform& row);

  // While the row is fully shown: each cell's sparkle in turn, 0.25 s apart, a second's rest
  // after each pass; ends when the row fades or no cell sparkles. Run only when the quality
  // tier shows effects.
  static Routine Sparkle(ui::CanvasGroup* row, Cells cells);
};
