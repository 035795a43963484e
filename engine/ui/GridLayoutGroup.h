#pragma once
#include "engine/ui/LayoutGroup.h"

namespace ui {

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0};
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  glm::vec2 PreferredSize() override;
  void LayoutChildren() override;

 private:
  glm::ivec2 gridSize(int count) const;  // columns, rows
};

}  // namespace ui
