#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Component.h"

class Tween;
namespace ui {
class CanvasGroup;
}

// A flying effect item (a star, the frozen-clock icon), and the fader of a screen's group.
// Positions are local positions in the effects layer; the item's parent sits at its origin.
class AnimaItem : public Cloneable<AnimaItem> {
 public:
  using Curve = std::function<float(float)>;
  using PosCallback = std::function<void(glm::vec2)>;

  std::shared_ptr<Tween> Groupalphatween;  // the running fade, replaced by the next
  // Easing of the landing pulse (0..1 -> 0..1, may return to 0): a rise and fall by default.
  Curve StarScaleCurve;

  // The item on the object, added when it has none; none for no object.
  static AnimaItem* Get(GameObject* go);

  void PlayJumpCollect(float Delaytime, glm::vec2 StartPos, glm::vec2 EndPos, std::function<void()> CallBack,
                       PosCallback FxCallBack);
  void PlayCollect(glm::vec2 StartPos, glm::vec2 EndPos, std::function<void()> CallBack, PosCallback FxCallBack);
  void PlayToolJumpCollect(float Delaytime, glm::vec2 StartPos, glm::vec2 EndPos, std::function<void()> CallBack,
                           PosCallback FxCallBack);
  void PlayChallengeStar(glm::vec2 StartPos, glm::vec2 EndPos, PosCallback FxCallBack);
  // Stops the flight without a landing (a level restarting clears its stars).
  void StopAnima();

  // Fades the group's alpha to 1 or 0; the caller's callback sets the rest of its state.
  void PlayAlhpaAnima(ui::CanvasGroup* curGroup, bool IsShow, float time, std::function<void()> callback);

  static float DefaultScaleCurve(float t);

 private:
  // Starts a flight here; one still on its way counts as landed first, so that the pool
  // lending this item to a newer flight never loses what the older one carried.
  void begin(glm::vec2 StartPos, std::function<void()> CallBack = nullptr);
  // The two-axis flight: y linear, x in-cubic, so the path bends.
  void flyBent(float delay, glm::vec2 EndPos, float time, std::function<void()> landed);
  void land(glm::vec2 EndPos, float scale, std::function<void()> CallBack, PosCallback FxCallBack);
  void pulseThenHide(float scale);

  std::function<void()> pendingLanding_;  // the landing callback of the flight under way
};
