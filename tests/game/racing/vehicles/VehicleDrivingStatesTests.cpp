// The car's states on the road: attaching by the decision tree (wrong way,
// autopilot, landing, the trick boost), the return to the start piece, the
// race's tap sampling across the normal-racing family, a piece replaced
// under a racing car, the timed stop, the wrong-way crash, the autopilot's
// speed and the warp into the vortex.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/driving/VehicleAutopilotState.h"
#include "game/driving/VehicleCarTypes.h"
#include "game/driving/VehicleCountdownState.h"
#include "game/driving/VehicleRaceStartBoostState.h"
#include "game/driving/VehicleRespawnState.h"
#include "game/driving/VehicleRoad.h"
#include "game/driving/VehicleTrackFollowing.h"
#include "game/driving/VehicleWarpToVortexState.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/framework/events/VehicleCrashEvents.h"
#include "game/framework/events/VehicleWrongWayGameEvent.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/framework/vehicles/VehicleStatConstants.h"
#include "game/grid/GridObjectManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/IGridTextureHandler.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleCrashState.h"
#include "game/vehicles/VehicleDragState.h"
#include "game/vehicles/VehicleNormalRacingState.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleStopState.h"
#include "game/vehicles/VehicleTimerStopState.h"
#include "game/vehicles/VehicleWrongWayState.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Id = eVehicleStateID;
using Ids = std::vector<std::string>;
using Tamsel::Pausing::PauseManager;

constexpr float kStatesFrame = 1.0f / 60.0f;

/// A flight handler that says whether its flight performed a jump trick.
class TrickFlight final : public BaseVehicleSimulationHandler {
public:
    bool PerformedJumpTrick() const override { return trick; }
    bool trick = false;
};

struct StateCar {
    GridObject* gridObject = nullptr;
    VehicleComponent* car = nullptr;
    TRVehicleBase* follower = nullptr;
    VehicleContext* context = nullptr;
};

class VehicleDrivingStatesTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        RegisterVehicleCarTypes();
        RacingServices::Set<IVehicleTrackFollowing>(std::make_shared<VehicleTrackFollowing>());
        RacingServices::Set<IVehicleRoad>(std::make_shared<VehicleRoad>());
        constants = Engine::Content::LoadAsset<VehicleStatConstants>("CarProgression/DataAssets/VehicleStatConstants");
        ASSERT_NE(constants, nullptr);
        wrapper = InstallSceneWrapper();
        Utilities::GameEventDispatcher::AddEventHandler<VehicleContextChangeStateEvent>(
            {this, &VehicleDrivingStatesTest::OnChanged});
        MakeGrid(3, 8);
        gridObjects = MakeObjectManager();
        for (auto [item, row] : {std::pair{"RaceStartX1_5", 0}, {"1x1_Straight", 1}, {"1x2_Straight", 2}}) {
            road.push_back(Place(item, 1, row));
            gridObjects->RegisterGridObject(road.back()->OwnerGridObject());
        }
        SetValidRacePath(road);
    }
    void TearDown() override {
        for (const StateCar& c : cars) c.gridObject->CleanUp();
        Utilities::GameEventDispatcher::RemoveEventHandler<VehicleContextChangeStateEvent>(
            {this, &VehicleDrivingStatesTest::OnChanged});
        RacingServices::Set<GridObjectManager>(nullptr);
        RacingServices::Remove<IVehicleRoad>();
        RacingServices::Remove<IVehicleTrackFollowing>();
        RacingServices::Remove<GameSceneContextWrapperService>();
        RoadPieceTest::TearDown();
    }
    void OnChanged(VehicleContextChangeStateEvent& e) { events.push_back(e.m_NewStateID); }

    /// The scene runs a race from now on.
    RacingModeContext* StartRace() { return MakeSceneContext<RacingModeContext>(*wrapper, "Race"); }

    /// A car carrying the driving states (and plain ones for the rest), initialised as the car register does it.
    StateCar MakeCar() {
        const AssembledTestCar assembled = AssembleTestCar(constants);
        StateCar made;
        made.gridObject = assembled.gridObject;
        made.car = assembled.car;
        made.follower = assembled.follower;
        auto context = std::make_shared<VehicleContext>();
        context->AddVehicleState(std::make_unique<VehicleNormalRacingState>());
        context->AddVehicleState(std::make_unique<VehicleNormalRacingState>(Id::SPEED_BOOST));
        context->AddVehicleState(std::make_unique<VehicleWrongWayState>());
        context->AddVehicleState(std::make_unique<VehicleStopState>());
        context->AddVehicleState(std::make_unique<VehicleTimerStopState>());
        context->AddVehicleState(std::make_unique<VehicleDragState>());
        context->AddVehicleState(std::make_unique<VehicleCountdownState>());
        auto launch = std::make_unique<VehicleRaceStartBoostState>();
        launch->m_BoostModifier = Engine::DataAsset::CreateInstance<StatsModifiers>();
        launch->m_BoostModifier->m_BoostTopSpeedDuration = 0.5f;
        launch->m_BoostModifier->m_MaxVelocityMultiplier = 1.5f;
        context->AddVehicleState(std::move(launch));
        context->AddVehicleState(std::make_unique<VehicleCrashState>());
        context->AddVehicleState(std::make_unique<VehicleRespawnState>());
        context->AddVehicleState(std::make_unique<VehicleAutopilotState>());
        context->AddVehicleState(std::make_unique<VehicleWarpToVortexState>());
        for (Id plain : {Id::PHYSICS_SIMULATION, Id::TRICK_BOOST, Id::INTRO, Id::AIRBORN})
            context->AddVehicleState(std::make_unique<VehicleState>(plain));
        made.car->SetVehicleContext(context);
        made.context = context.get();
        made.car->Initialize(made.gridObject);
        made.gridObject->AddGridObjectComponent(made.car, false, false);
        cars.push_back(made);
        return made;
    }
    /// Attaches the car at the middle of the piece's first lane, facing the race's way or against it.
    static void AttachAt(const StateCar& c, TrackPieceComponent* piece, bool againstRace = false,
                         bool changeState = true, bool isRespawn = false) {
        TrackPath* lane = LaneA(piece);
        const Vector3 at = lane->GetPointOnPath(0.5f);
        const Vector3 forward = (lane->GetPointOnPath(0.51f) - lane->GetPointOnPath(0.49f)).normalized();
        c.follower->transform()->setPosition(at);
        c.follower->transform()->setForward(againstRace ? -forward : forward);
        c.context->AttachToTrack(lane, at, true, changeState, isRespawn, true);
    }
    /// Unscaled frames of the car's second pass only (the crash's clock).
    static void StandardFrames(const StateCar& c, int frames) {
        for (int i = 0; i < frames; ++i) c.context->UpdateWithStandardDeltatime(kStatesFrame);
    }
    /// Frames of the car's two passes.
    static void Drive(const StateCar& c, int frames) {
        for (int i = 0; i < frames; ++i) {
            c.car->UpdateComponent(kStatesFrame);
            Frame(kStatesFrame);
        }
    }

    std::shared_ptr<VehicleStatConstants> constants;
    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    GridObjectManager* gridObjects = nullptr;
    std::vector<TrackPieceComponent*> road;
    std::vector<StateCar> cars;
    Ids events;
};

TEST_F(VehicleDrivingStatesTest, AttachingChoosesTheStateByTheDecisionTree) {
    StateCar c = MakeCar();
    int landings = 0;
    auto hear = [&](Audio::RacingAudioEvents& e) {
        if (e.EventType() == Audio::RacingAudioEvents::eEventType::CAR_LANDING) ++landings;
    };
    Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>({&landings, hear});

    AttachAt(c, road[1], false, false);
    EXPECT_EQ(c.car->CurrentTrackPath(), LaneA(road[1]));
    EXPECT_EQ(c.context->CurrentStateID(), std::nullopt) << "attached without a change of state";
    EXPECT_EQ(landings, 0);

    AttachAt(c, road[1]);
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING);
    EXPECT_EQ(landings, 1);

    c.context->SetState(Id::AUTOPILOT);
    AttachAt(c, road[2]);
    EXPECT_EQ(c.car->CurrentTrackPath(), LaneA(road[2])) << "attached";
    EXPECT_EQ(c.context->CurrentStateID(), Id::AUTOPILOT) << "autopilot keeps control";
    EXPECT_EQ(landings, 1) << "and no landing sound";

    c.context->SetState(Id::CRASH);
    AttachAt(c, road[1], true);
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING) << "outside a race the direction does not matter";
    StartRace();
    AttachAt(c, road[1], true);
    EXPECT_EQ(c.context->CurrentStateID(), Id::WRONG_WAY);
    EXPECT_EQ(landings, 2) << "no landing sound for the wrong way";
    Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>({&landings, hear});
}

