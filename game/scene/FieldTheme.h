#pragma once
#include <glm/vec4.hpp>
#include <optional>
#include <string>

// The floor and wall colours that go with a box style (assets/models/containers.csv).
struct FieldColors {
  glm::vec4 floor{1};
  glm::vec4 wall{1};
};

std::optional<FieldColors> FieldColorsOf(const std::string& boxStyle);
// The colours of the current theme's box style, none when the theme or style is unknown.
std::optional<FieldColors> CurrentFieldColors();
