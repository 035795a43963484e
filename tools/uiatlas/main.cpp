// Paints the game's UI sprites from the sprite list and packs them into atlases.
//   uiatlas --manifest sprites.csv --icons DIR --font FILE --out DIR [--preview DIR]
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "Atlas.h"
#include "Painters.h"
#include "Preview.h"

namespace {

struct Options {
  std::string manifest, icons, font, out, preview;
};

Options ReadOptions(int argc, char** argv) {
  Options o;
  std::map<std::string, std::string*> flags = {{"--manifest", &o.manifest}, {"--icons", &o.icons},
                                               {"--font", &o.font},         {"--out", &o.out},
                                               {"--preview", &o.preview}};
  for (int i = 1; i + 1 < argc; i += 2) {
    auto it = flags.find(argv[i]);
    if (it == flags.end()) throw std::runtime_error(std::string("unknown option ") + argv[i]);
    *it->second = argv[i + 1];
  }
  if (o.manifest.empty() || o.icons.empty() || o.font.empty() || o.out.empty())
    throw std::runtime_error("usage: uiatlas --manifest FILE --icons DIR --font FILE --out DIR [--preview DIR]");
  return o;
}

void Run(const Options& o) {
  auto specs = ReadManifest(o.manifest);
  Font display(o.font);
  std::map<std::string, DrawnSprite> drawn;
  PaintContext context{o.icons, &display, [&](const std::string& name) -> const Canvas* {
                         auto it = drawn.find(name);
                         return it == drawn.end() ? nullptr : &it->second.art;
                       }};
  std::map<std::string, std::vector<SpriteArt>> atlases;
  for (const SpriteSpec& spec : specs) drawn[spec.name] = {&spec, PaintSprite(spec, context)};
  for (const SpriteSpec& spec : specs) {
    const Canvas& art = drawn[spec.name].art;
    if (IsAtlas(spec.atlas)) {
      atlases[spec.atlas].push_back({&spec, &art});
    } else {
      auto path = std::filesystem::path(o.out) / spec.atlas / (spec.name + ".png");
      std::filesystem::create_directories(path.parent_path());
      if (!SavePng(art, path.string())) throw std::runtime_error("cannot write " + path.string());
    }
  }
  std::vector<AtlasPage> pages;
  for (const auto& [name, sprites] : atlases) {
    pages.push_back(PackAtlas(name, sprites));
    WriteAtlas(pages.back(), o.out);
    std::printf("uiatlas: %s %dx%d, %zu sprites\n", name.c_str(), pages.back().picture.width,
                pages.back().picture.height, sprites.size());
  }
  if (!o.preview.empty()) WritePreviews(pages, drawn, display, o.preview);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Run(ReadOptions(argc, argv));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "uiatlas: %s\n", e.what());
    return 1;
  }
}
