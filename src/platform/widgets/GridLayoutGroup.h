// Children in a grid of equal cells, filled row by row (or column by column)
// from the top left; the column count follows the width, or is fixed, or
// follows a fixed row count.
#pragma once

#include "platform/core/MathTypes.h"
#include "platform/widgets/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  float PreferredSize(int axis) override;
  // Columns and rows for `count` children at the current width.
  void GridShape(int count, int* columns, int* rows);
};

}  // namespace engine
