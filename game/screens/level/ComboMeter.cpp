/*
 * Keeps the combo chain and its gauge. Match extends or restarts the chain and usually starts a
 * quick fill; Update then raises the gauge to full and afterwards drains it over the allowed gap.
 * Both decide through windowOpen, which compares ComboTime with LastComboTime, and show turns the
 * value into Fill and Label.
 */
#include "game/screens/level/ComboMeter.h"

#include <algorithm>

#include "game/core/GameDefine.h"

const std::string& ComboMeter::BadgeName(int chain) { return GameDefine::GetComboSpNams(chain - 2); }

float ComboMeter::AllowedGap(int chain) { return GameDefine::GetComboDeltaTime(chain - 1); }

bool ComboMeter::windowOpen() const {
  return ComboCounter > 0 && ComboTime - LastComboTime <= AllowedGap(ComboCounter);
}

bool ComboMeter::Match(float now) {
  if (windowOpen()) {
    ++ComboCounter;
    ComboTime = LastComboTime = ShowComboTime = now;
    ComboFlag = true;
    IsSliderFill = CurSliderValue < 1;
    Update(0, now);
    return true;
  }
  ComboTime = LastComboTime = ShowComboTime = now;
  ComboCounter = 1;
  IsSliderFill = true;
  Update(0, now);
  return false;
}

void ComboMeter::Update(float dt, float now) {
  if (IsSliderFill) {
    CurSliderValue += FillSpeed * dt;
    show(CurSliderValue);
    if (CurSliderValue >= 1) {
      // The window starts only once the gauge is full, so filling (1 / 8 = 0.125 s from empty)
      // costs the player none of the gap.
      ComboTime = LastComboTime = now;
      IsSliderFill = false;
    }
    return;
  }
  ComboTime += dt;
  if (windowOpen()) {
    // After FillComboX, LastComboTime can lie ahead of ComboTime, which makes this exceed 1; show
    // clamps it.
    CurSliderValue = 1 - (ComboTime - LastComboTime) / AllowedGap(ComboCounter);
    show(CurSliderValue);
  } else {
    CurSliderValue = 0;
    Label = "x1";
    Fill = 0;
  }
}

void ComboMeter::FillComboX() {
  CurSliderValue = 1;
  LastComboTime += GameDefine::BonusTimeAddComboTime;
  show(1);
}

void ComboMeter::ResetChain() {
  LastComboTime = ShowComboTime = ComboTime = 0;
  ComboCounter = 0;
}

void ComboMeter::ResetDisplay() {
  ComboCounter = 0;
  CurSliderValue = 0;
  ComboFlag = false;
  Label = "x1";
  Fill = 0;
}

void ComboMeter::show(float value) {
  Fill = minComboSlider + (maxComboSlider - minComboSlider) * std::clamp(value, 0.0f, 1.0f);
  Label = "x" + std::to_string(ComboCounter + 1);
}

glm::vec2 ComboMeter::BadgePlace(glm::vec2 point, glm::vec2 badge, glm::vec2 area) {
  // A badge too big for the area gives lo > hi, which std::clamp does not allow, so it is centred
  // instead.
  auto clamp = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
  glm::vec2 half = area / 2.0f, room = badge / 2.0f + BadgeMargin;
  return {clamp(point.x, -half.x + room.x, half.x - room.x),
          clamp(point.y, -half.y + room.y, half.y - TopBarHeight - room.y)};
}
