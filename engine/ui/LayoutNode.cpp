/*
 * Records an element's settings as a list of steps and replays them on real GameObjects. The
 * chained methods append closures to steps_ or after_, and Build creates the object, runs steps_,
 * builds the children, then runs after_. Order in the chain matters: a later step overrides an
 * earlier one, and a step that needs a component must follow the step that adds it.
 */
#include "engine/ui/LayoutNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui::layout {
namespace {

// A step on a component of the element, skipped when the element has none.
template <class T, class F>
Node::Step on(F f) {
  // The component is looked up when the step runs, not when it is chained, so it may come from any
  // earlier step.
  return [f](GameObject& o) {
    if (T* c = o.GetComponent<T>()) f(*c);
  };
}

void stretchAxis(RectTransform& r, int axis, float low, float high) {
  glm::vec2 lo = r.anchorMin(), hi = r.anchorMax(), size = r.sizeDelta(), pos = r.anchoredPosition();
  lo[axis] = 0;
  hi[axis] = 1;
  // Insets of 30 and 10 with a pivot of 0.5 give a size delta of -40 and a position of 15 - 5 =
  // 10. In a parent 100 long the element then spans 30 to 90, with its middle at 60, 10 past the
  // parent's. The other axis keeps its values.
  size[axis] = -(low + high);
  float p = r.pivot()[axis];
  pos[axis] = low * (1 - p) - high * p;
  r.SetAnchors(lo, hi);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(pos);
}

}  // namespace

Node& Node::With(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}
Node& Node::After(Step step) {
  after_.push_back(std::move(step));
  return *this;
}
Node& Node::Before(Step step) {
  // Inserting at the front means that of several Before steps the one added last runs first.
  steps_.insert(steps_.begin(), std::move(step));
  return *this;
}

Node& Node::At(TextAnchor place, float x, float y) {
  return With(on<RectTransform>([=](RectTransform& r) {
    glm::vec2 f = AnchorFraction(place);
    // Both anchors meet in one point, so neither axis is stretched and a later Size applies to
    // both.
    r.SetAnchors(f, f);
    r.SetPivot(f);
    r.SetAnchoredPosition({x, y});
  }));
}
Node& Node::Anchors(glm::vec2 min, glm::vec2 max) {
  return With(on<RectTransform>([=](RectTransform& r) { r.SetAnchors(min, max); }));
}
Node& Node::Pivot(glm::vec2 pivot) {
  return With(on<RectTransform>([=](RectTransform& r) { r.SetPivot(pivot); }));
}
Node& Node::Pos(float x, float y) {
  return With(on<RectTransform>([=](RectTransform& r) { r.SetAnchoredPosition({x, y}); }));
}
Node& Node::Size(float width, float height) {
  return With(on<RectTransform>([=](RectTransform& r) {
    // An axis whose anchors are apart takes its length from the parent and is skipped.
    // StretchX().Size(500, 80) therefore sets only the height, and Size has to come after the
    // steps that set the anchors.
    if (r.anchorMin().x == r.anchorMax().x) r.SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    if (r.anchorMin().y == r.anchorMax().y) r.SetSizeWithCurrentAnchors(Axis::Vertical, height);
  }));
}
Node& Node::Stretch(float left, float bottom, float right, float top) {
  return With(on<RectTransform>([=](RectTransform& r) { r.Stretch(left, bottom, right, top); }));
}
Node& Node::StretchX(float left, float right) {
  return With(on<RectTransform>([=](RectTransform& r) { stretchAxis(r, 0, left, right); }));
}
Node& Node::StretchY(float bottom, float top) {
  return With(on<RectTransform>([=](RectTransform& r) { stretchAxis(r, 1, bottom, top); }));
}
Node& Node::Scale(float scale) {
  return With([=](GameObject& o) { o.transform().SetLocalScale(scale); });
}
Node& Node::Rotate(float degrees) {
  return With([=](GameObject& o) { o.transform().SetLocalEulerAngles({0, 0, degrees}); });
}

Node& Node::Color(glm::vec4 color) {
  return With(on<Graphic>([=](Graphic& g) { g.color = color; }));
}
Node& Node::NoRaycast() {
  return With(on<Graphic>([](Graphic& g) { g.raycastTarget = false; }));
}
Node& Node::Sliced() {
  return With(on<ui::Image>([](ui::Image& i) { i.type = ImageType::Sliced; }));
}
Node& Node::Filled(FillMethod method, int origin, float amount) {
  return With(on<ui::Image>([=](ui::Image& i) {
    i.type = ImageType::Filled;
    i.fillMethod = method;
    i.fillOrigin = origin;
    i.fillAmount = amount;
  }));
}
Node& Node::PreserveAspect() {
  return With(on<ui::Image>([](ui::Image& i) { i.preserveAspect = true; }));
}
Node& Node::NativeSize() {
  return With(on<ui::Image>([](ui::Image& i) { i.SetNativeSize(); }));
}
Node& Node::FontSize(float size) {
  return With(on<ui::Text>([=](ui::Text& t) { t.fontSize = size; }));
}
Node& Node::Align(TextAnchor alignment) {
  return With(on<ui::Text>([=](ui::Text& t) { t.alignment = alignment; }));
}
Node& Node::Material(std::string name) {
  // The name is resolved at build time; an unknown one logs a warning and assigns a null material.
  return With(on<ui::Text>([name](ui::Text& t) { t.material = CurrentStyle().FindMaterial(name); }));
}
Node& Node::BestFit(float minSize, float maxSize) {
  return With(on<ui::Text>([=](ui::Text& t) {
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = minSize;
    t.resizeTextMaxSize = maxSize;
  }));
}
Node& Node::NoWrap() {
  return With(on<ui::Text>([](ui::Text& t) {
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    t.verticalOverflow = VerticalWrapMode::Overflow;
  }));
}
Node& Node::LineSpacing(float spacing) {
  return With(on<ui::Text>([=](ui::Text& t) { t.lineSpacing = spacing; }));
}

