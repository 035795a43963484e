/*
 * Derives columns and rows from the child count, and uses that same grid for both the preferred
 * size and the placing of children in equal cells. A flexible grid takes its columns from the
 * current width, so its preferred height changes with that width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace ui {

glm::ivec2 GridLayoutGroup::gridSize(int count) const {
  // At least one, so an empty group measures as one cell.
  count = std::max(count, 1);
  int n = std::max(constraintCount, 1);
  int columns;
  switch (constraint) {
    case Constraint::FixedColumnCount: columns = n; break;
    // Rounds up: 7 children in 3 rows give 9 / 3 = 3 columns.
    case Constraint::FixedRowCount: columns = (count + n - 1) / n; break;
    default: {
      float width = innerSize().x;
      // Counting one extra gap makes every cell cost the same: width 320, cells of 100 and gaps of
      // 10 give 330 / 110 = 3. The small addition absorbs rounding error.
      columns = std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
  }
  columns = std::clamp(columns, 1, count);
  return {columns, (count + columns - 1) / columns};
}

glm::vec2 GridLayoutGroup::PreferredSize() {
  glm::ivec2 grid = gridSize(int(layoutChildren().size()));
  glm::vec2 block = glm::vec2(grid) * cellSize + glm::vec2(grid - 1) * spacing;
  return block + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayoutGroup::LayoutChildren() {
  auto children = layoutChildren();
  if (children.empty()) return;
  glm::ivec2 grid = gridSize(int(children.size()));
  glm::vec2 block = glm::vec2(grid) * cellSize + glm::vec2(grid - 1) * spacing;
  glm::vec2 fraction = AnchorFraction(childAlignment);
  // Rows run down from the top, so the vertical fraction is flipped.
  glm::vec2 start = (innerSize() - block) * glm::vec2(fraction.x, 1 - fraction.y);
  bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (size_t i = 0; i < children.size(); ++i) {
    int index = int(i);
    int column = startAxis == StartAxis::Horizontal ? index % grid.x : index / grid.y;
    int row = startAxis == StartAxis::Horizontal ? index / grid.x : index % grid.y;
    if (right) column = grid.x - 1 - column;
    if (lower) row = grid.y - 1 - row;
    glm::vec2 at = start + glm::vec2(column, row) * (cellSize + spacing);
    children[i]->SetInsetAndSizeFromParentEdge(Edge::Left, padding.left + at.x, cellSize.x);
    children[i]->SetInsetAndSizeFromParentEdge(Edge::Top, padding.top + at.y, cellSize.y);
  }
}

}  // namespace ui
