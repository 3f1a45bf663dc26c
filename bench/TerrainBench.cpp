// A full terrain redraw of a 20 x 30 grid: every tile painted in turn (its
// surface, height, walls, beaches and liquid slot redrawn) with the walls and
// beaches of its eight neighbours refreshed, alternating ground and liquid so
// that every pass shows and hides parts.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridTypes.h"
#include "game/grid/Tile.h"
#include "game/rendering/TerrainVisual.h"

namespace {

using namespace Tamsel::Racing;

// The child is switched off before its filter is added, so each part starts hidden and is shown
// only when a redraw asks for it.
sMeshVisual Part(Engine::Transform* parent) {
    auto* child = Engine::GameObject::Create("Part", parent);
    child->SetActive(false);
    return {child->AddComponent<Engine::MeshFilter>(), child};
}

void BM_TerrainRedrawFullGrid(benchmark::State& state) {
    Bench::StartApplication(RegisterGridTypes);
    GridHandler* handler = Bench::MakeBenchGrid(20, 30);
    Grid* grid = handler->GetGrid();
    Tile* reference = grid->GetTileAttributes().m_ReferenceTile.get();
    auto* visual = reference->gameObject()->AddComponent<TerrainVisual>();
    auto* sand = reference->gameObject()->AddComponent<SandVisual>();
    visual->m_SandVisual = sand;
    Engine::Transform* root = reference->transform();
    // Two separate empty meshes: they fill the slots without adding any geometry to the work.
    visual->m_SideMeshes = {std::make_shared<Engine::Mesh>(), std::make_shared<Engine::Mesh>()};
    // The list holds the addresses of the members, so that one loop can fill six slots of the
    // terrain visual and two of the sand visual in place.
    for (auto* part :
         {&visual->m_TopSide, &visual->m_BottomSide, &visual->m_LeftSide, &visual->m_RightSide,
          &visual->m_IslandLeftSide, &visual->m_IslandRightSide, &sand->m_IslandTopEdge, &sand->m_IslandBottomEdge})
        *part = Part(root);
    // The straight edge is a renderer on the parent object itself, while the rounded edge gets an
    // object of its own directly under the tile's root, beside that parent and not beneath it.
    for (auto* edge :
         {&sand->m_InnerTopEdge, &sand->m_InnerBottomEdge, &sand->m_InnerLeftEdge, &sand->m_InnerRightEdge}) {
        edge->Parent = Engine::GameObject::Create("Edge", root);
        edge->StraightEdge = edge->Parent->AddComponent<Engine::MeshRenderer>();
        edge->RoundedEdge = Engine::GameObject::Create("Rounded", root)->AddComponent<Engine::MeshRenderer>();
    }
    reference->SetTerrainVisual(visual);
    // Comes after the reference tile has its visuals and all their parts; anything attached later
    // would be absent while the grid is generated.
    grid->GenerateGrid();
    const int tiles = 20 * 30;
    bool liquid = false;
    for (auto _ : state) {
        // Flipped before painting, so the first pass paints swamp, the second grass, and so on.
        // From the second pass on, each tile gets a type other than the one it was last given;
        // painting one type repeatedly would not exercise the switch.
        liquid = !liquid;
        // Tile indices start at 1 and run to 600 inclusive. An index without a tile is skipped,
        // though the item count still takes 600 per pass.
        for (int index = 1; index <= tiles; ++index)
            if (Tile* tile = grid->GetTileFromIndex(index))
                tile->SetTerrainType(liquid ? eTerrainType::SWAMP : eTerrainType::GRASS);
    }
    state.SetItemsProcessed(state.iterations() * tiles);
    Engine::Application::Reset();
}
BENCHMARK(BM_TerrainRedrawFullGrid)->Unit(benchmark::kMillisecond);

}  // namespace
