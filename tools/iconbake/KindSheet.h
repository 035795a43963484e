#pragma once
#include <string>
#include <vector>

#include "tools/iconbake/IconJobs.h"
#include "tools/iconbake/IconRenderer.h"

// A review sheet of every kind: the model as the play field shows it, beside its finished
// icon over a checkerboard, with the kind's name under both. Icons are read from iconDir.
bool DrawKindSheet(const std::vector<IconJob>& jobs, const std::string& modelsDir, const std::string& iconDir,
                   IconRenderer& renderer, const std::string& file);
