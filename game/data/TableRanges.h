#pragma once
#include "game/data/FieldTable.h"

// The values the number columns of the game tables accept. A level beyond these would not
// play (no objects, no clock) or would not fit in memory; a reward or price beyond them is
// a typing slip.
namespace TableRanges {

inline constexpr FieldRange Kinds{1, 200};           // object kinds of a level, three objects each
inline constexpr FieldRange LevelSeconds{1, 3600};   // a level's clock
inline constexpr FieldRange ExtraSeconds{0, 3600};   // seconds a booster adds
inline constexpr FieldRange Flag{0, 1};
inline constexpr FieldRange KindCount{0, 200};       // look-alikes, magnet kinds, wand sets
inline constexpr FieldRange SizeClass{1, 3};
inline constexpr FieldRange ScaleHundredths{10, 1000};   // an object's size: 0.1 to 10 times
inline constexpr FieldRange UIScaleHundredths{0, 1000};  // 0 stands for 1
inline constexpr FieldRange Amount{0, 1000000};          // coins, props, prices, targets, weights

}  // namespace TableRanges