TEST_F(VehicleDrivingStatesTest, AJumpTrickLandsInTheTrickBoostOnlyWithoutABoostEffectAndNeverOnARespawn) {
    StateCar c = MakeCar();
    auto* flight = c.car->gameObject()->AddComponent<TrickFlight>();
    flight->trick = true;
    VehicleSimulationController& simulation = c.car->GetVehicleSimulationController();
    simulation.SetHandlers(
        simulation.TrackBasedSimulationHandler(), flight,
        dynamic_cast<CrashVehicleSimulationHandler*>(simulation.GetSimulationHandler(eSimulationMode::CRASH)));
    c.car->GetVehicleStatsHandler().TrickState().m_TriggerTrickBoost = true;
    auto* boost = c.car->gameObject()->AddComponent<SpeedBoostController>();
    c.car->SetBoostController(boost);
    c.context->Initialize(c.car);

    AttachAt(c, road[1]);
    EXPECT_EQ(c.context->CurrentStateID(), Id::TRICK_BOOST);
    c.context->SetState(Id::CRASH);
    AttachAt(c, road[1], false, true, true);
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING) << "a respawn never boosts";
    c.context->SetState(Id::CRASH);
    boost->StartBoost();
    AttachAt(c, road[1]);
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING) << "the boost effect already runs";
}

TEST_F(VehicleDrivingStatesTest, BackToTheStartKeepsTheOffsetAndHeadingAndACarOffTheLanesStays) {
    StateCar c = MakeCar();
    AttachAt(c, road[2]);
    Engine::Transform* body = c.car->transform();
    const TrackPath* source = LaneA(road[2])->GetComponent<AutoGeneratedTrackPath>()->GetOriginalTrackPath();
    const float sourceRatio = source->GetNearestPoint(body->position(), 0.01f);
    const Vector3 sourceRight = source->transform()->TransformDirection(source->GetRight(sourceRatio));
    const Vector3 sourceForward = source->transform()->TransformDirection(source->GetLocalForward(sourceRatio));
    body->setPosition(body->position() + sourceRight * 0.75f);
    body->setRotation(Engine::Quaternion::AngleAxis(20.0f, Vector3::up) * body->rotation());
    const float offset = Vector3::Dot(sourceRight, body->position() - source->GetPointOnPath(sourceRatio));
    const float heading = Vector3::SignedAngle(sourceForward, body->forward(), Vector3::up);

    c.context->PlaceVehicleAtStart();
    auto* start = dynamic_cast<RaceStartTrackPieceComponent*>(road[0]);
    ASSERT_NE(start, nullptr);
    TrackPath* destination = start->OriginalTrackPath();
    const float ratio = destination->GetNearestPoint(body->position(), 0.01f);
    const Vector3 right = destination->transform()->TransformDirection(destination->GetRight(ratio));
    const Vector3 forward = destination->transform()->TransformDirection(destination->GetLocalForward(ratio));
    EXPECT_NEAR(Vector3::Dot(right, body->position() - destination->GetPointOnPath(ratio)), offset, 0.05f);
    EXPECT_NEAR(Vector3::SignedAngle(forward, body->forward(), Vector3::up), heading, 1.0f);
    EXPECT_TRUE(road[0]->IsVehicleOnTracks(c.follower)) << "warped onto the start piece";

    // A path that is no piece's lane (the start piece's authored path) gives no place to carry over.
    c.follower->InitPosition(destination, destination->GetPointOnPath(0.5f));
    const Vector3 before = body->position();
    c.context->PlaceVehicleAtStart();
    ExpectNear(body->position(), before);
    EXPECT_EQ(c.follower->CurrentTrackPath(), destination);
}

TEST_F(VehicleDrivingStatesTest, TapSamplingRunsThroughTheNormalRacingFamilyAndPausesOutsideIt) {
    RacingModeContext* race = StartRace();
    StateCar c = MakeCar();
    AttachAt(c, road[1]);
    EXPECT_TRUE(race->IsSamplingTaps());
    c.context->SetState(Id::SPEED_BOOST);
    EXPECT_TRUE(race->IsSamplingTaps()) << "replaced inside the family: paused, then resumed";
    c.context->CurrentVehicleState()->ModifierTimeout().Start(0.1f);
    Drive(c, 10);
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING) << "the boost ran out";
    EXPECT_TRUE(race->IsSamplingTaps()) << "the ended boost paused before the follower resumed";
    c.context->SetState(Id::STOP);
    EXPECT_FALSE(race->IsSamplingTaps());
}

