/*
 * Provides the ready-made elements from which screen layouts are composed. Each function returns a
 * Node holding recorded steps, and nothing is created until Node::Build runs them. The steps read
 * the shared CurrentStyle at that moment, so the game has to fill the style before building, not
 * before describing, a layout. Slider and Scroll also register After steps that look up their
 * finished children by path and connect them to the component.
 */
#include "engine/ui/Layout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace ui::layout {
namespace {

Node::Step addPicture(std::string sprite) {
  return [sprite](GameObject& o) {
    auto* image = o.AddComponent<ui::Image>();
    // With no name the image stays a plain rectangle and no warning is logged.
    if (sprite.empty()) return;
    image->sprite = CurrentStyle().FindSprite(sprite);
    image->SetNativeSize();
  };
}

Node::Step addLabel(std::string text) {
  return [text](GameObject& o) {
    auto* label = o.AddComponent<ui::Text>();
    const Style& style = CurrentStyle();
    label->text = text;
    label->font = style.font;
    label->fontSize = style.fontSize;
    label->color = style.textColor;
    label->raycastTarget = false;
  };
}

Node invisibleHitArea(Node node) {
  // Fully transparent, yet still a graphic on the element; Before puts it ahead of the steps
  // already recorded.
  return node.Before([](GameObject& o) { o.AddComponent<ui::Image>()->color = glm::vec4(1, 1, 1, 0); });
}

}  // namespace

Style& CurrentStyle() {
  // Created on the first call and returned by reference, so changes made by one caller are seen by
  // all later ones.
  static Style style;
  return style;
}

std::shared_ptr<const Sprite> Style::FindSprite(std::string_view name) const {
  // An unset lookup counts as a missing sprite, because calling an empty std::function would
  // throw.
  auto found = sprite ? sprite(name) : nullptr;
  if (!found) Log::Warning("UI: no sprite " + std::string(name));
  return found;
}

std::shared_ptr<FontMaterial> Style::FindMaterial(std::string_view name) const {
  // Null entries are skipped, and the first of several materials with the same name wins.
  for (auto& m : materials)
    if (m && m->name == name) return m;
  Log::Warning("UI: no font material " + std::string(name));
  return nullptr;
}

Node Panel(std::string name) { return Node(std::move(name)); }

Node Picture(std::string name, std::string sprite) { return Node(std::move(name)).With(addPicture(std::move(sprite))); }

Node Raw(std::string name) {
  return Node(std::move(name)).With([](GameObject& o) { o.AddComponent<RawImage>(); });
}

Node Label(std::string name, std::string text) { return Node(std::move(name)).With(addLabel(std::move(text))); }

Node LocalLabel(std::string name, std::string key, std::string defaultText) {
  // Runs after Label's own step, so the Text already exists and shows the default text, which
  // stays when no localize hook is set.
  return Label(std::move(name), defaultText).With([key, defaultText](GameObject& o) {
    if (const auto& localize = CurrentStyle().localize) localize(o, key, defaultText);
  });
}

Node FixedLabel(std::string name, std::string text) {
  return Label(std::move(name), text).With([text](GameObject& o) {
    if (const auto& fixed = CurrentStyle().fixedText) fixed(o, text);
  });
}

Node Button(std::string name, std::string sprite) {
  return Picture(std::move(name), std::move(sprite)).With([](GameObject& o) { o.AddComponent<ui::Button>(); });
}

Node Slider(std::string name, std::string backSprite, std::string fillSprite, std::string handleSprite) {
  // Stretch comes after the native size that Picture sets, and so replaces it.
  Node fill = Picture("Fill", std::move(fillSprite)).Sliced().Stretch().NoRaycast();
  Node root = Picture(std::move(name), std::move(backSprite)).Sliced().With([](GameObject& o) {
    o.AddComponent<ui::Slider>();
  });
  root.Child(Panel("Fill Area").Stretch().Child(fill));
  if (!handleSprite.empty())
    root.Child(Panel("Handle Slide Area").Stretch().Child(Picture("Handle", std::move(handleSprite)).NoRaycast()));
  // This wiring has to wait for the children. With steps that a caller chains onto the returned
  // node still run earlier, before fillRect and handleRect are assigned. The paths must match the
  // names given above, and without a handle sprite handleRect is null.
  return root.After([](GameObject& o) {
    auto* slider = o.GetComponent<ui::Slider>();
    Transform* f = o.transform().Find("Fill Area/Fill");
    Transform* h = o.transform().Find("Handle Slide Area/Handle");
    slider->fillRect = f ? f->gameObject().GetComponent<RectTransform>() : nullptr;
    slider->handleRect = h ? h->gameObject().GetComponent<RectTransform>() : nullptr;
    slider->LayoutChildren();
  });
}

Node Scroll(std::string name, Node content, bool vertical) {
  // Copied now because content is moved into the viewport below, while the After step still needs
  // the name for its path.
  std::string contentName = content.name();
  // Placed before the content's own steps, so settings the caller chained onto the content are
  // applied later and override these defaults.
  content.Before([vertical](GameObject& o) {
    RectTransform& r = RectTransform::Of(o);
    // Vertical content is anchored along the viewport's top edge with its pivot there, so it takes
    // the full width and grows downwards; horizontal content hangs on the left edge and grows to
    // the right.
    glm::vec2 start = vertical ? glm::vec2(0, 1) : glm::vec2(0, 0);
    glm::vec2 end = vertical ? glm::vec2(1, 1) : glm::vec2(0, 1);
    r.SetAnchors(start, end);
    r.SetPivot(vertical ? glm::vec2(0.5f, 1) : glm::vec2(0, 0.5f));
    r.SetSizeDelta({0, 0});
    r.SetAnchoredPosition({0, 0});
    auto* fit = o.AddComponent<ContentSizeFitter>();
    (vertical ? fit->verticalFit : fit->horizontalFit) = ContentSizeFitter::FitMode::PreferredSize;
  });
  Node viewport = invisibleHitArea(Panel("Viewport")).Stretch().Mask(false).Child(std::move(content));
  Node root = invisibleHitArea(Panel(std::move(name))).With([vertical](GameObject& o) {
    auto* scroll = o.AddComponent<ScrollRect>();
    scroll->vertical = vertical;
    scroll->horizontal = !vertical;
  });
  // Viewport and content exist only once the children are built, hence After.
  return root.Child(std::move(viewport)).After([contentName](GameObject& o) {
    auto* scroll = o.GetComponent<ScrollRect>();
    Transform* view = o.transform().Find("Viewport");
    Transform* inner = o.transform().Find("Viewport/" + contentName);
    scroll->viewport = view ? view->gameObject().GetComponent<RectTransform>() : nullptr;
    scroll->content = inner ? inner->gameObject().GetComponent<RectTransform>() : nullptr;
  });
}

}  // namespace ui::layout
