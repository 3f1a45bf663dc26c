// The app-wide register of grid handlers (a singleton component, kept across
// scene loads): it answers which grid lies under a point or nearest to it,
// keeps the grid camera through which touches are cast and the layer of the
// drag plane on which dragged objects move.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Tamsel::Racing {

class GridCamera;
class GridHandler;

class GridManager : public Patterns::Singleton::SingletonComponent<GridManager> {
public:
    static constexpr std::string_view GRID_MANAGER_NAME = "GridManager(Singleton Instance)";
    static constexpr std::string_view DRAG_PLANE_LAYER_ID = "DragPlane";

    /// Renames the node, empties the handler list and looks up the drag plane's layer.
    void Initialize() override;

    virtual void RegisterGridHandler(GridHandler* gridHandler);
    virtual void UnregisterGridHandler(GridHandler* gridHandler);
    virtual void RegisterGridCamera(GridCamera* gridCamera);
    /// The first registered handler whose bounds hold the point (height ignored).
    virtual GridHandler* GetGridHandlerFromWorldPosition(Engine::Vector3 position) const;
    /// The handler whose bounds come nearest to the point (the later one on a tie).
    virtual GridHandler* GetClosestGridHandler(Engine::Vector3 position) const;
    /// The grid position of the handler under the point, else (0, 0, 0).
    Engine::Vector3 GetTilePositionOnGridAtPosition(Engine::Vector3 position) const;

    /// The index of the layer "DragPlane" (-1 when there is none).
    int DragPlaneLayerMask() const { return m_DragPlaneLayerMask; }
    GridCamera* GetGridCamera() const { return m_GridCamera.get(); }
    const std::vector<Engine::Ref<GridHandler>>& GridHandlers() const { return m_GridHandlers; }

private:
    Engine::Ref<GridCamera> m_GridCamera;
    std::vector<Engine::Ref<GridHandler>> m_GridHandlers;  // no duplicates
    int m_DragPlaneLayerMask = -1;
};

}  // namespace Tamsel::Racing
