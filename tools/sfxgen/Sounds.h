#pragma once
#include <string>
#include <vector>

#include "tools/sfxgen/Synth.h"

// Every sound effect of the game: its file name under Sounds/, how loud it peaks, and its recipe.
struct SoundRecipe {
  std::string name;
  double peak;
  synth::Buffer (*make)();
};

const std::vector<SoundRecipe>& SoundRecipes();
