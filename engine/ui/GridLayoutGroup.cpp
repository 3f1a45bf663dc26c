/*
 * Lays children out as equal cells in rows and columns. The two input steps turn the child count
 * and the constraint into sizes for the parent layout, and SetCellsAlongAxis then applies the
 * result: the pass for axis 0 gives each child its size, and the pass for axis 1 works out the
 * column and row counts and places the children on both axes. All steps share m_RectChildren, and
 * the flexible vertical input reads the current width, so horizontal layout has to come before
 * vertical.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIValueChecks.h"

namespace Engine {

namespace {

// Rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines. The sum is done in long long
// because per can be INT_MAX, which would overflow an int.
int GridCeilCount(int count, int per) {
    if (per <= 0) return count;
    return static_cast<int>((static_cast<long long>(count) + per - 1) / per);
}

/// How many cells of `cell` with `spacing` fit into `room` (at least 1).
int GridCellsThatFit(float room, float cell, float spacing) {
    // With no positive step from cell to cell, any number fits, and the division below would be by
    // zero or change sign.
    if (cell + spacing <= 0.0f) return INT_MAX;
    // n cells need n * cell + (n - 1) * spacing, hence the extra spacing on the room. For room
    // 320, cell 100 and spacing 10 this is floor(330.001 / 110) = 3; the 0.001 keeps rounding
    // error from losing a cell that fits exactly.
    const float fit = std::floor((room + spacing + 0.001f) / (cell + spacing));
    // The negated test also sends NaN to 1, so callers can divide by the result.
    if (!(fit >= 1.0f)) return 1;
    // Converting a float beyond the int range is undefined, so large values are capped first.
    return fit >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(fit);
}

}  // namespace

void GridLayoutGroup::setCellSize(Vector2 value) {
    UIValueChecks::Finite(value, {100.0f, 100.0f}, *this, "cellSize");
    SetProperty(m_CellSize, Vector2(std::max(0.0f, value.x), std::max(0.0f, value.y)));
}

void GridLayoutGroup::setSpacing(Vector2 value) {
    UIValueChecks::Finite(value, {0.0f, 0.0f}, *this, "spacing");
    SetProperty(m_Spacing, value);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step runs before m_RectChildren is read here.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(m_RectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = GridCeilCount(count, m_ConstraintCount);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float horizontalPadding = static_cast<float>(padding.horizontal());
    // Each column brings one spacing, and the one after the last is taken off: 3 columns of 100
    // spaced by 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(
        horizontalPadding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
        horizontalPadding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x, -1.0f,
        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(m_RectChildren.size());
    int minRows = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = GridCeilCount(count, m_ConstraintCount);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        // Rows depend on how many columns fit the width the rectangle has now, so a stale width
        // gives a wrong height.
        const RectTransform* self = rectTransform();
        const float width = self ? self->rect().width : 0.0f;
        const int columns =
            GridCellsThatFit(width - static_cast<float>(padding.horizontal()), m_CellSize.x, m_Spacing.x);
        minRows = GridCeilCount(count, columns);
    }
    const float minSpace = static_cast<float>(padding.vertical()) +
                           (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(m_RectChildren.size());
    if (axis == 0) {
        // Sizes first; the vertical step places the cells.
        for (RectTransform* child : m_RectChildren) {
            // Both anchors sit on the parent's top left corner, which makes sizeDelta the child's
            // full size whatever the parent measures.
            child->anchorMin = {0.0f, 1.0f};
            child->anchorMax = {0.0f, 1.0f};
            child->sizeDelta = m_CellSize;
            child->NotifyIfChanged(true, false);
        }
        return;
    }
    // Also keeps the clamps below valid, since std::clamp needs an upper bound of at least 1 here.
    if (count == 0) return;
    const RectTransform* self = rectTransform();
    const Vector2 size = self ? self->rect().size() : Vector2::zero;
    int cellCountX = 1;
    int cellCountY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = m_ConstraintCount;
        if (count > cellCountX) cellCountY = GridCeilCount(count, cellCountX);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = m_ConstraintCount;
        if (count > cellCountY) cellCountX = GridCeilCount(count, cellCountY);
    } else {
        cellCountX = GridCellsThatFit(size.x - static_cast<float>(padding.horizontal()), m_CellSize.x, m_Spacing.x);
        cellCountY = GridCellsThatFit(size.y - static_cast<float>(padding.vertical()), m_CellSize.y, m_Spacing.y);
    }
    // The corner value is read as two bits: the low one means right, the high one means lower.
    // LowerLeft, 2, gives cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(m_StartCorner) % 2;
    const int cornerY = static_cast<int>(m_StartCorner) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    if (m_StartAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Cells left unused are not counted, so alignment works on the occupied block: 2 children
        // where 5 columns fit count as 2 columns.
        actualCellCountX = std::clamp(cellCountX, 1, count);
        actualCellCountY = std::clamp(cellCountY, 1, GridCeilCount(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, count);
        actualCellCountX = std::clamp(cellCountX, 1, GridCeilCount(count, cellsPerMainAxis));
    }
    const Vector2 requiredSpace{
        static_cast<float>(actualCellCountX) * m_CellSize.x + static_cast<float>(actualCellCountX - 1) * m_Spacing.x,
        static_cast<float>(actualCellCountY) * m_CellSize.y + static_cast<float>(actualCellCountY - 1) * m_Spacing.y};
    const Vector2 startOffset{GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y)};
    for (int i = 0; i < count; ++i) {
        int positionX, positionY;
        if (m_StartAxis == Axis::Horizontal) {
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        } else {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the occupied block. With
        // 3 per row, child 5 is at column 2, row 1; from the right its column becomes 3 - 1 - 2 =
        // 0.
        if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
        if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
        RectTransform& child = *m_RectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startOffset.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(positionX),
                          m_CellSize.x);
        SetChildAlongAxis(child, 1, startOffset.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(positionY),
                          m_CellSize.y);
    }
}

void GridLayoutGroup::DescribeFields(FieldTable<GridLayoutGroup>& f) {
    f.Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::setStartCorner);
    f.Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::setStartAxis);
    f.Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::setCellSize);
    f.Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::setSpacing);
    f.Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::setConstraint);
    f.Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::setConstraintCount);
}

}  // namespace Engine
