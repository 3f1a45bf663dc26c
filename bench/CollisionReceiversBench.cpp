// What a car's collision cast costs once it has hit something: six cars each
// frame, against 500 receivers of the road (crushers, stop barriers,
// ricochet walls, vignettes, spin-out surfaces and plain receivers, in turn)
// that registered themselves with the race's CollisionManager when their
// piece's receivers component initialised them. One benchmark sweeps each
// car's step and dispatches what it touched; the other hands each car the
// same eight hits straight to the manager, so it measures the look-up and
// the receivers' reactions alone. The cars ride no lane, so the receivers
// that need a car on a path stop at their trigger test, as they do for a
// car in the air.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchCollisionScene.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/collision/CollisionReceiversComponent.h"
#include "game/tracks/collision/CrushingCollider.h"
#include "game/tracks/collision/RicochetCollider.h"
#include "game/tracks/collision/StopCollider.h"
#include "game/tracks/collision/VignettesCollider.h"
#include "game/tracks/hazards/SpinoutCollider.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace {

using Engine::Vector3;
using namespace Tamsel::Racing;

constexpr int kReceiverBenchReceivers = 500;
constexpr int kReceiverBenchCars = 6;
constexpr int kReceiverBenchHitsPerCar = 8;

struct ReceiverBenchScene {
    std::shared_ptr<CollisionManager> manager;
    GridObject* road = nullptr;
    CollisionReceiversComponent* receivers = nullptr;
    std::vector<Engine::Collider*> colliders;
    std::vector<VehicleComponent*> cars;
    std::vector<CollisionCapsuleCaster*> casters;
    std::vector<std::unique_ptr<CollisionCasterData>> casts;
};

CollisionCastReceiver* AddReceiverBenchReceiver(Engine::GameObject* go, int kind) {
    switch (kind % 6) {
        case 0:
            return go->AddComponent<CrushingCollider>();
        case 1:
            return go->AddComponent<StopCollider>();
        case 2:
            return go->AddComponent<RicochetCollider>();
        case 3:
            return go->AddComponent<VignettesCollider>();
        case 4:
            return go->AddComponent<Tamsel::Rallux::SpinoutCollider>();
        default:
            return go->AddComponent<CollisionCastReceiver>();
    }
}

ReceiverBenchScene MakeReceiverBenchScene() {
    Bench::StartApplication(RegisterGameStageTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");

    ReceiverBenchScene scene;
    scene.manager = std::make_shared<CollisionManager>();
    RacingServices::Set<CollisionManager>(scene.manager);
    // The road's receivers: boxes on a 25 x 20 lattice 4 units apart, one piece holding them all.
    auto* road = Engine::GameObject::Create("Road");
    road->SetActive(false);
    auto* roadObject = road->AddComponent<GridObject>();
    roadObject->SetItemIDValue("Road");
    scene.road = roadObject;
    road->SetActive(true);
    scene.receivers = road->AddComponent<CollisionReceiversComponent>();
    for (int i = 0; i < kReceiverBenchReceivers; ++i) {
        Engine::BoxCollider* box = Bench::MakeLatticeBox("Receiver", i, road->transform());
        CollisionCastReceiver* receiver = AddReceiverBenchReceiver(box->gameObject(), i);
        receiver->SetAssociatedCollider(box);
        scene.receivers->CollisionReceivers().emplace_back(receiver);
        scene.colliders.push_back(box);
    }
    scene.receivers->Initialize(roadObject);  // each receiver registers itself

    for (int c = 0; c < kReceiverBenchCars; ++c) {
        const Bench::CapsuleCar made = Bench::MakeCapsuleCar({16.0f * float(c), 0.0f, 2.0f});
        auto* car = made.gridObject->gameObject()->AddComponent<VehicleComponent>();
        car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, c == 0);
        made.gridObject->AddGridObjectComponent(car, false, false);
        made.gridObject->gameObject()->AddComponent<TRVehicleBase>()->SetVehicleComponent(car);
        scene.cars.push_back(car);
        scene.casters.push_back(made.caster);
        scene.casts.push_back(std::make_unique<CollisionCasterData>(made.gridObject));
    }
    return scene;
}

void EndReceiverBenchScene(ReceiverBenchScene& scene) {
    for (CollisionCapsuleCaster* caster : scene.casters) caster->CleanUp();
    for (const auto& cast : scene.casts) cast->AssociatedGridObject()->CleanUp();
    scene.receivers->CleanUp();
    scene.road->CleanUp();
    RacingServices::Clear();
    Engine::Application::Reset();
}

void BM_ReceiverDispatchSixCarsSweeping500Receivers(benchmark::State& state) {
    ReceiverBenchScene scene = MakeReceiverBenchScene();
    const Vector3 step{0.0f, 0.0f, 0.5f};
    for (auto _ : state) {
        for (std::size_t c = 0; c < scene.cars.size(); ++c) {
            scene.cars[c]->SetCurrentVelocity(10.0f);  // the ricochet walls turn it round every time
            Engine::Transform* root = scene.cars[c]->transform();
            Vector3 position = root->position() + step;
            if (position.z > 78.0f) position.z = 2.0f;  // round again
            root->setPosition(position);
            scene.casters[c]->CastPostMovement(step, scene.manager.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * kReceiverBenchCars);
    EndReceiverBenchScene(scene);
}
BENCHMARK(BM_ReceiverDispatchSixCarsSweeping500Receivers)->Unit(benchmark::kMicrosecond);

void BM_ReceiverDispatchSixCarsEightHitsEach(benchmark::State& state) {
    ReceiverBenchScene scene = MakeReceiverBenchScene();
    std::size_t next = 0;
    for (auto _ : state) {
        for (std::size_t c = 0; c < scene.cars.size(); ++c) {
            scene.cars[c]->SetCurrentVelocity(10.0f);
            for (int h = 0; h < kReceiverBenchHitsPerCar; ++h) {
                scene.manager->TriggerCollisionCastHit(scene.colliders[next], scene.casts[c].get());
                next = (next + 37) % scene.colliders.size();  // spread over every kind of receiver
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kReceiverBenchCars);
    benchmark::DoNotOptimize(next);
    EndReceiverBenchScene(scene);
}
BENCHMARK(BM_ReceiverDispatchSixCarsEightHitsEach)->Unit(benchmark::kMicrosecond);

}  // namespace
