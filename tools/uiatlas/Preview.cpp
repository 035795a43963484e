/*
 * Writes pictures for checking the art by eye. Atlas pages are laid over a checkerboard, and a
 * sample game screen is put together from the finished sprites at fixed coordinates. The screen is
 * painted back to front, so the order of its calls decides what covers what. A sprite it needs but
 * cannot find, or a picture that cannot be saved, throws.
 */
#include "Preview.h"

#include <filesystem>
#include <stdexcept>

#include "Paint.h"

namespace {

Canvas Checkerboard(int width, int height) {
  Canvas c(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Squares of 16 pixels, opaque so that transparent parts of a page show up: pixel (0, 0) is
      // light, (16, 0) dark.
      float v = ((x / 16 + y / 16) % 2) ? 0.78f : 0.9f;
      c.at(x, y) = {v, v, v, 1};
    }
  return c;
}

// Drawing helpers for the sample screen. It keeps references to the sprite map and font, so both
// must outlive it.
class Mock {
 public:
  Mock(const std::map<std::string, DrawnSprite>& sprites, const Font& font) : sprites_(sprites), font_(font) {}

  const Canvas& Art(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) throw std::runtime_error("mock screen needs sprite " + name);
    return it->second.art;
  }

  // Draws a sprite at (x, y) stretched to w x h, keeping its nine-slice corners.
  void Put(Canvas& c, const std::string& name, int x, int y, int w = 0, int h = 0) const {
    const Canvas& art = Art(name);
    // Art has already thrown if the name is missing, so this lookup succeeds.
    const Border& b = sprites_.at(name).entry->border;
    // Zero means the sprite's own size, set for width and height separately.
    if (w == 0) w = art.width;
    if (h == 0) h = art.height;
    // Cut lines in the art and where they land in the target. With 20 pixel side borders, art 100
    // wide and w = 300, columns start at 0, 20 and 80 and land at 0, 20 and 280: the middle grows
    // from 60 to 260, the corners keep their size.
    int sx[4] = {0, b.left, art.width - b.right, art.width}, dx[4] = {0, b.left, w - b.right, w};
    int sy[4] = {0, b.top, art.height - b.bottom, art.height}, dy[4] = {0, b.top, h - b.bottom, h};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        int sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j], tw = dx[i + 1] - dx[i], th = dy[j + 1] - dy[j];
        // Empty slices are skipped. A sprite without a border has just its middle slice left, so
        // it is stretched as a whole.
        if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) continue;
        Draw(c, Resize(Crop(art, sx[i], sy[j], sw, sh), tw, th), x + dx[i], y + dy[j]);
      }
  }

  // Scales the whole picture evenly and ignores its nine-slice border, unlike Put. Sizes are cut
  // to whole pixels: 96 at 0.8 becomes 76.
  void PutCentered(Canvas& c, const std::string& name, int cx, int cy, float scale = 1.0f) const {
    const Canvas& art = Art(name);
    int w = int(float(art.width) * scale), h = int(float(art.height) * scale);
    Draw(c, Resize(art, w, h), cx - w / 2, cy - h / 2);
  }

  void Label(Canvas& c, const std::string& text, int cx, int cy, float px, Color fill, Color edge) const {
    // The 6 pixels of padding leave room for the outline, which is 4.6 wide for the largest labels
    // here, at 46 px.
    Mask ink = font_.Render(text, px, 6);
    Mask outline = Dilate(ink, std::max(2.0f, px * 0.1f));
    int x = cx - ink.width / 2, y = cy - ink.height / 2;
    // The same outline 2 pixels lower at half alpha acts as a shadow, so it must be drawn before
    // the solid one.
    FillMask(c, outline, x, y + 2, Solid(WithAlpha(edge, 0.5f)));
    FillMask(c, outline, x, y, Solid(edge));
    FillMask(c, ink, x, y, Solid(fill));
  }

 private:
  const std::map<std::string, DrawnSprite>& sprites_;
  const Font& font_;
};

