#pragma once
#include <cstdint>

// Frame timing, read everywhere as Time::deltaTime etc. Written only by the engine loop.
struct Time {
  static inline float deltaTime = 0;           // scaled seconds of this frame
  static inline float unscaledDeltaTime = 0;   // real seconds of this frame
  static inline float time = 0;                // scaled seconds since start
  static inline float unscaledTime = 0;        // real seconds since start
  static inline double realtimeSinceStartup = 0;
  static inline float fixedDeltaTime = 1.0f / 60.0f;
  static inline float fixedTime = 0;
  static inline float timeScale = 1;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline int64_t frameCount = 0;
  static inline bool inFixedTimeStep = false;

  static void Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0;
    realtimeSinceStartup = 0;
    fixedDeltaTime = 1.0f / 60.0f;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedTimeStep = false;
  }
};
