// The builder's placement hints for the piece in hand (a component service).
// Stand-in: the hint tiles and highlights themselves.
// It holds what the grid and the builder's context call: a request to refresh
// the hints of one grid object (counted, with the last object asked for), the
// request to stop, the context's frame (counted) and the game's start.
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
    /// The builder context's frame, after the ghosting.
    void UpdateGridHint(float /*deltaTime*/) { ++m_Updates; }
    /// The game started: the builder's grid is loaded.
    void ProcessGameStarted() { m_GameStarted = true; }

    int HintRequests() const { return m_HintRequests; }
    const GridObject* LastHintedObject() const { return m_LastHintedObject; }
    int Updates() const { return m_Updates; }
    bool GameStarted() const { return m_GameStarted; }

    static void DescribeFields(Engine::FieldTable<GridHint>&) {}

private:
    int m_HintRequests = 0;
    int m_Updates = 0;
    bool m_GameStarted = false;
    const GridObject* m_LastHintedObject = nullptr;  // compared, never dereferenced
};

}  // namespace Tamsel::Racing
