/*
 * Lays out one cell for each job of the items atlas, with a fresh in-play render on the left and
 * the baked icon on the right, and saves the whole as one PNG. The icons are read back from disk,
 * so they must be baked before this runs. Fill clips to the image, and Checker and Text draw
 * through it; Blend does no clipping and relies on the cell layout to stay inside. A kind that
 * cannot be loaded makes the result false, but the sheet is still written.
 */
#include "tools/iconbake/KindSheet.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/assets/ModelFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/iconbake/IconBake.h"
#include "tools/meshbake/PixelFont.h"

namespace {

constexpr int kColumns = 8;
constexpr int kGap = 6;
constexpr int kLabel = 14;
// Two pictures with a gap before, between and after them.
constexpr int kCellWidth = 2 * kIconPixels + 3 * kGap;
constexpr int kCellHeight = kIconPixels + kLabel + kGap;

void Fill(Image& img, int x, int y, int w, int h, const uint8_t rgb[3]) {
  for (int j = std::max(0, y); j < std::min(img.height, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(img.width, x + w); ++i) {
      uint8_t* p = img.at(i, j);
      p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
    }
}

// Straight-alpha picture over what is already there.
void Blend(Image& img, const Image& src, int x, int y) {
  // Nothing is clipped here: src must fit inside img at (x, y).
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i) {
      const uint8_t* s = src.at(i, j);
      uint8_t* d = img.at(x + i, y + j);
      // With s = 200, d = 100 and alpha 128 this gives (25600 + 12700) / 255 = 150. The
      // destination alpha stays as it is, which works because the sheet is filled opaque first.
      for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
    }
}

void Checker(Image& img, int x, int y, int size) {
  const uint8_t light[3] = {236, 236, 240}, dark[3] = {204, 204, 212};
  // (i + j) / 8 is column plus row, so the colour alternates both ways.
  for (int j = 0; j < size; j += 8)
    for (int i = 0; i < size; i += 8) Fill(img, x + i, y + j, 8, 8, ((i + j) / 8) % 2 ? dark : light);
}

void Text(Image& img, const std::string& text, int x, int y) {
  const uint8_t ink[3] = {30, 30, 40};
  for (size_t n = 0; n < text.size(); ++n)
    for (int gy = 0; gy < PixelFont::kHeight; ++gy)
      for (int gx = 0; gx < PixelFont::kWidth; ++gx)
        if (PixelFont::Pixel(char(std::toupper(text[n])), gx, gy))
          Fill(img, x + int(n) * (PixelFont::kWidth + 1) + gx, y + gy, 1, 1, ink);
}

}  // namespace

bool DrawKindSheet(const std::vector<IconJob>& jobs, const std::string& modelsDir, const std::string& iconDir,
                   IconRenderer& renderer, const std::string& file) {
  std::vector<const IconJob*> kinds;
  for (const IconJob& job : jobs)
    if (job.atlas == kItemsAtlas) kinds.push_back(&job);
  // Rounds up: 17 kinds give (17 + 7) / 8 = 3 rows.
  int rows = int((kinds.size() + kColumns - 1) / kColumns);
  Image sheet(kColumns * kCellWidth, rows * kCellHeight + kGap);
  const uint8_t paper[3] = {250, 250, 252};
  Fill(sheet, 0, 0, sheet.width, sheet.height, paper);
  int missing = 0;
  for (size_t n = 0; n < kinds.size(); ++n) {
    // Kind 10 lands in column 2 of row 1.
    int x = int(n % kColumns) * kCellWidth + kGap, y = int(n / kColumns) * kCellHeight + kGap;
    auto model = ModelFile::Load(modelsDir + "/Models/Items/" + kinds[n]->resName + ".mdl");
    auto icon = Image::LoadPng(iconDir + "/icon_" + kinds[n]->resName + ".png");
    // Drawn before the load check, so a missing cell still shows which kind it stands for.
    Text(sheet, kinds[n]->resName.substr(0, 40), x, y + kIconPixels + 4);
    // If either half is absent, neither picture is drawn.
    if (!model || !icon) {
      Text(sheet, "MISSING", x + 40, y + 60);
      ++missing;
      continue;
    }
    Blend(sheet, renderer.DrawInPlay(*model, kIconPixels), x, y);
    Checker(sheet, x + kIconPixels + kGap, y, kIconPixels);
    Blend(sheet, *icon, x + kIconPixels + kGap, y);
  }
  Files::EnsureDirectory(file.substr(0, file.find_last_of('/')));
  if (!sheet.SavePng(file)) {
    Log::Error("Icons: cannot write " + file);
    return false;
  }
  std::printf("iconbake: kind sheet %s (%zu kinds, %d missing, %s)\n", file.c_str(), kinds.size(), missing,
              renderer.name());
  return missing == 0;
}
