/*
 * Turns an image element into textured geometry. Populate picks the colour, texture and target
 * rectangle, then emits a single quad, up to nine quads for a bordered panel, or a triangle fan
 * over the outline that BarFill or RadialFill computes. Screen y points up, so uv.y goes with the
 * bottom edge and uv.w with the top one.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/ImageFill.h"
#include "engine/ui/RectTransform.h"

namespace ui {
namespace {

glm::vec2 uvAt(const Rect& r, glm::vec4 uv, glm::vec2 p) {
  // The 1e-6 floor keeps a rectangle of zero width or height from dividing by zero.
  glm::vec2 t = (p - r.min()) / glm::max(r.size(), glm::vec2(1e-6f));
  return {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y};
}

// Three cuts along one axis: where the borders end, shrunk together when the size is too small.
void sliceLine(float lo, float size, float startBorder, float endBorder, float out[4]) {
  float total = startBorder + endBorder;
  // Borders 20 and 40 in a size of 30 give 0.5, so the cuts fall 0, 10, 10 and 30 after lo and the
  // middle strip has no width.
  float shrink = total > size && total > 0 ? size / total : 1.f;
  out[0] = lo;
  out[1] = lo + startBorder * shrink;
  out[2] = lo + size - endBorder * shrink;
  out[3] = lo + size;
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& r = rectTransform();
  r.SetSizeWithCurrentAnchors(Axis::Horizontal, sprite->size().x);
  r.SetSizeWithCurrentAnchors(Axis::Vertical, sprite->size().y);
}

Rect Image::drawnRect() const {
  Rect r = rectTransform().rect();
  // The two height checks guard the divisions below.
  if (!preserveAspect || !sprite || type == ImageType::Sliced || sprite->size().y <= 0 || r.height <= 0) return r;
  float spriteAspect = sprite->size().x / sprite->size().y;
  glm::vec2 size = r.size();
  if (size.x / size.y > spriteAspect)
    size.x = size.y * spriteAspect;
  else
    size.y = size.x / spriteAspect;
  // The pivot shares out the spare room: a square sprite in a 200 x 100 rectangle shrinks to 100 x
  // 100, and a pivot of 0.5 moves its left edge in by 50.
  glm::vec2 pivot = rectTransform().pivot();
  glm::vec2 lo = r.min() + (r.size() - size) * pivot;
  return {lo.x, lo.y, size.x, size.y};
}

void Image::Populate(MeshBuilder& mesh, const PopulateContext&) {
  glm::vec4 c = drawColor();
  mesh.SetTexture(sprite ? sprite->texture : nullptr);
  glm::vec4 uv = sprite ? sprite->uv() : glm::vec4(0, 0, 1, 1);
  Rect r = drawnRect();
  // Sliced without borders and Filled at 1 or above both end in the plain quad.
  if (type == ImageType::Sliced && sprite && sprite->hasBorder())
    populateSliced(mesh, r, c);
  else if (type == ImageType::Filled && fillAmount < 1)
    populateFilled(mesh, r, uv, c);
  else
    mesh.AddQuad(r.min(), r.max(), uv, c);
}

void Image::populateSliced(MeshBuilder& mesh, const Rect& r, glm::vec4 color) const {
  glm::vec4 b = sprite->border / std::max(pixelsPerUnitMultiplier, 1e-3f);
  float x[4], y[4], u[4], v[4];
  sliceLine(r.x, r.width, b.x, b.z, x);
  sliceLine(r.y, r.height, b.y, b.w, y);
  // Texture coordinates of the same cuts, in the sprite's own pixels (v runs down the atlas).
  glm::vec4 uv = sprite->uv();
  // Size of the whole texture in pixels: 64 sprite pixels over a u span of 0.25 give 256.
  glm::vec2 texSize = sprite->size() / glm::vec2(uv.z - uv.x, uv.y - uv.w);
  // These cuts use the unscaled borders, so a border drawn smaller still shows all of its texture.
  float uCuts[] = {0, sprite->border.x, sprite->size().x - sprite->border.z, sprite->size().x};
  float vCuts[] = {0, sprite->border.y, sprite->size().y - sprite->border.w, sprite->size().y};
  for (int i = 0; i < 4; ++i) {
    u[i] = uv.x + uCuts[i] / texSize.x;
    v[i] = uv.y - vCuts[i] / texSize.y;
  }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      // Skips strips that sliceLine collapsed, and borders of zero.
      if (x[col + 1] - x[col] <= 0 || y[row + 1] - y[row] <= 0) continue;
      mesh.AddQuad({x[col], y[row]}, {x[col + 1], y[row + 1]}, {u[col], v[row], u[col + 1], v[row + 1]}, color);
    }
}

void Image::populateFilled(MeshBuilder& mesh, const Rect& r, glm::vec4 uv, glm::vec4 color) const {
  std::vector<glm::vec2> polygon;
  switch (fillMethod) {
    case FillMethod::Horizontal: polygon = BarFill(r, true, fillOrigin == int(OriginHorizontal::Right), fillAmount); break;
    case FillMethod::Vertical: polygon = BarFill(r, false, fillOrigin == int(OriginVertical::Top), fillAmount); break;
    case FillMethod::Radial90: polygon = RadialFill(r, 90, fillOrigin, fillClockwise, fillAmount); break;
    case FillMethod::Radial180: polygon = RadialFill(r, 180, fillOrigin, fillClockwise, fillAmount); break;
    case FillMethod::Radial360: polygon = RadialFill(r, 360, fillOrigin, fillClockwise, fillAmount); break;
  }
  if (polygon.size() < 3) return;
  // Indices count from here because the mesh may already hold vertices.
  uint32_t first = uint32_t(mesh.vertices().size());
  for (glm::vec2 p : polygon) mesh.AddVertex(p, uvAt(r, uv, p), color);
  // The fan turns on the first point, which PieFill makes the centre, so it also covers pies wider
  // than 180 degrees.
  for (uint32_t i = 1; i + 1 < polygon.size(); ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace ui
