#pragma once
#include <string>
#include <vector>

// The one place where the game's upward links (core/Links.h) are set. Called once at start-up
// by the app, and by tests that need the whole game wired.
namespace GameWiring {
void Wire();
// Links that are not set after Wire(): the screens still being built are listed in
// StillToBuild(); any other is a fault.
std::vector<std::string> UnsetLinks();
const std::vector<std::string>& StillToBuild();
// Logs every unset link: an error, or a warning for a screen still being built.
void ReportUnset();
}  // namespace GameWiring
