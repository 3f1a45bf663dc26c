// A race scene for the racing tests: the scene's car register with cars made
// in the test, the stage as the states see it, the race's lap rules, an AI
// manager with race distances set by the test, the participants' seats, and a
// race context with its HUD and every race state. Frames advance the engine
// (the HUD's countdowns) and, unless the stage is paused, the race.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RacingModeContextChangeStateEvent.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/racing/AIManager.h"
#include "game/racing/PlayerEvaluationHandler.h"
#include "game/racing/RaceChallengeContext.h"
#include "game/racing/RaceResults.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/racing/RaceHUDTestScene.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/RecordingModeStage.h"
#include "tests/support/TelemetryTrackers.h"

namespace RaceTesting {

using namespace Tamsel::Racing;
using ePlayerID = GameEnums::ePlayerID;

/// The seats as the test fills them, and the results the race gives them.
class TestParticipants final : public IRaceParticipants {
public:
    struct Seat {
        bool human = false;
        std::shared_ptr<RaceResults> result;
    };
    const Players::PlayerData* FindPlayerData(ePlayerID) const override { return nullptr; }
    bool HasPlayer(ePlayerID id) const override { return seats.count(id) != 0; }
    bool HasVehicleDefinition(ePlayerID id) const override { return HasPlayer(id); }
    bool IsHumanPlayer(ePlayerID id) const override { return HasPlayer(id) && seats.at(id).human; }
    bool IsMultiplayer() const override {
        return IsHumanPlayer(ePlayerID::PLAYER_ONE) && IsHumanPlayer(ePlayerID::PLAYER_TWO);
    }
    void ClearRaceResults() override {
        ++clears;
        for (auto& [id, seat] : seats) seat.result.reset();
    }
    void SetRaceResult(ePlayerID id, std::shared_ptr<RaceResults> results) override {
        if (HasPlayer(id)) seats[id].result = std::move(results);
    }
    int PlayerPosition(ePlayerID id) override {
        const auto found = positions.find(id);
        return found != positions.end() ? found->second : 0;
    }
    std::map<ePlayerID, Seat> seats;
    std::map<ePlayerID, int> positions;  // the places the test gives
    int clears = 0;
};

class TestLapRules final : public IRaceLapRules {
public:
    bool IsTrackLooping() const override { return looping; }
    bool IsVehicleAtLastLap(const RaceProgress* progress) const override {
        return progress != nullptr && laps - progress->LapsCompleted == 1;
    }
    int RaceMaxLaps() const override { return laps; }
    bool looping = true;
    int laps = 2;
};

/// Race distances from the human as the test sets them (0 for others).
class TestAIManager final : public AIManager {
public:
    float GetRaceDistanceFromHumanPlayer(const VehicleComponent* vehicle) const override {
        const auto found = distances.find(vehicle);
        return found != distances.end() ? found->second : 0.0f;
    }
    void StartRace() override {
        ++raceStarts;
        AIManager::StartRace();
    }
    void ResetRace() override {
        ++raceResets;
        AIManager::ResetRace();
    }
    void OnRaceCompleted(float winnerMargin) override {
        ++racesCompleted;
        AIManager::OnRaceCompleted(winnerMargin);
    }
    int RaceStarts() const { return raceStarts; }
    int RaceResets() const { return raceResets; }
    int RacesCompleted() const { return racesCompleted; }
    std::map<const VehicleComponent*, float> distances;
    int raceStarts = 0;
    int raceResets = 0;
    int racesCompleted = 0;
};

class RaceTest : public EngineTesting::EngineTest {
protected:
    static constexpr float kFrame = 0.1f;
    static constexpr std::string_view kStageId = "TamselQEV_TempStageId";

    void SetUp() override {
        EngineTest::SetUp();
        telemetry.emplace();
        RegisterRacingTypes();
        vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set(vehicles);
        // The stage's saved-track record is the temporary one, which the test's records can make.
        stage = std::make_shared<ModeStageTesting::RecordingModeStage>(std::string(kStageId), true);
        stage->records->CreateTempStageData("MyTrack", 2);
        RacingServices::Set<IModeStage>(stage);
        laps = std::make_shared<TestLapRules>();
        RacingServices::Set<IRaceLapRules>(laps);
        ai = std::make_shared<TestAIManager>();
        RacingServices::Set<AIManager>(ai);
        IRaceParticipants::SetCurrent(&players);
        Utilities::GameEventDispatcher::AddEventHandler<RacingModeContextChangeStateEvent>({this, &RaceTest::OnState});
    }
    void TearDown() override {
        Utilities::GameEventDispatcher::RemoveEventHandler<RacingModeContextChangeStateEvent>(
            {this, &RaceTest::OnState});
        IRaceParticipants::SetCurrent(nullptr);
        telemetry.reset();
        EngineTest::TearDown();
    }

