// Writes the menu music as MIDI: songgen <out.mid> <sample rate>.
// The tune is written twice; prints the length of one pass in samples at the rate, which is
// where the renderer cuts the seamless loop (the second pass, with the first one's echoes in it).
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/songgen/MenuSong.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: songgen <out.mid> <sample rate>\n");
    return 2;
  }
  auto bytes = MenuSong::Compose(2).Bytes();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "songgen: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%lld", static_cast<long long>(MenuSong::kLoopSeconds * std::stoi(argv[2])));
  return 0;
}
