// Makes the cells of a grid with a fixed column count follow its parent's
// width: square cells of (parent width ÷ columns − columns × spacing ÷ 2),
// the spacing scaled with the cell. The authored cell size and spacing are
// kept while enabled and written back when disabled. A parent without
// width or a cell count below one gives cells (and spacing) of 0, never a
// division by zero.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace Engine

namespace Tamsel::UI {

class GridLayoutGroupScaler : public Engine::UIBehaviour {
public:
    void BackupInitialValues();
    void RestoreInitialValues();
    void UpdateCellSize();

    void SetParentRectTransform(Engine::RectTransform* parent) { _parentRectTransform = parent; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { UpdateCellSize(); }

    static void DescribeFields(Engine::FieldTable<GridLayoutGroupScaler>& f);

private:
    Engine::Ref<Engine::RectTransform> _parentRectTransform;
    Engine::Ref<Engine::GridLayoutGroup> _layoutGroup;
    Engine::Vector2 _initialCellSize{0.0f, 0.0f};
    Engine::Vector2 _initialSpacing{0.0f, 0.0f};
};

}  // namespace Tamsel::UI
