#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/FieldTable.h"
#include "game/data/TableRanges.h"

// The five amounts a reward row carries, and the reward array every reward screen reads:
// [0] shake, [1] time freeze, [2] hint, [3] take back, [4] coins.
struct RewardAmounts {
  using RewardArray = std::array<int, 5>;

  std::string ID;
  int32_t Coin = 0;
  int32_t BackProps = 0;
  int32_t PromptProps = 0;
  int32_t PauseProps = 0;
  int32_t ShakeProps = 0;
  std::optional<RewardArray> RewardList;

  // The array as the table gives it, built once.
  RewardArray& FixedRewardList();
  // The same array, reused; a positive coin amount is redrawn from the box coin amounts
  // on every call, so a caller that keeps the array sees its coins change.
  RewardArray& DrawRewardList();

  template <class T>
  static void AddFields(FieldTable<T>& fields) {
    fields.insert(fields.end(), {{"ID", &T::ID},
                                 {"Coin", &T::Coin, TableRanges::Amount},
                                 {"BackProps", &T::BackProps, TableRanges::Amount},
                                 {"PromptProps", &T::PromptProps, TableRanges::Amount},
                                 {"PauseProps", &T::PauseProps, TableRanges::Amount},
                                 {"ShakeProps", &T::ShakeProps, TableRanges::Amount}});
  }
};
