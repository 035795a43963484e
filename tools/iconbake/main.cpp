// Draws the icon of every object kind with the game's renderer (or, without any GL, with the
// model baker's CPU rasterizer) and lists them for the atlas packer.
//   iconbake --manifest FILE --store FILE --models DIR --out DIR --list FILE
//            [--sheet FILE] [--renderer gl|cpu]
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "tools/iconbake/IconBake.h"
#include "tools/iconbake/KindSheet.h"

namespace {

struct Options {
  std::string manifest, store, models, out, list, sheet, renderer = "gl";
};

bool ReadOptions(int argc, char** argv, Options& o) {
  std::map<std::string, std::string*> flags = {{"--manifest", &o.manifest}, {"--store", &o.store},
                                               {"--models", &o.models},     {"--out", &o.out},
                                               {"--list", &o.list},         {"--sheet", &o.sheet},
                                               {"--renderer", &o.renderer}};
  for (int i = 1; i + 1 < argc; i += 2) {
    auto it = flags.find(argv[i]);
    if (it == flags.end()) return false;
    *it->second = argv[i + 1];
  }
  return !o.manifest.empty() && !o.store.empty() && !o.models.empty() && !o.out.empty() && !o.list.empty() &&
         (o.renderer == "gl" || o.renderer == "cpu");
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ReadOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: iconbake --manifest FILE --store FILE --models DIR --out DIR --list FILE "
                 "[--sheet FILE] [--renderer gl|cpu]\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  auto jobs = ReadIconJobs(o.manifest, o.store);
  if (!jobs) return 1;
  std::unique_ptr<IconRenderer> cpu = MakeCpuIconRenderer();
  std::unique_ptr<IconRenderer> gpu = o.renderer == "gl" ? MakeGpuIconRenderer(2 * kIconPixels) : nullptr;
  if (o.renderer == "gl" && !gpu) std::printf("iconbake: no GL context; drawing with the CPU rasterizer\n");
  IconRenderer& renderer = gpu ? *gpu : *cpu;
  IconBakeResult result = BakeIcons(*jobs, o.models, o.out, o.list, renderer, *cpu);
  if (!result.ok) return 1;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("iconbake: %d icons drawn, %d kept, with the %s, in %.1f s\n", result.drawn, result.kept,
              renderer.name(), seconds);
  if (!o.sheet.empty() && !DrawKindSheet(*jobs, o.models, o.out, renderer, o.sheet)) return 1;
  return 0;
}
