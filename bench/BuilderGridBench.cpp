// The builder's per-drag-step work on a 20 x 15 grid of 10-unit tiles: one
// overlap test of a decoration with six capture areas among ten nearby
// decorations (six areas fill one 64 x 64 read-back), and one paint stroke
// dragged across the whole grid with the brush of 3.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderTypes.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridPainter.h"
#include "game/grid/GridTypes.h"
#include "game/grid/OverlapCamera.h"
#include "game/grid/OverlapDetection.h"
#include "game/grid/TrackGrid.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Racing::BuilderMode::OverlapCamera;

// The corners lie flat at y = 0, and both triangles run round them in the same direction, so the
// two halves face the same side. A half of 2 gives corners at -2 and 2, a square four units wide.
std::shared_ptr<Engine::Mesh> BuilderBenchSquare(float half) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setVertices({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Returns the overlap component rather than the node; callers reach the piece through
// OwnerGridObject. With onGrid false the decoration is fully set up and positioned but attached to
// no tile, which is the state of a piece still being dragged.
OverlapDetection* BuilderBenchDecoration(GridHandler* handler, const std::string& name, Engine::Vector3 at,
                                         bool onGrid) {
    auto* node = Engine::GameObject::Create(name);
    // The node stays inactive until its item ID, footprint and placement style are set, so nothing
    // that runs on activation meets a half-configured GridObject.
    node->SetActive(false);
    auto* footprint = node->AddComponent<TrackGrid>();
    footprint->SetFootprint(10, 1, 1, {Tile::ePlacementFlag::NONE});
    auto* object = node->AddComponent<GridObject>();
    object->SetItemIDValue(name);
    object->SetTrackGrid(footprint);
    object->SetPlacementStyle(GridObject::ePlacementStyle::FREE_FORM);
    node->SetActive(true);
    auto* visual = Engine::GameObject::Create("Visual", node->transform());
    visual->transform()->setLocalPosition({0, 0.5f, 0});
    visual->AddComponent<Engine::MeshFilter>()->setSharedMesh(BuilderBenchSquare(2.0f));
    visual->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(
        std::make_shared<Engine::Material>(Engine::Shader::Find(OverlapCamera::DECORATION_SHADER_NAME)));
    auto* overlap = node->AddComponent<OverlapDetection>();
    // Two columns by three rows of capture areas: x is -1 or 1, z is -2, 0 or 2. For k = 3 that is
    // x = 1 (3 % 2 = 1) and z = 0 (3 / 2 = 1). The spacing equals the 2-unit size, so neighbouring
    // areas adjoin without a gap.
    for (int k = 0; k < 6; ++k)
        overlap->m_CameraCapturePoints.push_back(
            {{static_cast<float>(k % 2) * 2.0f - 1.0f, 6.0f, static_cast<float>(k / 2) * 2.0f - 2.0f}, {2, 12, 2}, {}});
    // The overlap component is handed to the object before Initialize, so it is already among the
    // object's components when that runs.
    object->AddGridObjectComponent(overlap, false, false);
    object->Initialize(nullptr, true);
    object->SetFreeFormAttachmentHeight(0.0f);
    node->transform()->setPosition(at);
    if (onGrid) object->AttachFreeform(handler->GetTileFromWorldPosition(at));
    return overlap;
}

void BM_OverlapTestSixAreasTenDecorations(benchmark::State& state) {
    Bench::StartApplication(RegisterBuilderTypes);
    GridHandler* handler = Bench::MakeBenchGrid(20, 15);
    auto* objects = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
    RacingServices::Set(objects);
    objects->Initialize();
    auto* cameraNode = Engine::GameObject::Create("OverlapCamera");
    auto* overlapCamera = cameraNode->AddComponent<OverlapCamera>();
    overlapCamera->m_Camera = cameraNode->AddComponent<Engine::Camera>();
    auto* contextNode = Engine::GameObject::Create("BuilderModeContext");
    auto* context = contextNode->AddComponent<BuilderModeContext>();
    // The context is given its camera before Initialize, and the wrapper publishes the context as
    // a service, since the decorations built below are passed neither of them.
    context->m_OverlapCamera = overlapCamera;
    auto* wrapper = contextNode->AddComponent<GameSceneContextWrapperService>();
    wrapper->SetGameSceneContext(context);
    RacingServices::Set(wrapper);
    context->Initialize();

    const Engine::Vector3 centre{100, 0, 70};
    // Five decorations in each of two rows around the centre: x offsets -8 to 8 in steps of 4, z
    // offsets -3 and 3. Near7 gets x = 2 * 4 - 8 = 0 and z = 1 * 6 - 3 = 3, so it stands at (100,
    // 0, 73). Seen from above, the dragged 4-unit square at the centre covers part of Near2 and
    // Near7 and merely touches the edges of their neighbours.
    for (int k = 0; k < 10; ++k)
        BuilderBenchDecoration(handler, "Near" + std::to_string(k),
                               centre + Engine::Vector3(static_cast<float>(k % 5) * 4.0f - 8.0f, 0,
                                                        static_cast<float>(k / 5) * 6.0f - 3.0f),
                               true);
    OverlapDetection* dragged = BuilderBenchDecoration(handler, "Dragged", centre, false);
    dragged->OwnerGridObject()->transform()->setPosition(centre + Engine::Vector3(0, OverlapDetection::HELD_HEIGHT, 0));
    // Selection comes after the lift to the held height and before the first move, the order of a
    // real drag.
    dragged->OnObjectSelected();
    for (auto _ : state) {
        // The piece is not moved between iterations, so each one tests the same position against
        // the same ten neighbours.
        dragged->OnObjectMoved();
        benchmark::DoNotOptimize(dragged->HasOverlap());
    }
    // Both counters are read after the loop and describe the last test, not a sum over the
    // iterations.
    state.counters["greyed"] = static_cast<double>(dragged->OverlappedDecorations().size());
    state.counters["read_backs"] = overlapCamera->LastReadBackCount();
    objects->DestroyAllRegisteredObjects();  // cleaned up, as the stage's end does
    context->Cleanup();
    Engine::Application::Reset();
}
BENCHMARK(BM_OverlapTestSixAreasTenDecorations)->Unit(benchmark::kMicrosecond);

void BM_PaintStrokeAcrossTheGrid(benchmark::State& state) {
    Bench::StartApplication(RegisterGridTypes);
    GridHandler* handler = Bench::MakeBenchGrid(20, 15);
    // The painter finds the grid through the grid manager (not made on demand outside play).
    if (GridManager::IsInstanceNull()) Engine::GameObject::Create("GridManager")->AddComponent<GridManager>();
    if (!GridManager::IsInstanceNull()) GridManager::Instance()->RegisterGridHandler(handler);
    // The layer gets its name before the painter is created and initialized, so a look-up by that
    // name finds it.
    Engine::LayerMask::SetLayerName(18, std::string(Grids::GridPainter::PAINTER_LAYER_ID));
    auto* painter = Engine::GameObject::Create("GridPainter")->AddComponent<Grids::GridPainter>();
    painter->Initialize(nullptr, nullptr);
    painter->SetBrushSize(3);
    int stroke = 0;
    for (auto _ : state) {
        // Alternate terrains so that every stroke repaints its tiles.
        painter->StartPainting(stroke++ % 2 == 0 ? "Lava" : "Grass");
        painter->OnTouchBegan(Engine::Vector3(0, 0, 70));
        // Each move advances 5 units, half a tile, while z swings between 73 and 70: step 1 is (5,
        // 0, 73), step 2 is (10, 0, 70) and step 40 ends at x = 200.
        for (int step = 1; step <= 40; ++step)
            painter->OnTouchMoved(Engine::Vector3(static_cast<float>(step) * 5.0f, 0, 70 + (step % 2) * 3.0f));
        painter->OnTouchEnded();
    }
    // An item is one touch move; the touch's begin and end are timed but not counted.
    state.SetItemsProcessed(state.iterations() * 40);
    // Despite the name, this counts tiles of any terrain other than ASPHALT, as the last stroke
    // left them.
    int lava = 0;
    // Tile indices start at 1, so the last of the 300 is included. The bound has to follow the
    // size given to MakeBenchGrid.
    for (int index = 1; index <= 20 * 15; ++index)
        if (const Tile* tile = handler->GetGrid()->GetTileFromIndex(index);
            tile != nullptr && tile->TerrainType() != eTerrainType::ASPHALT)
            ++lava;
    state.counters["painted_tiles"] = lava;
    painter->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_PaintStrokeAcrossTheGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
