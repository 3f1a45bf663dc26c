/*
 * Resizes a fixed-column grid from a parent's width and puts the authored values back on disable.
 * Enabling first backs up the grid's cell size and spacing, then computes new ones; each change of
 * the rectangle's dimensions computes them again from that backup.
 */
#include "framework/meta/ui/layout/GridLayoutGroupScaler.h"

#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Tamsel::UI {

void GridLayoutGroupScaler::Awake() {
    if (!_layoutGroup) _layoutGroup = GetComponent<Engine::GridLayoutGroup>();
}

void GridLayoutGroupScaler::OnEnable() {
    // The backup must come first, because the update overwrites the very values it saves.
    BackupInitialValues();
    UpdateCellSize();
}

void GridLayoutGroupScaler::OnDisable() { RestoreInitialValues(); }

void GridLayoutGroupScaler::BackupInitialValues() {
    const Engine::GridLayoutGroup* grid = _layoutGroup.get();
    if (grid == nullptr) return;
    // Zero means not captured yet. A size set through the fields or kept from an earlier enable
    // therefore wins over the grid's current, perhaps already scaled, one.
    if (_initialCellSize == Engine::Vector2::zero) _initialCellSize = grid->cellSize();
    if (_initialSpacing == Engine::Vector2::zero) _initialSpacing = grid->spacing();
}

void GridLayoutGroupScaler::RestoreInitialValues() {
    Engine::GridLayoutGroup* grid = _layoutGroup.get();
    if (grid == nullptr) return;
    grid->setCellSize(_initialCellSize);
    grid->setSpacing(_initialSpacing);
}

void GridLayoutGroupScaler::UpdateCellSize() {
    Engine::GridLayoutGroup* grid = _layoutGroup.get();
    const Engine::RectTransform* parent = _parentRectTransform.get();
    if (grid == nullptr || parent == nullptr) return;
    if (grid->constraint() != Engine::GridLayoutGroup::Constraint::FixedColumnCount) return;
    const int columns = grid->constraintCount();
    const float width = parent->rect().width;
    float side = 0.0f;
    if (columns >= 1 && width > 0.0f && std::isfinite(width)) {
        const auto n = static_cast<float>(columns);
        // The authored spacing, so that updating again gives the same cells.
        const float spacing = _initialSpacing.x > 0.0f ? _initialSpacing.x : grid->spacing().x;
        // With a width of 900, 3 columns and a spacing of 10 the side is 300 - 15 = 285.
        side = width / n - n * spacing * 0.5f;
        // The negated test also catches NaN, which a plain `side <= 0` would let through.
        if (!(side > 0.0f) || !std::isfinite(side)) side = 0.0f;
    }
    grid->setCellSize({side, side});
    // Spacing grows by the cell's horizontal ratio on both axes: an authored cell of 100 and a
    // side of 285 turn a spacing of 10 into 28.5. The check avoids dividing by zero before a
    // backup exists.
    if (_initialCellSize.x > 0.0f) grid->setSpacing(_initialSpacing * (side / _initialCellSize.x));
}

void GridLayoutGroupScaler::DescribeFields(Engine::FieldTable<GridLayoutGroupScaler>& f) {
    f.Field("_parentRectTransform", &GridLayoutGroupScaler::_parentRectTransform);
    f.Field("_layoutGroup", &GridLayoutGroupScaler::_layoutGroup);
    f.Field("_initialCellSize", &GridLayoutGroupScaler::_initialCellSize);
    f.Field("_initialSpacing", &GridLayoutGroupScaler::_initialSpacing);
}

}  // namespace Tamsel::UI
