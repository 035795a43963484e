#pragma once
#include "Paint.h"
#include "Palette.h"

// The shared look of raised, tappable pieces: a soft shadow, a darker lip under the face,
// an edge line, a top-lit gradient and a glossy highlight on the upper half.
struct FaceBox {
  float x0, y0, x1, y1;  // the face's bounding box in pixels
};

void RaisedFace(Canvas& canvas, const Sdf& face, FaceBox box, float lip, const Palette& palette);
// The gloss alone: a soft white band over the upper part of `face`.
void Gloss(Canvas& canvas, const Sdf& face, FaceBox box, float strength = 0.55f);
// Three-stop vertical gradient with the middle colour at the midpoint.
Shader Vertical3(Color top, Color middle, Color bottom, float y0, float y1);
