/*
 * Works out the columns and the step from cell to cell, has PlaceBlock fit and align the whole
 * grid, then puts each child by its index.
 */
#include "engine/canvas/GridLayout.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

/// Keeps rounding from costing a column that fits exactly.
constexpr float SLACK = 0.01f;

}  // namespace

VX_REGISTER(GridLayout);

void GridLayout::Describe(Fields& f) {
    ChildLayout::Describe(f);
    f.Require("cellSize", cellSize);
    f.Add("columns", columns);
    f.Add("alignLastRow", alignLastRow);
}

void GridLayout::Validate() const {
    Expect(cellSize.y > 0 && (cellSize.x > 0 || columns > 0), "a cell needs a height, and a width or 'columns'");
}

void GridLayout::Apply() {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const float width = Room().Size().x + spacing.x;
    Vec2 step = cellSize + spacing;
    // The width counts one gap extra, so that each column costs a full step: a room of 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3.
    const int perRow = columns > 0 ? columns : std::max(FloorToInt((width + SLACK) / std::max(step.x, 1.0f)), 1);
    if (cellSize.x <= 0) step.x = width / static_cast<float>(perRow);

    // Rounds the rows up: 7 children in threes need 3. Without children the size would be negative
    // by one gap, hence the 0.
    const Rect block = PlaceBlock(glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * step - spacing, 0.0f));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // The empty places in this row, which is 0 for full rows. With 7 children in threes the
        // last row has 2, and centring moves its child by one column.
        const int gaps = alignLastRow ? std::max((row + 1) * perRow - count, 0) : 0;
        const Vec2 cell(i % perRow + gaps * Alignment().x, -row);
        Put(*items[i], Vec2(block.min.x, block.max.y) + cell * step, step - spacing);
    }
}

}  // namespace vx