    /// A car in the seat, in the race's register and on the participants' seats.
    VehicleComponent* Car(ePlayerID seat, bool human) {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        car->SetPlayerID(seat);
        car->SetIsHuman(human);
        car->SetPlayer(seat, human);
        car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
        vehicles->RegisterVehicle(car->OwnerGridObject(), car, human);
        players.seats[seat].human = human;
        return car;
    }
    /// One human against five computer cars.
    VehicleComponent* SixCars() {
        VehicleComponent* human = Car(ePlayerID::PLAYER_ONE, true);
        for (ePlayerID seat : {ePlayerID::PLAYER_TWO, ePlayerID::PLAYER_THREE, ePlayerID::PLAYER_FOUR,
                               ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX})
            Car(seat, false);
        return human;
    }

    /// The race context with its HUD and every state (the race-challenge variants for a
    /// RaceChallengeContext), initialised but not started.
    template <typename Context = RacingModeContext>
    Context* MakeRace() {
        constexpr bool challenge = std::is_same_v<Context, RaceChallengeContext>;
        Engine::GameObject* node = Engine::GameObject::Create("RacingMode");
        hud = HUDTesting::MakeHUD(node);
        ui = hud.ui;
        auto* context = node->AddComponent<Context>();
        context->SetRaceModeUI(ui);
        context->SetStartMachineOnInitialize(false);
        if constexpr (challenge) {
            context->AddState(node->AddComponent<RaceChallengeRacingModeInitializeState>());
        } else {
            context->AddState(node->AddComponent<RacingModeInitializeState>());
        }
        context->AddState(node->AddComponent<RacingModeIntroState>());
        context->AddState(node->AddComponent<RacingModePostIntroState>());
        context->AddState(node->AddComponent<RacingModeCountdownState>());
        if constexpr (challenge) {
            context->AddState(node->AddComponent<RaceChallengeRacingModeStartState>());
        } else {
            context->AddState(node->AddComponent<RacingModeStartState>());
        }
        context->AddState(node->AddComponent<RacingModePlayState>());
        if constexpr (challenge) {
            context->AddState(node->AddComponent<RaceChallengeRacingModePauseState>());
        } else {
            context->AddState(node->AddComponent<RacingModePauseState>());
        }
        context->AddState(node->AddComponent<RacingModeVortexEndState>());
        context->AddState(node->AddComponent<RacingModePayoffState>());
        if constexpr (challenge) {
            context->AddState(node->AddComponent<RaceChallengeRacingModeEndState>());
        } else {
            context->AddState(node->AddComponent<FreePlayRacingModeEndState>());
        }
        context->AddState(node->AddComponent<RacingModeRestartState>());
        // The scene's context, as the race scene's wrapper service hands it out.
        auto* wrapper = node->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(context);
        RacingServices::Set(wrapper);
        context->Initialize();
        race = context;
        return context;
    }
    template <typename State>
    State* StateOf() const {
        return race->GetComponent<State>();
    }

    /// Frames of kFrame seconds: the engine's (the countdowns) and, unless the stage is paused, the race's.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            Frame(kFrame);
            if (!stage->paused) {
                race->UpdateContext(kFrame);
                race->LateUpdateContext(kFrame);
            }
        }
    }
    /// Runs until the race is in that state (at most a minute of frames).
    bool RunUntil(std::string_view state) {
        for (int i = 0; i < 600 && race->RaceStateId() != state; ++i) Run(kFrame);
        return race->RaceStateId() == state;
    }
    /// A car reached the end of a lap.
    static void LapEnd(VehicleComponent* car) {
        RaceEndGameEvent raceEnd(car, car->PlayerID());
        Utilities::GameEventDispatcher::DispatchEvent(raceEnd);
    }
    static int Laps(const VehicleComponent* car) { return car->GetVehicleLapDetector().m_RaceProgress->LapsCompleted; }

    void OnState(RacingModeContextChangeStateEvent& changed) { states.push_back(changed.NewStateID()); }

    std::optional<GameTesting::TelemetryTrackers> telemetry;
    std::shared_ptr<VehicleManager> vehicles;
    std::shared_ptr<ModeStageTesting::RecordingModeStage> stage;
    std::shared_ptr<TestLapRules> laps;
    std::shared_ptr<TestAIManager> ai;
    TestParticipants players;
    HUDTesting::HUD hud;  // the race's HUD and its parts
    RaceModeUI* ui = nullptr;
    RacingModeContext* race = nullptr;
    std::vector<std::string> states;  // every state started, in order
    /// The onboarding at a step (registered by the tests that need one).
    class TestOnboarding final : public IFtuxProgress {
    public:
        int step = 99990;
        bool IsFtuxCompleted() const override { return step == 99990; }
        bool IsChallengeFTUXCompleted() const override { return step > 69; }
        int CurrentFtuxStepNumber() const override { return step; }
        void SetCurrentFtuxStepNumber(int value) override { steps.push_back(step = value); }
        bool IsPostRaceTrackSelectionSeen() const override { return postRaceTrackSelectionSeen; }
        bool SkipFtuxConfigActive() const override { return skipFtux; }
        std::vector<int> steps;  // every step set, in order
        bool postRaceTrackSelectionSeen = false;
        bool skipFtux = false;  // the configuration shortens the onboarding
    };
};

}  // namespace RaceTesting
