#pragma once
#include <string>

// Builds a demo scene into the current scene by name ("heap": the field with 300 objects in a
// heap, lit and shadowed, and the collection box). False for an unknown name.
bool StartDemo(const std::string& name);
