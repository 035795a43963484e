#pragma once
#include <array>
#include <cstdint>

// The free-coin ladder's decisions: where today's ladder stands, and the bar and marker.
struct FreeCoinRules {
  static constexpr int DayMaxTimes = 5;
  static constexpr std::array<float, 6> SliderValue{0, 0.21f, 0.41f, 0.6f, 0.78f, 1.0f};
  static constexpr std::array<float, 6> MoveX{224, -122, -44, 44, 122, 224};

  struct Ladder {
    int videos = 0;         // videos watched in this run of the ladder
    bool finished = false;  // the fifth was watched today: closed until midnight
    int64_t storeDay = 0;   // what the stored free-coin day becomes
    int storeTimes = 0;     // what the stored count becomes
  };
  // From the stored free-coin day and count. A stored day later than today (the clock was set
  // back) keeps the offer closed until the new clock's midnight instead of paying it again.
  static Ladder Read(int64_t storedDay, int storedTimes, int64_t today);
  static float Fill(int videos);
  static float MarkerX(int videos);
};
