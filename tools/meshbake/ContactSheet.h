#pragma once
#include <string>
#include <vector>

#include "tools/meshbake/Manifest.h"

// Draws every baked kind into a grid ("items.png"), the same with the collider hulls drawn
// over a faded model ("colliders.png"), and the field pieces ("field.png").
bool DrawContactSheets(const std::vector<KindRow>& kinds, const std::vector<ContainerRow>& boxes,
                       const std::string& assetsDir, const std::string& outDir);
