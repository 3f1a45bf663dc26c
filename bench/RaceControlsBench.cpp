// One frame of two players' race controls with fingers down, as the HUD
// players drive them: player one slides a finger (a swipe step, then the
// direction controller's update and the steering wheel's), player two holds
// an edge-tap zone (the zones' holds, the growing ratio, the car's steering
// target). Counts the heap allocations per frame, which should be none.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/framework/vehicles/VehicleRaceInputData.h"
#include "game/framework/vehicles/VehicleStatConstants.h"
#include "game/framework/vehicles/VehicleStats.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/mode/EdgeTapControlScheme.h"
#include "game/racing/mode/EdgeTapZone.h"
#include "game/racing/mode/FingerSteeringControlScheme.h"
#include "game/racing/mode/RaceInputDirectionController.h"
#include "game/racing/mode/SteeringWheelUI.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace {

using namespace Tamsel::Racing;
using ePlayerID = GameEnums::ePlayerID;

/// Two human seats: a two-player race.
class RaceControlsBenchSeats final : public IRaceParticipants {
public:
    // No seat has player data here, so a caller gets null even for the two seats that HasPlayer
    // accepts.
    const Players::PlayerData* FindPlayerData(ePlayerID) const override { return nullptr; }
    // The one test of which seats exist; the vehicle-definition and human checks below forward to
    // it, so a change of seats is made here alone.
    bool HasPlayer(ePlayerID id) const override { return id == ePlayerID::PLAYER_ONE || id == ePlayerID::PLAYER_TWO; }
    bool HasVehicleDefinition(ePlayerID id) const override { return HasPlayer(id); }
    bool IsHumanPlayer(ePlayerID id) const override { return HasPlayer(id); }
    bool IsMultiplayer() const override { return true; }
    // Race results are dropped: clearing and setting are both no-ops, as the benchmark reads none.
    void ClearRaceResults() override {}
    void SetRaceResult(ePlayerID, std::shared_ptr<Races::RaceResults>) override {}
};

// The controls of one player, filled by MakeRaceControlsBenchPlayer. The pointers are plain and
// the struct frees nothing, so it must not be used after the engine is reset.
struct RaceControlsBenchPlayer {
    RaceInputDirectionController* controller = nullptr;
    FingerSteeringControlScheme* finger = nullptr;
    EdgeTapControlScheme* edge = nullptr;
    VehicleSelection::SwipeDetector* swipe = nullptr;
    SteeringWheelUI* wheel = nullptr;
};

// Builds one player's controls on fresh game objects and wires them by hand. The car must already
// have its player, because its id is copied into the controller here.
RaceControlsBenchPlayer MakeRaceControlsBenchPlayer(VehicleComponent* car) {
    RaceControlsBenchPlayer p;
    p.controller = Engine::GameObject::Create("Controls")->AddComponent<RaceInputDirectionController>();
    p.controller->m_PlayerID = car->PlayerID();
    Engine::GameObject* area = Engine::GameObject::Create("SwipeArea");
    area->AddComponent<Engine::BoxCollider>();
    p.swipe = area->AddComponent<VehicleSelection::SwipeDetector>();
    p.finger = area->AddComponent<FingerSteeringControlScheme>();
    p.finger->m_SwipeDetector = p.swipe;
    p.finger->m_ScreenSizeInputDatas = {{-1.0f, 0.5f}};
    p.edge = Engine::GameObject::Create("EdgeTaps")->AddComponent<EdgeTapControlScheme>();
    p.edge->m_LeftEdge = Engine::GameObject::Create("Left")->AddComponent<EdgeTapZone>();
    p.edge->m_RightEdge = Engine::GameObject::Create("Right")->AddComponent<EdgeTapZone>();
    p.controller->m_FingerSteeringControlScheme = p.finger;
    p.controller->m_EdgeTapControlScheme = p.edge;
    // Both schemes, the swipe detector and the two edge zones are assigned before this call; the
    // wheel follows because its own Initialize takes the controller.
    p.controller->Initialize();
    p.wheel = Engine::GameObject::Create("Wheel")->AddComponent<SteeringWheelUI>();
    p.wheel->m_RotationTransform = Engine::GameObject::Create("WheelRotation")->transform();
    p.wheel->Initialize(car, p.controller);
    return p;
}

