// A piece's replacement records: what it leaves behind when replaced.
// A grid-object component of the piece's template.
// Each record names the object to create, the tile it goes on and the way it
// faces; a record with an anchor is refreshed whenever the piece is placed,
// and every record is handed to the scene's replacement handler when the
// piece is replaced.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/GridObjectReplacementData.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class GridObjectReplacementComponent : public GridObjectComponent {
public:
    /// One record and the anchor it is refreshed from (none: kept as set).
    struct ReplacementDataGroup {
        GridObjectReplacementData m_GridObjectReplacementData;
        Engine::Ref<Engine::Transform> m_ReplacementAnchor;
        static void DescribeFields(Engine::FieldTable<ReplacementDataGroup>& fields);
    };

    /// Refreshes every anchored record from its anchor.
    void OnObjectPlacedOnGrid() override;
    /// Hands every record to the scene's replacement handler.
    void RegisterToGridObjectReplacementHandler();

    std::vector<ReplacementDataGroup>& ReplacementDataGroups() { return m_GridObjectReplacementDataGroups; }

    static void DescribeFields(Engine::FieldTable<GridObjectReplacementComponent>& fields);

private:
    std::vector<ReplacementDataGroup> m_GridObjectReplacementDataGroups;
};

}  // namespace Tamsel::Racing
