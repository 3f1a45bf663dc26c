/*
 * Keeps the list of grid handlers and answers position questions by walking it in registration
 * order. Both searches pass over references whose handler is gone. Neither keeps its answer, so a
 * handler registered a moment ago already counts in the next call.
 */
#include "game/grid/GridManager.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "game/framework/math/Vector3Extensions.h"
#include "game/grid/Grid.h"
#include "game/grid/GridCamera.h"
#include "game/grid/GridHandler.h"

namespace Tamsel::Racing {

void GridManager::Initialize() {
    SingletonComponent::Initialize();
    gameObject()->setName(std::string(GRID_MANAGER_NAME));
    // Initialising again forgets the handlers registered before, so registration has to follow it.
    m_GridHandlers.clear();
    m_DragPlaneLayerMask = Engine::LayerMask::NameToLayer(DRAG_PLANE_LAYER_ID);
}

void GridManager::RegisterGridHandler(GridHandler* gridHandler) {
    if (gridHandler == nullptr) return;
    if (std::none_of(m_GridHandlers.begin(), m_GridHandlers.end(),
                     [gridHandler](const auto& ref) { return ref.get() == gridHandler; }))
        m_GridHandlers.emplace_back(gridHandler);
}

void GridManager::UnregisterGridHandler(GridHandler* gridHandler) {
    std::erase_if(m_GridHandlers, [gridHandler](const auto& ref) { return ref.get() == gridHandler; });
}

void GridManager::RegisterGridCamera(GridCamera* gridCamera) { m_GridCamera = gridCamera; }

GridHandler* GridManager::GetGridHandlerFromWorldPosition(Engine::Vector3 position) const {
    for (const auto& ref : m_GridHandlers)
        if (GridHandler* handler = ref.get(); handler != nullptr && handler->IsPointWithinGridBound(position, true))
            return handler;
    return nullptr;
}

GridHandler* GridManager::GetClosestGridHandler(Engine::Vector3 position) const {
    GridHandler* closest = nullptr;
    // Starting at infinity lets the first handler with a usable point win; with none the result
    // stays null.
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : m_GridHandlers) {
        GridHandler* handler = ref.get();
        if (handler == nullptr) continue;
        const Engine::Vector3 point = handler->GetClosestPointInGridBound(position);
        // Without a collider the handler answers NaN, which has no distance to compare.
        if (Vector3Extensions::IsNaN(point)) continue;
        // Squared lengths order the same as true ones: distances 3 and 4 compare as 9 and 16.
        const float distance = (point - position).sqrMagnitude();
        if (distance <= best) {  // the later handler on a tie
            best = distance;
            closest = handler;
        }
    }
    return closest;
}

Engine::Vector3 GridManager::GetTilePositionOnGridAtPosition(Engine::Vector3 position) const {
    const GridHandler* handler = GetGridHandlerFromWorldPosition(position);
    const Grid* grid = handler != nullptr ? handler->GetGrid() : nullptr;
    // Zero also stands for a handler without a grid.
    return grid != nullptr ? grid->TilePosition() : Engine::Vector3::zero;
}

}  // namespace Tamsel::Racing