TEST_F(VehicleDrivingStatesTest, ReplacingThePieceUnderARacingCarDropsItIntoThePhysicsSimulation) {
    StateCar c = MakeCar();
    AttachAt(c, road[1]);
    GridObjectReplacedGameEvent::Dispatch(road[2]->OwnerGridObject(), nullptr);
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING) << "another piece changes nothing";
    GridObjectReplacedGameEvent::Dispatch(road[1]->OwnerGridObject(), nullptr);
    EXPECT_EQ(c.context->CurrentStateID(), Id::PHYSICS_SIMULATION);
    EXPECT_EQ(c.car->CurrentTrackPath(), nullptr) << "detached";
    c.context->SetState(Id::NORMAL_RACING);
    GridObjectReplacedGameEvent::Dispatch(road[1]->OwnerGridObject(), nullptr);
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING) << "off the road: nothing to fall from";
}

TEST_F(VehicleDrivingStatesTest, ATimedStopHoldsTheCarRestartsOnAHitAndReturnsToItsFollower) {
    StateCar c = MakeCar();
    auto* stop = dynamic_cast<VehicleTimerStopState*>(c.context->GetVehicleState(Id::STOP_WITH_TIMER));
    ASSERT_NE(stop, nullptr);
    stop->m_WaitDuration = 0.5f;
    stop->m_NextStateIdBuilderMode = "DRAG";
    AttachAt(c, road[1]);
    c.context->SetState(Id::STOP_WITH_TIMER);
    EXPECT_TRUE(c.follower->MovementLocked());
    Drive(c, 24);  // 0.4 s
    c.context->ExtendState();
    Drive(c, 24);
    EXPECT_EQ(c.context->CurrentStateID(), Id::STOP_WITH_TIMER) << "the hit restarted the full wait";
    Drive(c, 8);
    EXPECT_EQ(c.context->CurrentStateID(), Id::DRAG) << "the builder's follower";
    EXPECT_FALSE(c.follower->MovementLocked());
    c.context->ExtendState();
    EXPECT_EQ(c.context->CurrentStateID(), Id::DRAG) << "nothing to extend once it ran out";

    c.context->SetState(Id::AUTOPILOT);
    c.context->SetState(Id::STOP_WITH_TIMER);
    Drive(c, 40);
    EXPECT_EQ(c.context->CurrentStateID(), Id::AUTOPILOT) << "back to the autopilot it interrupted";
}

TEST_F(VehicleDrivingStatesTest, AWrongWayCarIgnoresTapsAndCrashesAfterTwoSecondsOfRaceTime) {
    StartRace();
    StateCar c = MakeCar();
    int warnings = 0;
    auto warn = [&](VehicleWrongWayGameEvent& e) {
        if (e.PlayerID() == GameEnums::ePlayerID::PLAYER_ONE) ++warnings;
    };
    Utilities::GameEventDispatcher::AddEventHandler<VehicleWrongWayGameEvent>({&warnings, warn});
    AttachAt(c, road[1], true);
    ASSERT_EQ(c.context->CurrentStateID(), Id::WRONG_WAY);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(c.car->GetVehicleSimulationData().m_EngineAcceleration, 0.0f);
    c.context->TryAccelerate();
    Drive(c, 60);
    PauseManager::Instance().Pause();
    Drive(c, 120);
    PauseManager::Instance().Resume();
    EXPECT_EQ(c.context->CurrentStateID(), Id::WRONG_WAY) << "the pause holds the timer";
    Drive(c, 55);
    EXPECT_EQ(c.context->CurrentStateID(), Id::WRONG_WAY);
    Drive(c, 10);
    EXPECT_EQ(c.context->CurrentStateID(), Id::CRASH);
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleWrongWayGameEvent>({&warnings, warn});
}

