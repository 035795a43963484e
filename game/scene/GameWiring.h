#pragma once
#include <string>
#include <vector>

// The one place where the game's upward links (core/Links.h) are set. Called once at start-up
// by the app, and by tests that need the whole game wired.
namespace GameWiring {
void Wire();
// Links that are not set after Wire(): each one is a fault.
std::vector<std::string> UnsetLinks();
// Logs every unset link as an error.
void ReportUnset();
}  // namespace GameWiring
