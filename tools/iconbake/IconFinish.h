#pragma once
#include "engine/render/Image.h"

// Turns a picture of the model drawn at twice the icon size into the icon: averaged down
// (straight alpha kept), with a thin dark outline around the silhouette.
Image FinishIcon(const Image& doubleSize);

// The alpha of a drawing made twice, once over black and once over white: where the two agree
// the model covers the pixel. For renderers that cannot write a transparent background.
Image AlphaFromTwoBackgrounds(const Image& overBlack, const Image& overWhite);

// Share of pixels with alpha above half, 0..1.
float Coverage(const Image& icon);
