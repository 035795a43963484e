#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

class ItemBase;
namespace ui {
class PointerTargets;
}

// Plays the running level through the pointer, as a player would: it finds the screen point
// of the object it wants, presses there and releases (tap style) or drags it down to the box
// (drag style). The good strategy completes triples; the careless one fills the box. While a
// lesson runs the bot does what it shows: it takes the object or presses the prop button the
// hand points at. The good bot also uses the props when they help.
class LevelBot : public Component {
 public:
  enum class Strategy { Good, Careless };
  struct Result {
    bool finished = false;
    bool won = false;
    bool boxFull = false;
    float secondsPlayed = 0;
    int moves = 0;
    std::array<int, 4> propsUsed{};  // by the HUD's prop index: take back, tips, time freeze, shake
  };

  Strategy strategy = Strategy::Good;
  float thinkSeconds = 0.3f;  // pause between moves, so the box can settle
  Result result;
  // Why the last look at the field found no move ("" while it finds moves): what the field
  // and the box hold and why no loose object can be touched.
  std::string noMoveReason;
  float lastMoveTime = 0;  // Time::time of the last touch (a move or a prop), or of the level's start
  float finishTime = 0;    // Time::time the level ended
  // Wall-clock milliseconds the bot's own look at the field took this frame (choosing a target,
  // reach checks); benchmarks take it out of the frame, since a player's finger costs nothing.
  double lookMs = 0;

  // The field and the box as the bot sees them, e.g. "field 3 loose (0 touchable, 2 covered,
  // 1 outside the touch area), box 2 of 7".
  static std::string Situation();

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  static std::string Describe(const Result& r);
  // "tips 1, take back 2", or "none".
  static std::string DescribeProps(const std::array<int, 4>& used);

 private:
  void look();  // one frame of the bot: wait, follow a lesson, use a prop or pick a target
  ItemBase* choose(const ui::PointerTargets& screen) const;
  static bool pickable(ItemBase* item, const ui::PointerTargets& screen, glm::vec2& at);
  Routine move(glm::vec2 screen);
  bool followLesson();
  // The good bot's props: tips with a pair in the box whose third is out of reach, take back
  // when the box is one from full, shake when nothing in reach matches, time freeze when the
  // clock runs low. -1 when no prop helps now.
  int propThatHelps(const ui::PointerTargets& screen) const;
  Routine useProp(int index);

  bool playing_ = false;
  bool busy_ = false;
  float wait_ = 0;
  float startTime_ = 0;
};
