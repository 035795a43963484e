/*
 * Gives a graphic access to its own object's RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ui {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

}  // namespace ui
