// The zipper piece's zone check for six cars in one frame: each car's four
// visual corners are taken across and along the piece and matched against
// the checkerboard of zones. It runs every frame while cars are on the piece.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/machines/ZipperBoostComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace {

using namespace Tamsel::Racing;

void BM_ZipperZoneCheckSixCars(benchmark::State& state) {
    Bench::StartApplication(RegisterGameStageTypes);
    GridHandler* handler = Bench::MakeBenchGrid(3, 3);
    auto* gridObject = Engine::Instantiate(TrackPieceTemplates::LoadItem("1x1_Straight"))->GetComponent<GridObject>();
    gridObject->Initialize(nullptr, false);
    gridObject->AttachToTile(handler->GetTileFromWorldPosition({10, 0, 10}), false);
    auto* piece = gridObject->GetGridObjectComponent<TrackPieceComponent>();
    auto* zipper = gridObject->gameObject()->AddComponent<ZipperBoostComponent>();
    // The layout is set before Initialize, and the zipper sits on the same object as the piece it
    // is given.
    zipper->SetLayout(piece, 4, 3, 0.5f, 1.5f, false);
    zipper->Initialize(gridObject);

    auto box = std::make_shared<Engine::Mesh>();
    // Two opposite corners are enough, as only the bounds matter: RecalculateBounds gives a box of
    // 0.8 x 0.6 x 1.6 centred at (0, 0.3, 0). All six cars share this mesh.
    box->setVertices({{-0.4f, 0, -0.8f}, {0.4f, 0.6f, 0.8f}});
    box->RecalculateBounds();
    std::vector<VehicleComponent*> cars;
    for (int i = 0; i < 6; ++i) {
        auto* root = Engine::GameObject::Create("Car");
        auto* car = root->AddComponent<VehicleComponent>();
        auto* follower = root->AddComponent<TRVehicleBase>();
        // Car and follower are linked in both directions; the measured frame reaches the follower
        // through the car's VehicleBase.
        follower->SetVehicleComponent(car);
        car->SetVehicleBase(follower);
        auto* visual = Engine::GameObject::Create("Visual", root->transform());
        visual->AddComponent<Engine::MeshFilter>()->setSharedMesh(box);
        visual->AddComponent<Engine::MeshRenderer>();
        car->SetVisual(visual);
        // Comes last, so that handlers of the attach event find a car that already has its
        // follower and its visual.
        piece->TriggerVehicleAttachedEvents(car);
        cars.push_back(car);
    }
    const float length = piece->OriginalTrackPath()->Length();
    float ratio = 0.0f;
    Bench::MeasureAllocations(state, [&] {
        // Stepped before use, so the first frame places the cars at 0.01. About a hundred frames
        // sweep the piece before the ratio wraps to 0, which makes the corners cross zones instead
        // of resting in one.
        ratio = ratio >= 1.0f ? 0.0f : ratio + 0.01f;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            // Spreads the cars evenly in one row across the piece: -0.8, -0.48, -0.16, 0.16, 0.48
            // and 0.8.
            const float width = -0.8f + 0.32f * static_cast<float>(i);
            Engine::Vector3 position, up, forward;
            piece->GetTrackPlacement(ratio, width, position, up, forward, true);
            TRVehicleBase* follower = cars[i]->VehicleBase();
            follower->transform()->SetPositionAndRotation(position, Engine::Quaternion::LookRotation(forward, up));
            // Distance and width repeat the placement just given to the transform, so the
            // follower's track coordinates and its world pose agree when the zones are checked.
            follower->SetCurrentDistance(ratio * length);
            follower->SetWidthRatio(width);
        }
        // Runs once per frame after all six cars have moved; the placing above is part of the
        // measured work too.
        zipper->CheckForVehiclesInZones();
    });
    state.SetItemsProcessed(state.iterations() * static_cast<long>(cars.size()));
    // Zipper, cars and grid object are cleaned up while their objects still exist; Reset comes
    // last because it takes the engine's objects down.
    zipper->CleanUp();
    for (VehicleComponent* car : cars) car->CleanUp();
    gridObject->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_ZipperZoneCheckSixCars);

}  // namespace
