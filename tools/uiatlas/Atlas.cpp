/*
 * Arranges finished sprite pictures on one page and saves it as a PNG with a text table of
 * positions. PackAtlas tries page sizes through TryPack until one holds everything, then has
 * Extrude copy each picture in and records its place. WriteAtlas works from that finished page
 * alone.
 */
#include "Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

constexpr int kGap = 2;  // pixels kept around every sprite; the first one repeats its edge

// True only if every sprite got a place. The rects are refilled from scratch on each call, so a
// failed attempt leaves nothing behind for the next size.
bool TryPack(const std::vector<SpriteArt>& sprites, int width, int height, std::vector<stbrp_rect>& rects) {
  std::vector<stbrp_node> nodes(static_cast<size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), int(nodes.size()));
  rects.assign(sprites.size(), {});
  for (size_t i = 0; i < sprites.size(); ++i) {
    rects[i].id = int(i);
    rects[i].w = sprites[i].art->width + 2 * kGap;
    rects[i].h = sprites[i].art->height + 2 * kGap;
  }
  return stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1;
}

// Runs one pixel past the art on each side. A sprite 10 pixels wide packed at column 0 takes 14
// columns: art in 2 to 11, edge copies in 1 and 12, clear in 0 and 13.
void Extrude(Canvas& page, const Canvas& art, int x, int y) {
  for (int j = -1; j <= art.height; ++j)
    for (int i = -1; i <= art.width; ++i) {
      int si = std::clamp(i, 0, art.width - 1), sj = std::clamp(j, 0, art.height - 1);
      page.at(x + i, y + j) = art.at(si, sj);
    }
}

}  // namespace

AtlasPage PackAtlas(const std::string& name, const std::vector<SpriteArt>& sprites) {
  std::vector<stbrp_rect> rects;
  // Sizes grow in area (128 x 64, 128 x 96, 128 x 128, 256 x 128 and so on), so the first fit is
  // the smallest tried.
  for (int side = 128; side <= 4096; side *= 2)
    for (int height : {side / 2, side * 3 / 4, side}) {
      if (height < 64 || !TryPack(sprites, side, height, rects)) continue;
      AtlasPage page{name, Canvas(side, height), {}};
      for (const stbrp_rect& r : rects) {
        const SpriteArt& s = sprites[size_t(r.id)];
        int x = r.x + kGap, y = r.y + kGap;
        Extrude(page.picture, *s.art, x, y);
        page.sprites.push_back({s.entry->name, x, y, s.art->width, s.art->height, s.entry->border});
      }
      return page;
    }
  throw std::runtime_error(name + ": sprites do not fit a 4096 x 4096 page");
}

void WriteAtlas(const AtlasPage& page, const std::string& dir) {
  std::filesystem::path base = std::filesystem::path(dir) / page.name;
  // The page name may hold a folder, and neither writer below creates one.
  std::filesystem::create_directories(base.parent_path());
  if (!SavePng(page.picture, base.string() + ".png")) throw std::runtime_error("cannot write " + base.string() + ".png");
  std::ofstream rects(base.string() + ".txt");
  rects << "# name x y w h borderL borderB borderR borderT (pixels, y down from the top row)\n";
  for (const PlacedSprite& s : page.sprites)
    rects << s.name << ' ' << s.x << ' ' << s.y << ' ' << s.width << ' ' << s.height << ' ' << s.border.left << ' '
          << s.border.bottom << ' ' << s.border.right << ' ' << s.border.top << '\n';
  if (!rects) throw std::runtime_error("cannot write " + base.string() + ".txt");
}