TEST(VehicleRespawnPieceTest, TheNextAllowedPieceAheadElseTheNearestBehindElseTheLastLookedAt) {
    // Pieces made by hand: the search reads only their flags.
    std::vector<Engine::GameObject*> nodes;
    std::vector<TrackPieceComponent*> path;
    for (int i = 0; i < 5; ++i) {
        nodes.push_back(Engine::GameObject::Create("Piece"));
        path.push_back(nodes.back()->AddComponent<TrackPieceComponent>());
    }
    EXPECT_EQ(VehicleRespawnState::FindRespawnPiece(path, path[1]), path[2]);
    EXPECT_EQ(VehicleRespawnState::FindRespawnPiece(path, path[4]), path[4]) << "the end of the list: no wrap";
    path[2]->SetDoNotAttachVehicle(true);
    path[3]->SetDoNotRespawn(true);
    EXPECT_EQ(VehicleRespawnState::FindRespawnPiece(path, path[1]), path[4]) << "flagged pieces skipped";
    path[4]->SetDoNotRespawn(true);
    EXPECT_EQ(VehicleRespawnState::FindRespawnPiece(path, path[2]), path[1]) << "all ahead forbid it: behind";
    for (TrackPieceComponent* piece : path) piece->SetDoNotRespawn(true);
    EXPECT_EQ(VehicleRespawnState::FindRespawnPiece(path, path[1]), path[4]) << "none allows it: the last looked at";
    EXPECT_EQ(VehicleRespawnState::FindRespawnPiece(path, nullptr), nullptr);
    for (Engine::GameObject* node : nodes) Engine::Object::DestroyImmediate(node);
}

TEST_F(VehicleDrivingStatesTest, ARaceCrashRespawnsAfterItsUnscaledTimeOnTheNextPieceFacingTheRaceWay) {
    StartRace();
    StateCar c = MakeCar();
    c.car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
    c.car->GetVehicleLapDetector().m_RaceProgress->StartLane = static_cast<int>(eLaneType::LEFT);
    int respawns = 0;
    auto heard = [&](VehicleRespawnEvent&) { ++respawns; };
    Utilities::GameEventDispatcher::AddEventHandler<VehicleRespawnEvent>({&respawns, heard});
    AttachAt(c, road[1], true);
    ASSERT_EQ(c.context->CurrentStateID(), Id::WRONG_WAY);
    c.car->GetVehicleSimulationData().m_LastAttachedValidTrackPieceComponent = road[1];
    c.context->SetState(Id::CRASH);
    EXPECT_EQ(c.car->GetVehicleSimulationController().CurrentSimulationMode(), eSimulationMode::CRASH);
    StandardFrames(c, 80);
    EXPECT_EQ(c.context->CurrentStateID(), Id::CRASH);
    StandardFrames(c, 5);  // 1.42 s
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING) << "respawned the right way round";
    EXPECT_EQ(respawns, 1);
    TrackPath* lane = road[2]->GetTrackPathByLaneType(eLaneType::LEFT);
    EXPECT_EQ(c.car->CurrentTrackPath(), lane) << "on the next piece of the race path";
    EXPECT_TRUE(c.follower->IsTowardEndOfTrackPath());
    EXPECT_NEAR(c.follower->CurrentTrackPathRatio(), 0.25f / lane->Length(), 0.01f);
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleRespawnEvent>({&respawns, heard});
}

TEST_F(VehicleDrivingStatesTest, ABuilderCrashWaitsLongerStopsInThePauseAndWithoutAStartPieceRemovesTheCar) {
    StateCar c = MakeCar();
    AttachAt(c, road[1]);
    c.context->SetState(Id::CRASH);
    StandardFrames(c, 120);
    PauseManager::Instance().Pause();
    StandardFrames(c, 120);
    PauseManager::Instance().Resume();
    EXPECT_EQ(c.context->CurrentStateID(), Id::CRASH) << "2.2 s in the builder, the pause not counted";
    gridObjects->UnregisterGridObject(road[0]->OwnerGridObject());
    StandardFrames(c, 13);
    EXPECT_EQ(c.context->CurrentStateID(), Id::RESPAWN);
    EXPECT_TRUE(gridObjects->IsQueuedForDestruction(c.gridObject)) << "no start piece to go back to";
}

TEST_F(VehicleDrivingStatesTest, ABuilderRespawnSeatsTheCarOnTheStartLineOnTheGridAndKeepsTheStartPiece) {
    StateCar c = MakeCar();
    AttachAt(c, road[2]);
    GridObject* startPiece = road[0]->OwnerGridObject();
    c.gridObject->SetPlacementStyle(GridObject::ePlacementStyle::FREE_FORM);  // as the shipped cars are
    c.context->SetState(Id::CRASH);
    events.clear();
    StandardFrames(c, 133);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "RESPAWN");
    EXPECT_EQ(c.context->CurrentStateID(), Id::STOP) << "the start-line sequence holds the car for its launch";
    EXPECT_EQ(std::count(events.begin(), events.end(), "CRASH"), 0) << "placed once, never crashed again";
    EXPECT_FALSE(gridObjects->IsQueuedForDestruction(c.gridObject));
    EXPECT_EQ(c.gridObject->AssociatedTiles().size(), 1u) << "the car is back on the grid";
    EXPECT_EQ(gridObjects->GetStartPiece(), startPiece) << "the start piece is not replaced";
    EXPECT_TRUE(startPiece->IsAttachedToGrid());
}