Canvas MockScreen(const Mock& m) {
  // Copies the background, so drawing on it leaves the sprite in the map unchanged.
  Canvas c = m.Art("bg_theme_01");
  const Color white{1, 1, 1, 1}, purple = Hex("#4a2a7a"), brown = Hex("#7a4a12"), green = Hex("#1d6a0d");
  m.Put(c, "hud_bar", 14, 24, 692, 104);
  m.PutCentered(c, "icon_coin", 76, 76, 0.8f);
  m.Label(c, "1,250", 175, 76, 38, white, purple);
  m.PutCentered(c, "btn_plus_small", 262, 76, 0.8f);
  m.PutCentered(c, "icon_star", 352, 76, 0.8f);
  m.Label(c, "36", 420, 76, 38, white, purple);
  m.PutCentered(c, "btn_pause", 650, 74, 0.9f);
  m.Put(c, "bar_frame", 120, 150, 480, 44);
  // The fill goes over its frame, inset by 4 pixels on the left, and is shorter than the frame to
  // show partial progress.
  m.Put(c, "bar_fill_green", 124, 156, 320, 32);
  m.PutCentered(c, "icon_clock", 118, 170, 0.7f);
  m.Label(c, "1:24", 360, 171, 30, white, purple);
  m.PutCentered(c, "game_nice_great", 360, 270, 0.8f);

  m.Put(c, "panel_popup", 50, 360, 620, 640);
  m.Put(c, "ribbon_title", 130, 322, 460, 120);
  m.Label(c, "Level 12", 360, 365, 46, white, Hex("#8a1712"));
  m.PutCentered(c, "btn_close", 640, 392, 0.85f);
  m.PutCentered(c, "star_on", 250, 500, 0.9f);
  m.PutCentered(c, "star_on", 360, 478, 1.1f);
  m.PutCentered(c, "star_off", 470, 500, 0.9f);
  m.Put(c, "panel_inner", 96, 580, 528, 190);
  const char* boosters[] = {"prop_select_xitieshi", "prop_select_clock2", "prop_select_mofabang"};
  for (int i = 0; i < 3; ++i) {
    // Slots start at x = 118, 286 and 454. They are 148 wide, which leaves gaps of 20.
    int x = 118 + i * 168;
    m.Put(c, "slot_booster", x, 598, 148, 148);
    m.PutCentered(c, boosters[i], x + 74, 672, 0.9f);
    m.Put(c, "badge_count", x + 104, 592, 56, 44);
    m.Label(c, std::to_string(i + 1), x + 132, 612, 26, white, Hex("#8a1712"));
  }
  // Uses the position of the third slot, so it must change along with the loop's start and step.
  m.PutCentered(c, "badge_lock", 118 + 2 * 168 + 30, 732, 0.7f);
  m.Put(c, "bar_frame", 120, 800, 480, 40);
  m.Put(c, "bar_fill_yellow", 124, 805, 250, 30);
  m.Label(c, "Gift 7/12", 360, 820, 26, white, brown);
  m.Put(c, "common_green_btn_m0", 110, 870, 300, 104);
  m.Label(c, "Play", 260, 914, 46, white, green);
  m.Put(c, "common_orange_btn_m", 430, 870, 180, 104);
  m.PutCentered(c, "icon_video", 490, 914, 0.5f);
  m.Label(c, "+50", 555, 914, 32, white, brown);

  const char* props[] = {"game_refresh", "game_tips", "game_suspend", "game_mixing"};
  m.Put(c, "hud_bar", 40, 1090, 640, 150);
  for (int i = 0; i < 4; ++i) {
    int cx = 125 + i * 157;
    m.PutCentered(c, "slot_prop", cx, 1165);
    m.PutCentered(c, props[i], cx, 1160, 0.75f);
    m.PutCentered(c, "badge_dot", cx + 44, 1112);
    // Shows the counts 3, 2, 1, 3.
    m.Label(c, std::to_string(3 - i % 3), cx + 44, 1111, 24, white, Hex("#8a1712"));
  }
  return c;
}

}  // namespace

void WritePreviews(const std::vector<AtlasPage>& pages, const std::map<std::string, DrawnSprite>& sprites,
                   const Font& font, const std::string& dir) {
  // Creates missing parent folders too, and accepts a folder that already exists.
  std::filesystem::create_directories(dir);
  for (const AtlasPage& page : pages) {
    Canvas board = Checkerboard(page.picture.width, page.picture.height);
    Draw(board, page.picture, 0, 0);
    // Drops the part up to the first '/', so "Atlas/ui" is saved as atlas_ui.png. Without a slash,
    // npos + 1 wraps to 0 and the whole name is kept.
    std::string file = page.name.substr(page.name.find('/') + 1);
    if (!SavePng(board, dir + "/atlas_" + file + ".png")) throw std::runtime_error("cannot write previews in " + dir);
  }
  Mock mock(sprites, font);
  if (!SavePng(MockScreen(mock), dir + "/mock_screen.png")) throw std::runtime_error("cannot write previews in " + dir);
}
