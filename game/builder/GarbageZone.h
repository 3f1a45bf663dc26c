// The garbage zone around the grid: while the selected object is dragged or
// turned so that it is no longer wholly on the grid, the zone is armed (the
// selection highlight turns to the invalid colour); bringing the object back
// disarms it, and letting go while armed deletes the object (one delete
// sound, one manual-deletion event of type OUTSIDE_GRID, the object queued
// for destruction) instead of placing it. Only destructible objects that do
// not destroy themselves on placement arm it. It is the second deselect
// behaviour of the grid's chain, after the trash tray; the builder's
// context owns it, initialises it and cleans it up.
#pragma once

#include <string_view>

#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Tamsel::Racing {

class GridObject;

class GarbageZone : public IGridObjectTouchBehaviour {
public:
    /// Follows the grid-object manager's moves and turns and joins its deselect chain.
    void Initialize();
    /// Leaves the manager (while it exists) and stops the deletion shake.
    void CleanUp();

    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::GARBAGE_ZONE_GRID; }
    /// Takes the released object when armed and no earlier behaviour took it.
    bool OnGridObjectDeselected(GridObject* gridObject, IGridObjectTouchBehaviour* interceptingTouchBehaviour) override;
    /// After every deselection: disarmed.
    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "GarbageZone"; }

    void OnGridObjectMoved(GridObject* gridObject);
    void OnGridObjectRotated(GridObject* gridObject) { OnGridObjectMoved(gridObject); }

    bool IsZoneActive() const { return m_IsZoneActive; }

    /// Destructible, and not destroyed by its own placement.
    static bool CanBeDeleted(const GridObject& gridObject);

private:
    void Disarm(GridObject* gridObject);

    bool m_IsZoneActive = false;
};

}  // namespace Tamsel::Racing
