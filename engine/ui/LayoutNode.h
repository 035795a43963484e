#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

class GameObject;
class Transform;

namespace ui::layout {

// One element of a screen's layout: a name, how its rectangle sits in its parent, what it
// shows, and its children. Made by the functions of engine/ui/Layout.h and configured by
// chaining; Build makes the GameObjects. Settings that do not apply to the element (a font
// size on a picture) are ignored.
class Node {
 public:
  using Step = std::function<void(GameObject&)>;
  explicit Node(std::string name) : name_(std::move(name)) {}

  // Rectangle.
  Node& At(TextAnchor place, float x = 0, float y = 0);  // anchor and pivot at a point of the parent
  Node& Anchors(glm::vec2 min, glm::vec2 max);
  Node& Pivot(glm::vec2 pivot);
  Node& Pos(float x, float y);                            // anchored position
  Node& Size(float width, float height);                  // with point anchors: the size
  Node& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  Node& StretchX(float left = 0, float right = 0);        // full width, own height
  Node& StretchY(float bottom = 0, float top = 0);        // full height, own width
  Node& Scale(float scale);
  Node& Rotate(float degrees);

  // Look.
  Node& Color(glm::vec4 color);
  Node& NoRaycast();                                      // the graphic lets the pointer through
  Node& Sliced();
  Node& Filled(FillMethod method, int origin = 0, float amount = 1);
  Node& PreserveAspect();
  Node& NativeSize();                                     // the sprite's own size
  Node& FontSize(float size);
  Node& Align(TextAnchor alignment);
  Node& Material(std::string name);                       // a font material of the style
  Node& BestFit(float minSize, float maxSize);
  Node& NoWrap();
  Node& LineSpacing(float spacing);

  // Structure and behaviour.
  Node& Group(bool shown = true);                         // a CanvasGroup, shown or hidden
  Node& Mask(bool showGraphic = true);
  Node& Active(bool active);
  Node& Row(float spacing = 0, TextAnchor alignment = TextAnchor::MiddleCenter);
  Node& Column(float spacing = 0, TextAnchor alignment = TextAnchor::UpperCenter);
  Node& Grid(glm::vec2 cell, glm::vec2 spacing = {0, 0}, int columns = 0);  // 0 columns: as many as fit
  Node& Padding(float left, float right, float top, float bottom);  // of the layout group
  Node& FitContent(bool width, bool height);
  Node& LayoutSize(float preferredWidth, float preferredHeight);   // as a layout group's child; -1: own
  Node& With(Step step);                                  // any other setting, in order
  Node& Children(std::vector<Node> children);
  Node& Child(Node child);

  GameObject* Build(Transform* parent) const;
  GameObject* Build(GameObject* parent) const;
  const std::string& name() const { return name_; }

  // Used by the element functions: steps that run after the children exist.
  Node& After(Step step);
  Node& Before(Step step);  // runs before every other step

 private:
  std::string name_;
  std::vector<Step> steps_, after_;
  std::vector<Node> children_;
};

}  // namespace ui::layout
