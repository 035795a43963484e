#pragma once
#include "game/data/RewardAmounts.h"

// A reward box whose coins are drawn: star boxes, extra boxes, free coins, month boxes.
template <class T>
struct BoxReward : RewardAmounts {
  static const FieldTable<T>& Fields() {
    static const FieldTable<T> fields = [] {
      FieldTable<T> f;
      AddFields(f);
      T::AddOwnFields(f);
      return f;
    }();
    return fields;
  }
  static void AddOwnFields(FieldTable<T>&) {}

  RewardArray& GetRewardList() { return DrawRewardList(); }
};