Node& Node::Group(bool shown) {
  return With([=](GameObject& o) {
    auto* g = o.GetComponent<CanvasGroup>();
    // Reuses an existing group, so a second Group call changes the first one's state instead of
    // adding another component.
    if (!g) g = o.AddComponent<CanvasGroup>();
    g->alpha = shown ? 1.f : 0.f;
    // A hidden group stays active and laid out in the tree; it is only transparent and deaf to
    // input, unlike Active(false).
    g->interactable = g->blocksRaycasts = shown;
  });
}
Node& Node::Mask(bool showGraphic) {
  return With([=](GameObject& o) { o.AddComponent<ui::Mask>()->showMaskGraphic = showGraphic; });
}
Node& Node::Active(bool active) {
  // Deferred so that the children are built first, and so that the wiring Slider and Scroll
  // registered earlier has run before the element is switched off.
  return After([=](GameObject& o) { o.SetActive(active); });
}
Node& Node::Row(float spacing, TextAnchor alignment) {
  return With([=](GameObject& o) {
    auto* g = o.AddComponent<HorizontalLayoutGroup>();
    g->spacing = spacing;
    g->childAlignment = alignment;
  });
}
Node& Node::Column(float spacing, TextAnchor alignment) {
  return With([=](GameObject& o) {
    auto* g = o.AddComponent<VerticalLayoutGroup>();
    g->spacing = spacing;
    g->childAlignment = alignment;
  });
}
Node& Node::Grid(glm::vec2 cell, glm::vec2 spacing, int columns) {
  return With([=](GameObject& o) {
    auto* g = o.AddComponent<GridLayoutGroup>();
    g->cellSize = cell;
    g->spacing = spacing;
    g->childAlignment = TextAnchor::UpperCenter;
    // With 0 columns the constraint keeps the component's default.
    if (columns > 0) {
      g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
      g->constraintCount = columns;
    }
  });
}
Node& Node::Padding(float left, float right, float top, float bottom) {
  // Has an effect only after Row, Column or Grid in the chain, since before them there is no group
  // to find.
  return With(on<LayoutGroup>([=](LayoutGroup& g) { g.padding = {left, right, top, bottom}; }));
}
Node& Node::FitContent(bool width, bool height) {
  return With([=](GameObject& o) {
    auto* f = o.AddComponent<ContentSizeFitter>();
    using Fit = ContentSizeFitter::FitMode;
    // An axis that is not fitted is set to Unconstrained explicitly.
    f->horizontalFit = width ? Fit::PreferredSize : Fit::Unconstrained;
    f->verticalFit = height ? Fit::PreferredSize : Fit::Unconstrained;
  });
}
Node& Node::LayoutSize(float preferredWidth, float preferredHeight) {
  return With([=](GameObject& o) {
    auto* e = o.AddComponent<LayoutElement>();
    // LayoutSize(200, -1) fixes the preferred width at 200, while LayoutSizesOf goes on taking the
    // height from the element's group, label or current size.
    e->preferredWidth = preferredWidth;
    e->preferredHeight = preferredHeight;
  });
}

Node& Node::Children(std::vector<Node> children) {
  // Adds to the children already there, so Child and Children can be mixed and keep their order.
  for (Node& c : children) children_.push_back(std::move(c));
  return *this;
}
Node& Node::Child(Node child) {
  children_.push_back(std::move(child));
  return *this;
}

// A null parent is passed on as a null Transform.
GameObject* Node::Build(GameObject* parent) const { return Build(parent ? &parent->transform() : nullptr); }

// Const and without changes to the node, so one tree can be built several times, each call making
// new objects.
GameObject* Node::Build(Transform* parent) const {
  GameObject* o = GameObject::Create(name_, parent);
  o->SetLayer(Layers::UI);
  // Comes before the steps because on<RectTransform> silently skips an object that has none.
  RectTransform::Of(*o);
  for (const Step& s : steps_) s(*o);
  // Each child runs its own steps, children and After steps in full before the next one starts, so
  // this element's After steps find the whole subtree finished.
  for (const Node& c : children_) c.Build(&o->transform());
  for (const Step& s : after_) s(*o);
  return o;
}

}  // namespace ui::layout
