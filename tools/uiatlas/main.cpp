// Paints the game's UI sprites from the sprite list and packs them into atlases.
//   uiatlas --manifest sprites.csv --icons DIR --font FILE [--cjk-font FILE] --out DIR [--preview DIR] [--pictures FILE]
// --pictures lists finished pictures to pack as they are, one "<sprite>,<atlas>,<png>" a line
// (the kind icons drawn by iconbake).
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "Atlas.h"
#include "Painters.h"
#include "Preview.h"

namespace {

// An empty string means the option was not given; ReadOptions and Run both test for that.
struct Options {
  std::string manifest, icons, font, cjkFont, out, preview, pictures;
};

Options ReadOptions(int argc, char** argv) {
  Options o;
  std::map<std::string, std::string*> flags = {{"--manifest", &o.manifest}, {"--icons", &o.icons},
                                               {"--font", &o.font},         {"--cjk-font", &o.cjkFont}, {"--out", &o.out},
                                               {"--preview", &o.preview},   {"--pictures", &o.pictures}};
  // Arguments are read in pairs, so a last one without a partner is not looked at. A trailing
  // --out therefore leaves out empty and ends in the usage message below.
  for (int i = 1; i + 1 < argc; i += 2) {
    auto it = flags.find(argv[i]);
    if (it == flags.end()) throw std::runtime_error(std::string("unknown option ") + argv[i]);
    *it->second = argv[i + 1];
  }
  if (o.manifest.empty() || o.icons.empty() || o.font.empty() || o.out.empty())
    throw std::runtime_error(
        "usage: uiatlas --manifest FILE --icons DIR --font FILE [--cjk-font FILE] --out DIR [--preview DIR] "
        "[--pictures FILE]");
  return o;
}

// Gives a finished picture the same kind of entry as a manifest sprite, so both can go through the
// same packing.
struct Picture {
  SpriteSpec entry;
  Canvas art;
};

std::deque<Picture> ReadPictures(const std::string& listFile) {
  std::deque<Picture> pictures;
  if (listFile.empty()) return pictures;
  std::ifstream in(listFile);
  if (!in) throw std::runtime_error("cannot read " + listFile);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // With no comma, a is npos and a + 1 wraps to 0, so b is npos too and one test catches both
    // cases. "coin,main,art/coin.png" gives a = 4 and b = 9; the path is everything after b and
    // may itself hold commas.
    size_t a = line.find(','), b = line.find(',', a + 1);
    if (line.empty()) continue;
    if (b == std::string::npos) throw std::runtime_error(listFile + ":" + std::to_string(number) + ": malformed line");
    Picture p;
    p.entry.name = line.substr(0, a);
    p.entry.atlas = line.substr(a + 1, b - a - 1);
    p.entry.line = number;
    auto art = LoadPng(line.substr(b + 1));
    if (!art) throw std::runtime_error("cannot read " + line.substr(b + 1));
    p.art = std::move(*art);
    // The list carries no size, so it comes from the loaded image.
    p.entry.width = p.art.width;
    p.entry.height = p.art.height;
    pictures.push_back(std::move(p));
  }
  return pictures;
}

// Paints everything before packing anything. The atlas lists hold pointers into entries, drawn and
// pictures, so those containers must outlive the packing and must not be resized or lose elements
// once the pointers are taken; adding to a std::map leaves its existing elements in place.
void Run(const Options& o) {
  auto entries = ReadManifest(o.manifest);
  Font display(o.font);
  std::optional<Font> cjk;
  if (!o.cjkFont.empty()) cjk.emplace(o.cjkFont);
  std::map<std::string, DrawnSprite> drawn;
  // The lookup lets a painter reuse art finished earlier in the manifest; a name not painted yet
  // yields null, so the order of the entries matters.
  PaintContext context{o.icons, &display, cjk ? &*cjk : nullptr, [&](const std::string& name) -> const Canvas* {
                         auto it = drawn.find(name);
                         return it == drawn.end() ? nullptr : &it->second.art;
                       }};
  std::map<std::string, std::vector<SpriteArt>> atlases;
  for (const SpriteSpec& entry : entries) drawn[entry.name] = {&entry, PaintSprite(entry, context)};
  std::deque<Picture> pictures = ReadPictures(o.pictures);
  for (const Picture& p : pictures) {
    // Checked only after all manifest sprites are painted, so a clash is found wherever the sprite
    // stands in the manifest.
    if (drawn.count(p.entry.name)) throw std::runtime_error("picture " + p.entry.name + " repeats a painted sprite");
    atlases[p.entry.atlas].push_back({&p.entry, &p.art});
  }
  for (const SpriteSpec& entry : entries) {
    const Canvas& art = drawn[entry.name].art;
    if (IsAtlas(entry.atlas)) {
      atlases[entry.atlas].push_back({&entry, &art});
    } else {
      // An atlas name that IsAtlas rejects serves as a folder: a sprite "title" with atlas "big"
      // becomes big/title.png under the output directory.
      auto path = std::filesystem::path(o.out) / entry.atlas / (entry.name + ".png");
      std::filesystem::create_directories(path.parent_path());
      if (!SavePng(art, path.string())) throw std::runtime_error("cannot write " + path.string());
    }
  }
  std::vector<AtlasPage> pages;
  // Atlases come in name order, and each is written right after packing, so an error in a later
  // one leaves the earlier files on disk. The pages are kept for the previews.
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
    // Failures below are thrown as exceptions and end here as one line on stderr and exit status
    // 1, so a calling build script can stop.
    Run(ReadOptions(argc, argv));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "uiatlas: %s\n", e.what());
    return 1;
  }
}
