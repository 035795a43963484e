/*
 * Draws one quad over the element's rectangle, from a render texture or a picture.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace ui {

void RawImage::Populate(MeshBuilder& mesh, const PopulateContext&) {
  if (renderTextureId)
    mesh.SetTexture(nullptr, renderTextureId);
  else
    mesh.SetTexture(texture);
  Rect r = rectTransform().rect();
  // The default uvRect (0, 0, 1, 1) becomes (0, 1, 1, 0): v is 1 at the bottom edge and 0 at the
  // top.
  mesh.AddQuad(r.min(), r.max(), {uvRect.x, 1 - uvRect.y, uvRect.x + uvRect.z, 1 - uvRect.y - uvRect.w}, drawColor());
}

}  // namespace ui
