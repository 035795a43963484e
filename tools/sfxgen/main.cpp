// Synthesises the game's sound effects into WAV files: sfxgen <output folder>.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioFile.h"
#include "tools/sfxgen/Sounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen <output folder>\n");
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const SoundRecipe& recipe : SoundRecipes()) {
    synth::Buffer samples = recipe.make();
    // Finish comes before encoding because it trims the buffer, and the header's sample count is
    // taken from the result.
    synth::Finish(samples, recipe.peak);
    auto bytes = EncodeWav16({{synth::kRate, 1, int64_t(samples.size())}, samples});
    std::ofstream out(folder / (recipe.name + ".wav"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open leaves the stream in error too, so this one test covers both open and write.
    // The first failure ends the run; files already written stay.
    if (!out) {
      std::fprintf(stderr, "sfxgen: cannot write %s\n", (folder / (recipe.name + ".wav")).c_str());
      return 1;
    }
  }
  return 0;
}
