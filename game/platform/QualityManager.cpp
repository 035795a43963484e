/*
 * Derives one quality tier from system and graphics memory and keeps it for later questions.
 * CurrentQuality runs DetectQuality on first use, which takes the weaker of the two memory tiers
 * and caps it for a software renderer. Override replaces the result, and Reset returns to the
 * undecided state. Memory figures and the renderer flag must therefore be set before the first
 * question.
 */
#include "game/platform/QualityManager.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace {
bool g_overridden = false;
}

Quality QualityManager::CurrentQuality() {
  if (!hasInit) DetectQuality();
  return currentQuality;
}

Quality QualityManager::GetMemoryQuality(int64_t mb) {
  if (mb < 512) return Quality::Worst;
  if (mb < 1024) return Quality::Low;
  if (mb < 2100) return Quality::Medium;
  return Quality::High;
}

Quality QualityManager::GetGMemoryQuality(int64_t mb) {
  // Besides choosing a tier this switches effects off, and only Reset switches them on again.
  // Exactly 1024 MB keeps shadows, loses anti-aliasing and gives Medium.
  if (mb < 1024) IsNoShadow = true;
  if (mb <= 1024) IsNoantiAliasing = true;
  if (mb < 512) return Quality::Worst;
  if (mb < 1000) return Quality::Low;
  if (mb < 1500) return Quality::Medium;
  return Quality::High;
}

const char* QualityManager::TierName(Quality q) {
  switch (q) {
    case Quality::Worst: return "Worst";
    case Quality::Low: return "Low";
    case Quality::Medium: return "Medium";
    case Quality::High: return "High";
  }
  return "Low";
}

int64_t QualityManager::SystemMemoryMegabytes() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  int64_t kb = 0;
  // Reads a name and a number, then skips the rest of the line with its unit. If the file cannot
  // be read or has no such entry, 2048 is assumed.
  while (in >> key >> kb) {
    if (key == "MemTotal:") return kb / 1024;
    in.ignore(256, '\n');
  }
  return 2048;
}

void QualityManager::DetectQuality() {
  hasInit = true;
  // A pinned tier survives even a direct call, and the two effect flags are then left as they are.
  if (g_overridden) return;
  int64_t system = ReportedSystemMemoryMegabytes.value_or(SystemMemoryMegabytes());
  int64_t graphics = GraphicsMemoryMegabytes.value_or(DefaultGraphicsMemoryMegabytes);
  Quality a = GetMemoryQuality(system);
  Quality b = GetGMemoryQuality(graphics);
  // The enum values rise with quality, so the smaller one is the weaker tier: 3000 MB system and
  // 1200 MB graphics memory give High and Medium, hence Medium.
  currentQuality = int(a) < int(b) ? a : b;
  if (SoftwareRenderer && int(currentQuality) > int(Quality::Low)) currentQuality = Quality::Low;
  Log::Info(std::string("Quality :") + TierName(currentQuality));
  Log::Info("Mem: " + std::to_string(system));
  Log::Info("Graphic Mem :" + std::to_string(graphics));
  Log::Info(std::string("IsNoShadow:") + (IsNoShadow ? "True" : "False"));
  Log::Info(std::string("IsNoantiAliasing:") + (IsNoantiAliasing ? "True" : "False"));
  if (SoftwareRenderer) Log::Info("Software renderer: Low at most");
}

void QualityManager::Override(Quality tier) {
  g_overridden = true;
  hasInit = true;
  currentQuality = tier;
}

bool QualityManager::ParseTier(const std::string& name, Quality& tier) {
  for (Quality q : {Quality::Worst, Quality::Low, Quality::Medium, Quality::High}) {
    std::string n = TierName(q), lower = n;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    // Accepts "Low" or "low" but not "LOW"; on failure the tier passed in stays unchanged.
    if (name == n || name == lower) {
      tier = q;
      return true;
    }
  }
  return false;
}

void QualityManager::Reset() {
  // The reported memory figures are kept, so the next detection uses them again.
  g_overridden = false;
  hasInit = false;
  IsNoShadow = false;
  IsNoantiAliasing = false;
  SoftwareRenderer = false;
  currentQuality = Quality::Low;
}
