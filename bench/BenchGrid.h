// A W x D grid of 10-unit tiles with its handler, registered as the racing
// services the grid objects look up, for benchmarks that stand on a grid.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/Tile.h"

namespace Bench {

inline Tamsel::Racing::GridHandler* MakeBenchGrid(int width, int depth) {
    using namespace Tamsel::Racing;
    Engine::LayerMask::SetLayerName(8, std::string(GridHandler::GRID_LAYER_ID));
    auto* root = Engine::GameObject::Create("Grid");
    auto* grid = root->AddComponent<Grid>();
    grid->Attributes().m_GridWidth = width;
    grid->Attributes().m_GridDepth = depth;
    grid->Attributes().m_GridHeight = 1;
    grid->GetTileAttributes().m_ReferenceTile =
        Engine::GameObject::Create("ReferenceTile", root->transform())->AddComponent<Tile>();
    auto* handler = Engine::GameObject::Create("GridHandler")->AddComponent<GridHandler>();
    handler->SetGrid(grid);
    RacingServices::Set(grid);
    RacingServices::Set(handler);
    grid->InitializeTileSize(10.0f);
    handler->Initialize();
    return handler;
}

}  // namespace Bench
