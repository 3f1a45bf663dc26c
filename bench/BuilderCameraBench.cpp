// The builder camera's costs: clamping the follow target inside the grid's
// box on every frame of a swipe, and one full builder view (a 20 x 15 grid of
// 10-unit tiles with 100 pieces on it, framed whole) rendered at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"

namespace {

using namespace Tamsel::Racing;

// The grid these describe covers 200 x 150 units, and the numbers written out in the swipe
// benchmark below depend on that.
constexpr int kWidth = 20;
constexpr int kDepth = 15;
constexpr int kPieces = 100;
constexpr float kTile = 10.0f;

/// The grid's frame and its pieces, each a tile-sized box on a tile.
class BenchCameraGrid : public IBuilderCameraGrid {
public:
    // The GridObject pointers and references this class hands out are really addresses of elements
    // in this vector, so that no real grid objects are needed. They are to be passed back to this
    // class and not used as objects, and they go stale when the vector grows.
    std::vector<Engine::Vector3> pieces;
    std::optional<GridFrame> Frame() const override {
        GridFrame frame;
        frame.plane = Engine::Plane(Engine::Vector3::up, Engine::Vector3::zero);
        // Half of each extent, (100, 0, 75), so the grid runs from the origin to (200, 0, 150).
        // The tile positions in the render benchmark follow the same layout.
        frame.centre = Engine::Vector3(kWidth * kTile / 2.0f, 0.0f, kDepth * kTile / 2.0f);
        frame.tileSize = Engine::Vector3(kTile, 1.0f, kTile);
        frame.width = kWidth;
        frame.depth = kDepth;
        return frame;
    }
    // Turns such a handle back into the position it stands for. It fits only handles that came
    // from pieces.
    static const Engine::Vector3& Of(const GridObject& object) {
        return *reinterpret_cast<const Engine::Vector3*>(&object);
    }
    // The first piece stands in as the start piece. It is null while the list is empty, as it is
    // throughout the swipe benchmark.
    GridObject* StartPiece() const override {
        return pieces.empty() ? nullptr : reinterpret_cast<GridObject*>(const_cast<Engine::Vector3*>(&pieces[0]));
    }
    void ForEachFramedPiece(const std::function<void(GridObject&)>& visit) const override {
        for (const Engine::Vector3& piece : pieces)
            visit(*reinterpret_cast<GridObject*>(const_cast<Engine::Vector3*>(&piece)));
    }
    std::optional<Engine::Bounds> TouchBounds(const GridObject& object) const override {
        return Engine::Bounds(Of(object), Engine::Vector3(kTile, 1.0f, kTile));
    }
    Engine::Vector3 Position(const GridObject& object) const override { return Of(object); }
    Engine::Component* AsComponent(GridObject&) const override { return nullptr; }
    std::vector<Engine::Vector3> OccupiedGridPositions(GridObject& object) const override { return {Of(object)}; }
    void HighlightRenderers(const GridObject&, std::vector<Engine::Renderer*>&,
                            std::vector<Engine::Renderer*>&) const override {}
    void ListenToSelection(IBuilderCameraSelectionListener*, bool) override {}
    void RegisterDeselectBehaviour(IBuilderCameraSelectionListener*, bool) override {}
    void AssignTouchCameraHandler(IDynamicCameraHandler*) override {}
};

// The controller is given the address of the grid member, so a view has to stay where it is while
// the engine uses it. Both benchmarks keep it as a local and reset the engine before it goes out
// of scope.
struct BuilderView {
    BenchCameraGrid grid;
    BuilderModeCameraController* controller = nullptr;
    DynamicCameraHandler* handler = nullptr;
    Engine::Camera* camera = nullptr;
};

// Builds the camera rig by hand and fills the view in place. The camera, the handler and the grid
// are all handed over before Initialize is called on the controller.
void MakeView(BuilderView& view) {
    Engine::GameObject* rig = Engine::GameObject::Create("BuilderModeCamera");
    view.controller = rig->AddComponent<BuilderModeCameraController>();
    view.handler = rig->AddComponent<DynamicCameraHandler>();
    view.camera = Engine::GameObject::Create("GridCamera", rig->transform())->AddComponent<Engine::Camera>();
    view.camera->transform()->setEulerAngles({60.0f, 0.0f, 0.0f});
    view.camera->fieldOfView = 40.0f;
    view.camera->setAspect(16.0f / 9.0f);
    view.handler->m_Camera = view.camera;
    Engine::GameObject* virtualNode = Engine::GameObject::Create("BuilderVirtualCamera", rig->transform());
    view.handler->m_VirtualCamera = virtualNode->AddComponent<Engine::Rig::VirtualCamera>();
    virtualNode->AddComponent<Engine::Rig::FramingTransposer>();
    view.handler->m_CameraMovementFollowTarget = Engine::GameObject::Create("Target", rig->transform())->transform();
    view.controller->SetMainCamera(view.camera);
    view.controller->SetDynamicCameraHandler(view.handler);
    view.controller->SetSceneGrid(&view.grid);
    view.controller->Initialize({});
}

void BM_ClampCameraInsideLimitsPerSwipeFrame(benchmark::State& state) {
    Bench::StartApplication();
    BuilderView view;
    MakeView(view);
    float step = 0.0f;
    for (auto _ : state) {
        // The target runs round an ellipse about the grid's centre, x from -50 to 250 and z from
        // -45 to 195. It leaves the 200 x 150 grid on every side, so the rounds mix targets inside
        // the limits with targets outside them. At 0.05 a round, one turn takes about 126 rounds.
        step += 0.05f;
        view.handler->SetCameraTargetPosition(
            Engine::Vector3(100.0f + 150.0f * std::sin(step), 0.0f, 75.0f + 120.0f * std::cos(step)), false);
        benchmark::DoNotOptimize(view.handler->CurrentCameraPosition());
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_ClampCameraInsideLimitsPerSwipeFrame)->Unit(benchmark::kNanosecond);

// A flat square centred on the origin at the given height. The corner order matters: the first two
// edges of each triangle have an upward cross product, and reversing the order would turn the
// normals down.
std::shared_ptr<Engine::Mesh> Quad(float size, float height) {
    auto mesh = std::make_shared<Engine::Mesh>();
    const float h = size / 2.0f;
    mesh->setVertices({{-h, height, -h}, {-h, height, h}, {h, height, h}, {h, height, -h}});
    mesh->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

void BM_BuilderViewRender1080p(benchmark::State& state) {
    Bench::StartApplication();
    BuilderView view;
    MakeView(view);
    auto shader = Engine::Shader::Find("Unlit/Color");
    auto grass = std::make_shared<Engine::Material>(shader);
    grass->setColor(Engine::Color::green);
    auto road = std::make_shared<Engine::Material>(shader);
    road->setColor(Engine::Color::gray);
    const auto tile = Quad(kTile, 0.0f);
    // Pieces are 9 units wide and lie half a unit above the tiles, so a rim of grass stays visible
    // and the two surfaces do not share a plane.
    const auto piece = Quad(kTile * 0.9f, 0.5f);
    for (int z = 0; z < kDepth; ++z)
        for (int x = 0; x < kWidth; ++x) {
            auto* node = Engine::GameObject::Create("Tile");
            // The half step puts the node at the tile's centre: x = 0 gives 5 and x = 19 gives
            // 195.
            node->transform()->setPosition({(x + 0.5f) * kTile, 0.0f, (z + 0.5f) * kTile});
            node->AddComponent<Engine::MeshFilter>()->setSharedMesh(tile);
            node->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(grass);
            // Takes every third tile, counted along the rows: 0, 3, 6 and on to 297, which is
            // exactly 100 of the 300. The limit starts to matter when the constants change.
            if ((z * kWidth + x) % 3 == 0 && static_cast<int>(view.grid.pieces.size()) < kPieces)
                view.grid.pieces.push_back(node->transform()->position());
        }
    // A separate pass, so the list is complete before it is walked. Each piece shares its tile's
    // position and gets its lift from the mesh.
    for (const Engine::Vector3& at : view.grid.pieces) {
        auto* node = Engine::GameObject::Create("Piece");
        node->transform()->setPosition(at);
        node->AddComponent<Engine::MeshFilter>()->setSharedMesh(piece);
        node->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(road);
    }
    // The controller was initialised while the list of pieces was still empty, so the full view is
    // asked for here, after the list is filled.
    view.controller->SnapToFull();
    // Where the framing body puts the camera: the distance back along the view.
    view.camera->transform()->setPosition(view.handler->CurrentCameraPosition() -
                                          view.camera->transform()->forward() * view.handler->GetCameraDistance());
    // 1920 x 1080 matches the 16:9 aspect set in MakeView. The camera is placed by hand above, and
    // the loop calls Render directly without ticking the engine, so the round times the drawing
    // alone.
    view.camera->targetTexture = std::make_shared<Engine::RenderTexture>(1920, 1080, 24);
    for (auto _ : state) view.camera->Render();
    // Reports the number of pieces in the scene, 100 with the present constants, so that a changed
    // layout shows up beside the timing.
    state.counters["pieces"] = static_cast<double>(view.grid.pieces.size());
    Engine::Application::Reset();
}
BENCHMARK(BM_BuilderViewRender1080p)->Unit(benchmark::kMillisecond);

}  // namespace
