// The scene service between the world and the tile grid: at its
// initialization it generates the grid, lays a box collider over it (the
// grid's bounds and touch surface, on the layer "GridHandler"), computes the
// grid plane and registers with the GridManager; at its clean-up it clears
// the grid. Every world-position question (which tile is under a point,
// whether a point is on the grid, which tiles a stroke crosses) goes through
// it. Columns and rows it hands out are 0-based unless an operation says
// 1-based; a point on the border between two tiles belongs to the lower one.
#pragma once

#include <functional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/services/SerializedRacingService.h"

namespace Engine {
class BoxCollider;
class GameObject;
}  // namespace Engine

namespace Tamsel::Input {
class TouchableComponent;
}

namespace Tamsel::Racing {

class Grid;
class GridObject;
class GridObjectComponent;
class Tile;

class GridHandler : public SerializedRacingService, public Input::ITouchable {
public:
    static constexpr std::string_view GRID_LAYER_ID = "GridHandler";
    static constexpr std::string_view DRAG_PLANE_LAYER_ID = "DragPlane";
    static constexpr std::string_view MISSING_LAYER_ERROR =
        "GridHandler is not a valid layer, please add it to the project's layers";

    GridHandler();
    ~GridHandler() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridHandler;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridHandler; }
    /// Generates the grid, sets up the collider and touches, activates, makes
    /// the grid plane and registers with the grid manager.
    void Initialize() override;
    void CleanUp() override;

    // --- Touches (the grid's box claims what nothing above it took)
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;
    /// The tile under the touch on the grid's layer; -1 when the ray hits nothing.
    virtual int GetTileIndexFromTouchPosition(const Input::TouchEvent& touchEvent) const;

    virtual void ActivateGridHandler(Engine::Vector3 position);
    virtual void DeactivateGridHandler();
    bool IsHandlerActive() const { return m_IsHandlerActive; }

    // --- Positions and tiles
    /// The tile index under the point, -1 off the grid (height ignored).
    virtual int GetTileIndexFromWorldPosition(Engine::Vector3 position) const;
    /// The index by ceiling rounding, whether or not the point is on the grid.
    int PositionToIndex(Engine::Vector3 position) const;
    /// The index of a 1-based column and row.
    int GetTileIndex(int columnNumber, int rowNumber) const;
    /// 0-based (column, row) of an index; indexes below 2 give (0, 0).
    std::pair<int, int> GetTileCoordinates(int tileIndex) const;
    /// 0-based (column, row) of the tile under a point; (0, 0) off the grid.
    std::pair<int, int> GetTileCoordinates(Engine::Vector3 worldPosition) const;
    /// The tiles whose borders a stroke crosses (x and z count), with indexes
    /// that may fall off the grid (callers skip those).
    std::set<int> GetIntersectingTiles(Engine::Vector3 startPoint, Engine::Vector3 endPoint) const;
    virtual Tile* GetTileFromWorldPosition(Engine::Vector3 position) const;
    virtual GridObject* GetGridObjectAtWorldPosition(Engine::Vector3 position) const;
    std::vector<GridObjectComponent*> GetTrackPieceComponentsAtPosition(Engine::Vector3 position) const;

    // --- Bounds
    /// The collider's centre in the handler's own coordinates; NaN without one.
    virtual Engine::Vector3 GetCenterPosition() const;
    virtual bool IsPointWithinGridBound(Engine::Vector3 position, bool ignoreYDimension) const;
    /// The point of the box nearest to `position`; NaN without a collider.
    virtual Engine::Vector3 GetClosestPointInGridBound(Engine::Vector3 position) const;

    void InitializeTileSize(float tileSizeMultiplier);
    void OnTileSelection(Tile* tile);
    void MoveSelectedTilesToInitialPosition() {}
    std::string ToString() const { return {}; }

    virtual void Setup();
    virtual void CreateGridPlane();

    // --- Properties
    Racing::Grid* GetGrid() const { return m_Grid.get(); }
    void SetGrid(Racing::Grid* grid);
    /// The reference tile's x size.
    float TileSize() const;
    const Engine::Plane& GridPlane() const { return m_GridPlane; }
    Engine::BoxCollider* GridCollider() const { return m_BoxCollider.get(); }
    int GridLayerMask() const { return m_GridLayerMask; }
    Input::TouchableComponent* TouchComponent() const { return m_TouchComponent.get(); }
    bool CanBeTouched() const { return m_CanBeTouched; }
    void SetCanBeTouched(bool value) { m_CanBeTouched = value; }
    bool IsHandlingTiles() const { return m_IsHandlingTiles; }
    void SetIsHandlingTiles(bool value) { m_IsHandlingTiles = value; }
    void SetOnTileSelected(std::function<void(Tile*)> callback) { m_OnTileSelected = std::move(callback); }
    /// The last tile a touch on the grid found (-1 before any).
    int LastTouchedTileIndex() const { return m_LastTouchedTileIndex; }

    static void DescribeFields(Engine::FieldTable<GridHandler>& fields);

protected:
    void OnDestroy() override;

private:
    std::function<void(Tile*)> m_OnTileSelected;
    Engine::Ref<Racing::Grid> m_Grid;   // the grid it drives
    bool m_ActivateOnAwake = false;     // not consulted
    bool m_CanBeTouched = true;         // without it no collider and no touch component
    float m_GridColliderHeight = 0.1f;  // not consulted
    Input::TouchPriority m_TouchPriority = Input::TouchPriority::Medium;
    Engine::Ref<Engine::GameObject> m_Cursor;  // follows every converted position
    bool m_IsHandlerActive = true;
    Engine::Plane m_GridPlane;
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    std::unique_ptr<Input::TouchableComponent> m_TouchComponent;
    bool m_IsHandlingTiles = false;  // while true, touches are ignored
    int m_GridLayerMask = -1;        // the index of the layer "GridHandler"
    int m_LastTouchedTileIndex = -1;
    bool m_HasCleanedUp = false;
};

}  // namespace Tamsel::Racing
