#pragma once
#include <cstdint>
#include <optional>
#include <string>

enum class Quality { Worst = 0, Low = 100, Medium = 200, High = 300 };

// Sorts the device into a quality tier from its memory, once per run. Weak tiers cut effects,
// shadows, sound and level size.
struct QualityManager {
  static inline bool hasInit = false;
  static inline bool IsNoShadow = false;
  static inline bool IsNoantiAliasing = false;

  static Quality CurrentQuality();
  static bool WillShowFx() { return CurrentQuality() != Quality::Worst; }

  static void DetectQuality();
  static Quality GetMemoryQuality(int64_t systemMegabytes);
  static Quality GetGMemoryQuality(int64_t graphicsMegabytes);
  static const char* TierName(Quality q);

  // The memory figures of this machine; the renderer reports the graphics memory when the
  // driver tells it, and --quality pins the tier. A platform layer (or a test) may report the
  // system memory too; otherwise it is read from /proc/meminfo.
  static int64_t SystemMemoryMegabytes();
  static inline std::optional<int64_t> ReportedSystemMemoryMegabytes;
  static inline std::optional<int64_t> GraphicsMemoryMegabytes;
  static inline int64_t DefaultGraphicsMemoryMegabytes = 2048;  // when the driver reports none
  // The renderer draws on the CPU: whatever the memory, the tier is at most Low.
  static inline bool SoftwareRenderer = false;
  static void Override(Quality tier);
  static bool ParseTier(const std::string& name, Quality& tier);
  static void Reset();  // decide again on next use (tests)

 private:
  static inline Quality currentQuality = Quality::Low;
};
