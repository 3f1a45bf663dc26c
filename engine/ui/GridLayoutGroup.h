// Children in a grid of equal cells: each child gets `cellSize`, cells are
// `spacing` apart, filled from `startCorner` along `startAxis` first. The
// column (or row) count follows the room available, or is fixed by
// `constraint` and `constraintCount` (at least 1). Negative cell sizes are
// taken as 0.
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
#define ENGINE_GRID_CORNER(X) X(UpperLeft, 0) X(UpperRight, 1) X(LowerLeft, 2) X(LowerRight, 3)
    ENGINE_NESTED_ENUM(Corner, int, ENGINE_GRID_CORNER)
#define ENGINE_GRID_AXIS(X) X(Horizontal, 0) X(Vertical, 1)
    ENGINE_NESTED_ENUM(Axis, int, ENGINE_GRID_AXIS)
#define ENGINE_GRID_CONSTRAINT(X) X(Flexible, 0) X(FixedColumnCount, 1) X(FixedRowCount, 2)
    ENGINE_NESTED_ENUM(Constraint, int, ENGINE_GRID_CONSTRAINT)

    Corner startCorner() const { return m_StartCorner; }
    void setStartCorner(Corner value) { SetProperty(m_StartCorner, value); }
    Axis startAxis() const { return m_StartAxis; }
    void setStartAxis(Axis value) { SetProperty(m_StartAxis, value); }
    Vector2 cellSize() const { return m_CellSize; }
    void setCellSize(Vector2 value);
    Vector2 spacing() const { return m_Spacing; }
    void setSpacing(Vector2 value);
    Constraint constraint() const { return m_Constraint; }
    void setConstraint(Constraint value) { SetProperty(m_Constraint, value); }
    int constraintCount() const { return m_ConstraintCount; }
    void setConstraintCount(int value) { SetProperty(m_ConstraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static void DescribeFields(FieldTable<GridLayoutGroup>& f);

protected:
    void SetCellsAlongAxis(int axis);

private:
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing{0.0f, 0.0f};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace Engine