void BM_RaceControlsTwoPlayersSteering(benchmark::State& state) {
    Bench::StartApplication(RegisterRacingTypes);
    Engine::Screen::SetResolution(1024, 768);
    RaceControlsBenchSeats seats;
    // Registers the address of a local, so it has to be cleared before this function returns.
    IRaceParticipants::SetCurrent(&seats);
    auto vehicles = std::make_shared<VehicleManager>();
    RacingServices::Set(vehicles);
    auto input = Engine::DataAsset::CreateInstance<VehicleRaceInputData>();
    // Straight lines from (0, 0) to (1, 1), so neither curve reshapes its input: 0.25 stays 0.25.
    input->m_SteeringCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    input->m_EdgeTapSteeringCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    input->m_EdgeTapMaxHeldTime = 1000.0f;  // the ratio keeps growing over the run
    Vehicles::VehicleStats stats;
    stats.m_VehicleStatsConstants = Engine::DataAsset::CreateInstance<VehicleStatConstants>();
    stats.m_VehicleStatsConstants->m_VehicleRaceInputData = input;
    VehicleComponent* cars[2] = {};
    // Seats 0 and 1 become PLAYER_ONE and PLAYER_TWO, the two ids that `seats` answers for.
    for (int seat = 0; seat < 2; ++seat) {
        const ePlayerID id = seat == 0 ? ePlayerID::PLAYER_ONE : ePlayerID::PLAYER_TWO;
        auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        car->SetPlayer(id, true);
        auto* follower = car->gameObject()->AddComponent<TRVehicleBase>();
        follower->SetVehicleComponent(car);
        car->SetVehicleBase(follower);
        // Both cars are handed the address of the same local `stats`, which stays in scope until
        // after the engine is reset.
        car->GetVehicleStatsHandler().Initialize(&stats, nullptr, car);
        vehicles->RegisterVehicle(car->OwnerGridObject(), car, true);
        cars[seat] = car;
    }
    RaceControlsBenchPlayer one = MakeRaceControlsBenchPlayer(cars[0]);
    RaceControlsBenchPlayer two = MakeRaceControlsBenchPlayer(cars[1]);
    // Only player two is switched to edge taps; player one is driven through the swipe detector.
    two.controller->SwitchControlScheme(two.edge);

    Tamsel::Input::TouchEvent finger;
    finger.Position = {200.0f, 300.0f};
    // The swipe begins once, outside the measured frame, so each frame holds only a move.
    one.swipe->SwipeBegan.Invoke(finger);
    Tamsel::Input::TouchEvent tap;
    tap.FingerId = 1;
    tap.Position = {900.0f, 300.0f};
    // No matching end of touch is sent, so the zone stays held through the run.
    two.edge->m_RightEdge->OnTouchBegan(tap);
    float x = 200.0f;
    constexpr float kControlsFrame = 1.0f / 60.0f;
    Bench::MeasureAllocations(state, [&] {
        // The finger moves one unit a frame: the first frame gives 201, and after 401 it jumps
        // back to 200. No two successive frames have the same position.
        x = x > 400.0f ? 200.0f : x + 1.0f;
        finger.Position.x = x;
        // The move comes before the updates so that this frame's direction works from the new
        // position; each wheel then updates after its controller.
        one.swipe->SwipeMoved.Invoke(finger, {});
        for (RaceControlsBenchPlayer* p : {&one, &two}) {
            p->controller->UpdateDirection(kControlsFrame);
            p->wheel->UpdateUIElements(kControlsFrame);
        }
    });
    // Reading both steering targets after the run keeps the result of the work in use.
    benchmark::DoNotOptimize(cars[0]->VehicleBase()->RotationSpeedTarget());
    benchmark::DoNotOptimize(cars[1]->VehicleBase()->RotationSpeedTarget());
    // An iteration updates two players, so 1,000 iterations count as 2,000 items and the rate is
    // per player frame.
    state.SetItemsProcessed(state.iterations() * 2);
    for (RaceControlsBenchPlayer* p : {&one, &two}) {
        // Reverse of the set-up order: the wheel was initialised with the controller, so it is
        // cleaned up first.
        p->wheel->CleanUp();
        p->controller->CleanUp();
    }
    // Drops the pointer to `seats` before that local goes out of scope.
    IRaceParticipants::SetCurrent(nullptr);
    Engine::Application::Reset();
}
BENCHMARK(BM_RaceControlsTwoPlayersSteering);

}  // namespace
