/*
 * Lays children out in equal cells, ignoring their own preferred sizes. GridShape settles the
 * column and row counts, and both PreferredSize and SetLayout take them from there, so the size
 * asked for and the placement agree for the same width.
 */
#include "platform/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetFields.h"

namespace engine {

void GridLayoutGroup::GridShape(int count, int* columns, int* rows) {
  // A constraint count of zero or less acts as 1, which also keeps the divisions below valid.
  int fixed = std::max(1, constraintCount);
  int cols = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cols = fixed;
  } else if (constraint == Constraint::FixedRowCount) {
    // Division rounded up: 7 children in 3 fixed rows need (7 + 2) / 3 = 3 columns.
    cols = std::max(1, (count + fixed - 1) / fixed);
  } else {
    RectTransform* me = self();
    float width = me ? me->rect().width - padding.left - padding.right : 0;
    float step = cellSize.x + spacing.x;
    // The last column has no gap after it, so one spacing is added to the width first: cells of
    // 100 with spacing 10 in a width of 320 give 330 / 110 = 3 columns. The small addend keeps
    // rounding error from dropping a column that fits exactly.
    cols = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 1e-3f) / step)) : 1;
    // A width too small for one cell still gives one column.
    cols = std::max(1, cols);
  }
  if (startAxis == Axis::Vertical && constraint != Constraint::FixedColumnCount) {
    // Filling columns first: rows follow the height unless fixed.
    int rowCount = constraint == Constraint::FixedRowCount ? fixed : std::max(1, (count + cols - 1) / cols);
    *rows = rowCount;
    *columns = std::max(1, (count + rowCount - 1) / rowCount);
    return;
  }
  *columns = std::min(cols, std::max(1, count));
  *rows = std::max(1, (count + cols - 1) / cols);
}

float GridLayoutGroup::PreferredSize(int axis) {
  auto children = LayoutUtility::LayoutChildren(self());
  int n = static_cast<int>(children.size());
  int cols = 1, rows = 1;
  GridShape(n, &cols, &rows);
  // GridShape reports at least one column and row, so an empty group is zeroed here and asks for
  // its padding only.
  if (n == 0) cols = rows = 0;
  if (axis == 0) return padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
  return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::SetLayout() {
  RectTransform* me = self();
  if (!me) return;
  auto children = LayoutUtility::LayoutChildren(me);
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cols = 1, rows = 1;
  GridShape(n, &cols, &rows);
  Rect area = me->rect();
  float gridW = cols * cellSize.x + (cols - 1) * spacing.x;
  float gridH = rows * cellSize.y + (rows - 1) * spacing.y;
  float innerW = area.width - padding.left - padding.right;
  float innerH = area.height - padding.top - padding.bottom;
  float x0 = padding.left + (innerW - gridW) * AnchorX(childAlignment);
  // Offsets run down from the top edge, so the vertical anchor is flipped. A grid larger than the
  // inner area makes the spare room negative, and the alignment then shifts it past the padding.
  float y0 = padding.top + (innerH - gridH) * (1.0f - AnchorY(childAlignment));
  for (int i = 0; i < n; ++i) {
    // With 3 rows and a vertical start axis, child 4 lands in column 1, row 1.
    int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
    int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
    PlaceChild(children[static_cast<size_t>(i)], x0 + col * (cellSize.x + spacing.x),
               y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

namespace {
const bool kGridLayoutGroupRegistered = [] {
  using G = GridLayoutGroup;
  auto type = ComponentTypes::Register<G>("GridLayoutGroup");
  LayoutGroupFields(type)
      .Field("cellSize", &G::cellSize)
      .Field("spacing", &G::spacing)
      .Field("startAxis", &G::startAxis)
      .Field("constraint", &G::constraint)
      .Field("constraintCount", &G::constraintCount);
  return true;
}();
}  // namespace

}  // namespace engine