/// The grid texture's side of the scene effects: which paths cars joined and which cars left the track.
class TrailRecorder final : public Engine::Behaviour, public IGridTextureHandler {
public:
    void Initialize() override {}
    void OnGameStart() override {}
    void UpdateTrackConnection() override {}
    void UpdateShaderKeywords(bool) override {}
    void CleanUp() override {}
    void OnVehicleAttachedtoPath(VehicleComponent*, const TrackPath* path) override { log.push_back(path); }
    void OnVehicleRemovedFromTrack(VehicleComponent*) override { log.push_back(nullptr); }
    std::vector<const TrackPath*> log;
};

TEST_F(VehicleDrivingStatesTest, TheSceneEffectsHearEachAttachTheDeadEndAndTheCarTakenOffTheTrack) {
    auto* effects = Engine::GameObject::Create("Effects")->AddComponent<VFXHandler>();
    auto* trail = effects->gameObject()->AddComponent<TrailRecorder>();
    effects->SetGridTextureHandler(trail);
    RacingServices::Set(effects);
    StateCar c = MakeCar();
    AttachAt(c, road[1]);
    AttachAt(c, road[2]);
    ASSERT_EQ(trail->log.size(), 2u);
    EXPECT_EQ(trail->log[0], LaneA(road[1]));
    EXPECT_EQ(trail->log[1], LaneA(road[2]));
    c.car->OnCurrentTrackReachedDeadEnd();
    ASSERT_EQ(trail->log.size(), 3u);
    EXPECT_EQ(trail->log[2], nullptr) << "off the end of the road";
    EXPECT_EQ(c.context->CurrentStateID(), Id::AIRBORN);
    c.car->TryDetachFromCurrentTrack();
    EXPECT_EQ(trail->log.size(), 4u);
    RacingServices::Set<VFXHandler>(nullptr);
}

TEST_F(VehicleDrivingStatesTest, ARaceRunsFromTheIntroThroughTheLaunchToACrashAndARespawnAhead) {
    StartRace();
    StateCar c = MakeCar();
    c.car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
    c.car->GetVehicleLapDetector().m_RaceProgress->StartLane = static_cast<int>(eLaneType::LEFT);
    AttachAt(c, road[1], false, false);
    events.clear();
    c.context->SetState(Id::INTRO);
    c.context->SetState(Id::COUNTDOWN);
    for (int i = 0; i < 5; ++i) c.context->TryAccelerate();
    const auto* countdown = dynamic_cast<VehicleCountdownState*>(c.context->GetVehicleState(Id::COUNTDOWN));
    ASSERT_NE(countdown, nullptr);
    ASSERT_GT(countdown->LaunchBoostRatio(), 0.0f);
    // The race's start: racing, then the launch boost for a lever above 0.
    c.context->SetState(Id::NORMAL_RACING);
    c.context->SetState(Id::RACE_START_BOOST);
    Drive(c, 45);
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING) << "the launch boost ran out";
    EXPECT_EQ(events, (Ids{"INTRO", "COUNTDOWN", "NORMAL_RACING", "RACE_START_BOOST", "NORMAL_RACING"}));

    c.car->GetVehicleSimulationData().m_LastAttachedValidTrackPieceComponent = road[1];
    c.context->SetState(Id::CRASH);
    StandardFrames(c, 85);
    EXPECT_EQ(c.context->CurrentStateID(), Id::NORMAL_RACING);
    EXPECT_EQ(c.car->CurrentTrackPath(), road[2]->GetTrackPathByLaneType(eLaneType::LEFT))
        << "respawned on the next piece of the race path";
}

}  // namespace

