#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// fillOrigin values, by fill method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

// A sprite drawn in the element's rectangle: whole (Simple), as a 9-slice panel whose
// borders keep their size (Sliced), or partly shown (Filled: a bar or a pie that fillAmount
// 0..1 reveals from fillOrigin). Without a sprite it is a plain rectangle of its colour.
class Image : public Cloneable<Image, Graphic> {
 public:
  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  bool fillClockwise = true;
  int fillOrigin = 0;
  // Above 1 the 9-slice borders are drawn smaller (border units = pixels / multiplier).
  float pixelsPerUnitMultiplier = 1;

  template <class Origin>
  void SetFillOrigin(Origin origin) { fillOrigin = int(origin); }
  // Sizes the element to the sprite's pixel size.
  void SetNativeSize();
  void Populate(MeshBuilder& mesh, const PopulateContext& context) override;

 private:
  Rect drawnRect() const;
  void populateSliced(MeshBuilder& mesh, const Rect& r, glm::vec4 color) const;
  void populateFilled(MeshBuilder& mesh, const Rect& r, glm::vec4 uv, glm::vec4 color) const;
};

}  // namespace ui
