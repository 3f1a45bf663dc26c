// The grid-bounds mode of the level editors: two marker objects on the grid
// whose columns set the playable width of the level (the left and right
// bound columns and the override width of the grid data, which the track
// file keeps under "GridBoundsData"). Without saved bounds the markers start
// 95 units either side of the grid centre. The markers show while the mode
// is on; a marker let go snaps to the x of its first covered tile.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Tamsel::Racing {
class GridObject;
}

namespace Tamsel::Racing::LevelEditor {

/// Playable columns: left, right (0-based) and the width between them, both included.
struct GridBounds {
    int m_Left = -1;
    int m_Right = -1;
    int m_Width = -1;
    friend bool operator==(const GridBounds&, const GridBounds&) = default;
};

class GridBoundsEditMode : public Engine::Behaviour, public IGridObjectTouchBehaviour {
public:
    /// How far from the grid centre the markers start without saved bounds.
    static constexpr float DEFAULT_MARKER_OFFSET = 95.0f;

    /// Registers both markers with the stage, places them, hides them and saves the bounds.
    void Initialize();
    void CleanUp();
    void EnableMode();
    void DisableMode();
    /// The markers' columns into the grid data.
    void SaveBounds();

    /// The bounds of two markers: the one with the smaller x is the left one
    /// (at equal x the first), each giving the column under it.
    static GridBounds BoundsFromMarkers(float firstX, int firstColumn, float secondX, int secondColumn);

    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::NONE; }
    bool OnGridObjectDeselected(GridObject*, IGridObjectTouchBehaviour*) override { return false; }
    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "GridBoundsEditMode"; }

    GridObject* FirstMarker() const { return m_FirstBoundsSelectorGridObject.get(); }
    GridObject* SecondMarker() const { return m_SecondBoundsSelectorGridObject.get(); }

    static void DescribeFields(Engine::FieldTable<GridBoundsEditMode>& f);

private:
    Engine::Vector3 MarkerStart(int boundColumn, float direction) const;
    void SetMarkersShown(bool shown);

    Engine::Ref<GridObject> m_FirstBoundsSelectorGridObject;   // the left marker at start
    Engine::Ref<GridObject> m_SecondBoundsSelectorGridObject;  // the right marker at start
    bool m_Registered = false;
};

}  // namespace Tamsel::Racing::LevelEditor
