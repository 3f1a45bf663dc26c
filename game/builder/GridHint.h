// The builder's placement hints for the piece in hand (a component service).
// Stand-in: the hint tiles and highlights themselves.
// It holds what the grid calls: a request to refresh the hints of one grid
// object (counted, with the last object asked for) and the request to stop.
// The grid reaches it as its IGridHint, under which it is registered too.
#pragma once

#include <vector>

#include "engine/content/FieldTable.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/grid/IGridHint.h"

namespace Tamsel::Racing {

class GridHint : public SerializedRacingService, public IGridHint {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridHint;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridHint; }
    std::vector<RacingServiceInterface> ServiceInterfaces() override {
        return {RacingServiceInterface::Of<IGridHint>(this)};
    }

    /// Refreshes the hints for the object; nothing for none.
    void HandleHint(GridObject* gridObject) override {
        if (gridObject == nullptr) return;
        ++m_HintRequests;
        m_LastHintedObject = gridObject;
    }
    void StopHint() override { m_LastHintedObject = nullptr; }

    int HintRequests() const { return m_HintRequests; }
    const GridObject* LastHintedObject() const { return m_LastHintedObject; }

    static void DescribeFields(Engine::FieldTable<GridHint>&) {}

private:
    int m_HintRequests = 0;
    const GridObject* m_LastHintedObject = nullptr;  // compared, never dereferenced
};

}  // namespace Tamsel::Racing