namespace {

TEST_F(VehicleDrivingStatesTest, TheAutopilotHoldsThePlainTrackSpeedOrFollowsItsVelocityMarkers) {
    StateCar c = MakeCar();
    AttachAt(c, road[1]);
    c.context->SetState(Id::AUTOPILOT);
    ASSERT_EQ(c.context->CurrentStateID(), Id::AUTOPILOT);
    VehicleSimulationData& data = c.car->GetVehicleSimulationController().GetVehicleSimulationData();
    const float plain =
        JumpTrackPieceData::SPEED_REQUIREMENT_TO_SPEED_MAP().at(JumpTrackPieceData::eRequiredSpeed::NORMAL_TRACKS);
    data.m_CurrentVelocity = 0.0f;
    data.m_EngineAcceleration = 0.0f;
    c.context->UpdateContext(kStatesFrame);
    EXPECT_FLOAT_EQ(data.m_EngineAcceleration, plain) << "below the plain track's speed: up by the limit";
    EXPECT_FLOAT_EQ(data.m_MaxVelocity, plain);
    data.m_CurrentVelocity = plain;
    c.context->UpdateContext(kStatesFrame);
    EXPECT_FLOAT_EQ(data.m_EngineAcceleration, 0.0f) << "at the speed: the engine lets go";

    auto* autopilot = dynamic_cast<VehicleAutopilotState*>(c.context->GetVehicleState(Id::AUTOPILOT));
    ASSERT_NE(autopilot, nullptr);
    Vehicles::Track::TrackVelocityMarker marker;
    marker.TrackRatio = 0.0f;
    marker.TargetVelocity = 3.0f;
    autopilot->m_TrackMarkers.m_TrackVelocities = {marker};
    autopilot->m_TrackMarkers.m_IsAbsoluteVelocity = true;
    c.context->SetState(Id::NORMAL_RACING);
    c.context->SetState(Id::AUTOPILOT);
    ASSERT_NE(autopilot->ActiveTrackMarkers(), nullptr) << "taken at the start";
    const float step = c.car->GetVehicleStatsHandler().GetMaxAcceleration();
    data.m_CurrentVelocity = 1.0f;
    data.m_EngineAcceleration = 0.0f;
    c.context->UpdateContext(kStatesFrame);
    EXPECT_FLOAT_EQ(data.m_EngineAcceleration, step) << "below the marker's target";
    data.m_CurrentVelocity = 5.0f;
    c.context->UpdateContext(kStatesFrame);
    EXPECT_FLOAT_EQ(data.m_EngineAcceleration, 0.0f) << "above it: down by the maximum acceleration";
    c.context->SetState(Id::NORMAL_RACING);
    EXPECT_EQ(autopilot->ActiveTrackMarkers(), nullptr) << "dropped on leaving";
}

TEST_F(VehicleDrivingStatesTest, TheWarpStopsTheCarSoundsThePortalAndPicksTheScreensJingle) {
    StartRace();
    StateCar c = MakeCar();
    AttachAt(c, road[1]);
    int portals = 0;
    auto hear = [&](Audio::RacingAudioEvents& e) {
        if (e.EventType() == Audio::RacingAudioEvents::eEventType::EOR_PORTAL) ++portals;
    };
    Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>({&portals, hear});
    c.context->SetState(Id::WARP_TO_VORTEX);
    EXPECT_EQ(c.context->CurrentStateID(), Id::WARP_TO_VORTEX);
    EXPECT_TRUE(c.follower->MovementLocked());
    EXPECT_EQ(c.car->GetVehicleSimulationController().CurrentSimulationMode(), eSimulationMode::NONE);
    EXPECT_EQ(portals, 1);
    Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>({&portals, hear});
    c.context->SetState(Id::NORMAL_RACING);
    EXPECT_FALSE(c.follower->MovementLocked()) << "replaced: the car moves again";

    using Views = GameConstants::FlowManagerConstants::Views;
    using W = VehicleWarpToVortexState;
    EXPECT_EQ(W::JingleFor("", false), W::RACE_JINGLE) << "no screen";
    EXPECT_EQ(W::JingleFor(Views::PUZZLE_RACE_SCENE, false), W::PUZZLE_RACE_JINGLE);
    EXPECT_EQ(W::JingleFor(Views::RACE_CHALLENGE_SCENE, true), W::RACE_CHALLENGE_JINGLE) << "won";
    EXPECT_TRUE(W::JingleFor(Views::RACE_CHALLENGE_SCENE, false).empty()) << "lost: none";
    EXPECT_EQ(W::JingleFor("GAME_SCENE", false), W::RACE_JINGLE);
}

}  // namespace
