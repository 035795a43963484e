/*
 * Paints the raised look by stacking fills of one shape, shifted or shrunk, from the shadow up to
 * the gloss. Later fills cover earlier ones, so their order makes the effect.
 */
#include "Face.h"

Shader Vertical3(Color top, Color middle, Color bottom, float y0, float y1) {
  return [=](float, float y) {
    // With y0 = 0 and y1 = 100, y = 75 gives t = 0.75, halfway from middle to bottom.
    float t = Clamp01((y - y0) / (y1 - y0));
    return t < 0.5f ? Mix(top, middle, t * 2.0f) : Mix(middle, bottom, t * 2.0f - 1.0f);
  };
}

void Gloss(Canvas& canvas, const Sdf& face, FaceBox box, float strength) {
  float h = box.y1 - box.y0, w = box.x1 - box.x0;
  float inset = std::max(3.0f, h * 0.07f);
  // Spans 7% to 47% of the box height.
  Sdf band = RoundBox((box.x0 + box.x1) * 0.5f, box.y0 + h * 0.27f, w * 0.5f - inset * 1.6f, h * 0.2f, h * 0.2f);
  Fill(canvas, Intersect(Grow(face, -inset), band),
       Vertical({1, 1, 1, strength}, {1, 1, 1, 0.04f}, box.y0 + inset, box.y0 + h * 0.5f));
}

void RaisedFace(Canvas& canvas, const Sdf& face, FaceBox box, float lip, const Palette& p) {
  float edge = std::max(2.0f, (box.y1 - box.y0) * 0.035f);
  Shadow(canvas, face, {0.1f, 0.05f, 0.15f, 0.32f}, 3.5f, 0, lip + 3.0f);
  Fill(canvas, Shift(face, 0, lip), p.edge);
  Fill(canvas, Shift(Grow(face, -edge), 0, lip * 0.5f), p.dark);
  Fill(canvas, face, p.edge);
  Fill(canvas, Grow(face, -edge), Vertical3(p.light, p.base, Mix(p.base, p.dark, 0.35f), box.y0, box.y1));
  Gloss(canvas, face, box);
}
