#pragma once
#include <glm/vec2.hpp>
#include <string>

// The combo: how many matches follow each other closely enough to form a chain, the gauge
// that fills after each match and drains over the allowed gap, and the multiplier label.
// Times are the game clock (seconds since launch); ComboTime advances only by unpaused,
// non-filling frame time, so a window counts unpaused play only.
class ComboMeter {
 public:
  float LastComboTime = -100;
  float ShowComboTime = -100;
  float ComboTime = 0;
  int ComboCounter = 0;
  bool ComboFlag = false;  // the praise badge is showing
  float CurSliderValue = 0;
  bool IsSliderFill = false;

  // What the HUD draws: "x" and the multiplier the next match earns, and the gauge fill.
  std::string Label = "x1";
  float Fill = 0;

  // A three-of-a-kind at game clock `now`. True when it extends a chain (a badge shows).
  bool Match(float now);
  // One frame of gauge and window (UpdateComboTime); dt 0 just redraws.
  void Update(float dt, float now);
  // A bonus time starts: the gauge full and 2 s more window.
  void FillComboX();
  // Whether the badge has been up longer than 0.8 s.
  bool BadgeExpired(float now) const { return ComboFlag && now - ShowComboTime > BadgeTime; }
  void HideBadge() { ComboFlag = false; }
  // Start, end or close of a level: clocks and chain back to 0.
  void ResetChain();
  // The HUD opens: no chain shown.
  void ResetDisplay();

  // The praise badge of a chain of n matches (n of 2 or more).
  static const std::string& BadgeName(int chain);
  // Where the praise badge of `badge` size shows for a match at `point`: as near to it as the
  // area (centred on the origin, of `area` size) allows, clear of the top bar and the edges.
  static glm::vec2 BadgePlace(glm::vec2 point, glm::vec2 badge, glm::vec2 area);
  static constexpr float BadgeMargin = 12;
  static constexpr float TopBarHeight = 170;
  // The gap allowed after the n-th match of a chain.
  static float AllowedGap(int chain);
  static constexpr float BadgeTime = 0.8f;
  static constexpr float FillSpeed = 8;
  static constexpr float minComboSlider = 0.213f;
  static constexpr float maxComboSlider = 0.786f;

 private:
  bool windowOpen() const;
  void show(float value);
};
