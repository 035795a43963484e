#pragma once
#include <string>
#include <vector>

#include "tools/meshbake/Manifest.h"

// The credits of every third-party model the game ships, grouped by source archive.
std::string CreditsText(const std::vector<KindRow>& kinds);
bool WriteCredits(const std::vector<KindRow>& kinds, const std::string& path);
