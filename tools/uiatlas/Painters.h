#pragma once
#include <functional>
#include <string>

#include "Canvas.h"
#include "Manifest.h"
#include "Text.h"

struct PaintContext {
  std::string iconDir;          // rasterised icons: <iconDir>/<file>.png
  const Font* display = nullptr;  // the rounded Latin display face
  const Font* cjk = nullptr;      // the face of lettering in Japanese or Korean ("font=cjk")
  std::function<const Canvas*(const std::string& name)> drawn;  // sprites painted earlier in the list
};

// Paints one sprite of the list at its size. Throws std::runtime_error for unknown sources.
Canvas PaintSprite(const SpriteSpec& entry, const PaintContext& context);

// The painters behind "draw:<name>", grouped by file.
using Painter = Canvas (*)(const SpriteSpec&, const PaintContext&);
// Widgets.cpp
Canvas PaintButton(const SpriteSpec&, const PaintContext&);
Canvas PaintRoundButton(const SpriteSpec&, const PaintContext&);
Canvas PaintPanel(const SpriteSpec&, const PaintContext&);
Canvas PaintRibbon(const SpriteSpec&, const PaintContext&);
Canvas PaintBarFrame(const SpriteSpec&, const PaintContext&);
Canvas PaintBarFill(const SpriteSpec&, const PaintContext&);
Canvas PaintBadge(const SpriteSpec&, const PaintContext&);
Canvas PaintTab(const SpriteSpec&, const PaintContext&);
Canvas PaintToggle(const SpriteSpec&, const PaintContext&);
Canvas PaintKnob(const SpriteSpec&, const PaintContext&);
Canvas PaintCell(const SpriteSpec&, const PaintContext&);
Canvas PaintWhite(const SpriteSpec&, const PaintContext&);
// Decor.cpp
Canvas PaintStar(const SpriteSpec&, const PaintContext&);
Canvas PaintGift(const SpriteSpec&, const PaintContext&);
Canvas PaintWheel(const SpriteSpec&, const PaintContext&);
Canvas PaintPointer(const SpriteSpec&, const PaintContext&);
Canvas PaintGlow(const SpriteSpec&, const PaintContext&);
Canvas PaintArrow(const SpriteSpec&, const PaintContext&);
Canvas PaintRays(const SpriteSpec&, const PaintContext&);
Canvas PaintSparkle(const SpriteSpec&, const PaintContext&);
Canvas PaintGauge(const SpriteSpec&, const PaintContext&);
// Lettering.cpp
Canvas PaintPraise(const SpriteSpec&, const PaintContext&);
Canvas PaintTitle(const SpriteSpec&, const PaintContext&);
// Backdrop.cpp
Canvas PaintBackground(const SpriteSpec&, const PaintContext&);
Canvas PaintThumb(const SpriteSpec&, const PaintContext&);
// Emoji.cpp
Canvas PaintEmoji(const SpriteSpec&, const PaintContext&);
