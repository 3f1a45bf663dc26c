/*
 * Moves cars over finish lines and checks what follows: events on the bus, state changes of car
 * and race, portals, flags and timelines. The fixture has the manager place a finish line for a
 * scripted race and collects the events it hears. A test then gives a car a step, meaning a
 * previous and a current position, and runs a frame or updates the component directly so that the
 * step is evaluated. Order matters within a lap, because the finish line counts only after the
 * vortex-trigger line was crossed. The last two tests use the base fixture for the finish lines of
 * the start piece and the puzzle piece.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/motion/Director.h"
#include "engine/motion/Ease.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/physics/Physics.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"
#include "game/driving/VehicleLapTrack.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/tracks/finish/PuzzleFinishLineComponent.h"
#include "game/tracks/finish/StartPieceFinishLineComponent.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleWarpToVortexAnimator.h"
#include "tests/game/builder/tracks/FinishLineTestScene.h"
#include "tests/support/RaceCameraTestRig.h"

namespace {

using namespace FinishLineTesting;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using eCrossingState = VehicleCrossingFinishLineGameEvent::eCrossingState;

/// A three-piece open road up column 1 with the finish line at its end (z 25, its finish
/// line at z 34.75 and its vortex-trigger line at z 16), and what the bus heard.
class FinishLineCrossingTest : public FinishLineTest {
protected:
    // The race must be scripted as valid and open before the placement call, since that call
    // decides from it whether a finish line goes onto the road. The assertion ends the set-up when
    // none was placed, and the test body is then skipped, so tests can use finish without a null
    // check.
    void SetUp() override {
        FinishLineTest::SetUp();
        road = Road(3);
        race->Script(true, false, road);
        finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(false);
        finish = FinishLine();
        ASSERT_NE(finish, nullptr);
        // The handlers only append, so a test can compare order and count of whole event
        // sequences. The lists are not cleared between laps: two counted laps leave two entries in
        // raceEnds.
        GameEventDispatcher::AddEventHandler<VehicleCrossingVortexLineGameEvent>(
            {this, [this](VehicleCrossingVortexLineGameEvent& e) { vortex.push_back(e.Vehicle); }});
        GameEventDispatcher::AddEventHandler<VehicleCrossingFinishLineGameEvent>(
            {this, [this](VehicleCrossingFinishLineGameEvent& e) { crossings.push_back(e.CrossingState); }});
        GameEventDispatcher::AddEventHandler<RaceEndGameEvent>(
            {this, [this](RaceEndGameEvent& e) { raceEnds.push_back(e.Vehicle); }});
    }

    // The step from z 15.5 to 16.5 straddles the vortex-trigger line at z 16, in driving
    // direction.
    static void CrossVortex(VehicleComponent* car) { Step(car, {10, 0, 15.5f}, {10, 0, 16.5f}); }
    // The step from z 34.5 to 35.0 straddles the finish line at z 34.75.
    static void CrossFinish(VehicleComponent* car) { Step(car, {10, 0, 34.5f}, {10, 0, 35.0f}); }
    // From z 20 to 20.5 the car lies between the lines at 16 and 34.75 and crosses neither. Giving
    // a car this step replaces its last one, so that a frame meant for another car does not see an
    // old crossing again.
    static void Idle(VehicleComponent* car) { Step(car, {10, 0, 20}, {10, 0, 20.5f}); }
    static bool OnAutopilot(const VehicleComponent* car) {
        return car->GetVehicleContext()->CurrentStateID() == eVehicleStateID::TRACK_SPECIFIC_AUTOPILOT;
    }

    std::vector<TrackPieceComponent*> road;
    RaceFinishLineComponent* finish = nullptr;
    std::vector<VehicleComponent*> vortex;
    // One counted crossing adds two entries, BEFORE_CROSSING and then AFTER_CROSSING.
    std::vector<eCrossingState> crossings;
    std::vector<VehicleComponent*> raceEnds;
};

TEST_F(FinishLineCrossingTest, EachLapOfAnOpenRoadCrossesTheVortexLineThenTheFinishLine) {
    RacingModeContext* racing = StartRace();
    VehicleComponent* car = MakeCar(true, 0);
    // Cars are made before this call in the tests of this fixture that start a race. Keep that
    // order in new ones.
    finish->OnRaceModeInitialized();

    // The first crossing of the finish line comes without the vortex line before it, so it must
    // leave no trace in raceEnds. The later comparison with a single entry relies on that too.
    CrossFinish(car);
    Frame();
    EXPECT_TRUE(raceEnds.empty()) << "the finish line alone does not count";
    CrossVortex(car);
    Frame();
    EXPECT_EQ(vortex, std::vector{car});
    EXPECT_TRUE(finish->IsVehicleInBetweenVortexAndFinishLines(car));
    CrossFinish(car);
    Frame();
    EXPECT_EQ(crossings, (std::vector{eCrossingState::BEFORE_CROSSING, eCrossingState::AFTER_CROSSING}));
    EXPECT_EQ(raceEnds, std::vector{car});
    // Crossing the vortex line set this state and the finish line has to clear it, so that the
    // next lap starts afresh.
    EXPECT_FALSE(finish->IsVehicleInBetweenVortexAndFinishLines(car));
    EXPECT_FALSE(OnAutopilot(car)) << "not on its last lap";
    EXPECT_EQ(racing->RaceStateId(), RacingModeContext::PLAY_STATE);

    // The next lap counts again.
    CrossVortex(car);
    Frame();
    CrossFinish(car);
    Frame();
    EXPECT_EQ(raceEnds.size(), 2u);
}

TEST_F(FinishLineCrossingTest, OnTheLastLapCarsGoToTheAutopilotAndTheFirstHumanStartsTheRaceEnd) {
    RacingModeContext* racing = StartRace();
    // The second argument is the number of completed laps: with 2 a car is on its last lap, with 0
    // it is not.
    VehicleComponent* human = MakeCar(true, 2);
    VehicleComponent* computer = MakeCar(false, 2);
    // This modifier is put on the car before the race end, to show that it is dropped then and
    // cannot be added again while the car finishes.
    auto held = std::make_shared<StatsModifiers>();
    human->GetVehicleStatsHandler().AddModifier(held, false);
    finish->OnRaceModeInitialized();

    Idle(human);
    CrossVortex(computer);
    Frame();
    EXPECT_TRUE(OnAutopilot(computer));
    EXPECT_EQ(racing->RaceStateId(), RacingModeContext::PLAY_STATE) << "a computer car starts no race end";

    // The computer's last step still spans the vortex line. Moving it between the lines leaves the
    // human as the only car that crosses in the next frame.
    Idle(computer);
    CrossVortex(human);
    Frame();
    EXPECT_TRUE(OnAutopilot(human));
    EXPECT_EQ(racing->RaceStateId(), RacingModeContext::VORTEX_END_STATE);
    EXPECT_TRUE(finish->RaceEndSequenceTriggered());
    ASSERT_EQ(human->GetVehicleStatsHandler().Modifiers().size(), 1u) << "its modifiers give way to the slow-down";
    EXPECT_EQ(human->GetVehicleStatsHandler().Modifiers()[0], finish->m_SlowDownModifier);
    ASSERT_NE(finish->m_SlowDownModifier, nullptr);
    human->GetVehicleStatsHandler().AddModifier(held, false);
    EXPECT_EQ(human->GetVehicleStatsHandler().Modifiers().size(), 1u) << "locked while it finishes";

    // A finished car is watched no more for the vortex line; it still reaches the finish line.
    racing->SwitchRaceState(RacingModeContext::PLAY_STATE);
    CrossVortex(human);
    Frame();
    EXPECT_EQ(racing->RaceStateId(), RacingModeContext::PLAY_STATE);
    CrossFinish(human);
    Frame();
    // The computer car reached the vortex line but not the finish line, so the human is the only
    // entry.
    EXPECT_EQ(raceEnds, std::vector{human});
}

TEST_F(FinishLineCrossingTest, UnderTheMarketingCameraAFinishedCarIsWatchedAgainASecondLater) {
    RacingModeContext* racing = StartRace();
    racing->SetIsMarketingCameraActive(true);
    VehicleComponent* car = MakeCar(true, 2);
    finish->OnRaceModeInitialized();
    CrossVortex(car);
    Frame();
    CrossFinish(car);
    Frame();
    ASSERT_EQ(raceEnds.size(), 1u);
    // This step falls into the pause in which the car is not watched, so the count stays at 1.
    CrossVortex(car);
    Frame();
    EXPECT_EQ(vortex.size(), 1u) << "not watched yet";
    // These frames carry the test past the one-second pause. No new step is given: the car's last
    // step still spans the vortex line, so the crossing is reported as soon as the car is watched
    // again.
    EngineTest::Frames(70);
    Frame();
    EXPECT_EQ(vortex.size(), 2u);
}

TEST_F(FinishLineCrossingTest, AnAirborneCarGoesToTheAutopilotOnlyOnceItLands) {
    StartRace();
    VehicleComponent* car = MakeCar(true, 2);
    finish->OnRaceModeInitialized();
    // PHYSICS_SIMULATION is the state that counts as airborne here. The crossing is noticed all
    // the same, but the car waits in the pending list instead of changing to the autopilot.
    car->GetVehicleContext()->SetState(eVehicleStateID::PHYSICS_SIMULATION);
    CrossVortex(car);
    Frame();
    EXPECT_FALSE(OnAutopilot(car));
    EXPECT_EQ(finish->PendingLandingVehicles().size(), 1u);
    // Landing is played by invoking the car's own attach event, which is what the finish line
    // listens to for a pending car.
    car->OnAttachedToTrack().Invoke(car);
    EXPECT_TRUE(OnAutopilot(car));
    EXPECT_TRUE(finish->PendingLandingVehicles().empty());
    // With the state put back by hand, a listener left over from the first landing would send the
    // car to the autopilot again on the second attach event.
    car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    car->OnAttachedToTrack().Invoke(car);
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING) << "no longer listened to";
}

// Calls the geometry test directly, without a race or a frame, so each expectation depends only on
// the last step, the car's state and the arguments.
TEST_F(FinishLineCrossingTest, TheCrossingTestTakesTheDirectionTheHeightAndTheLinesEnds) {
    VehicleComponent* car = MakeCar(true, 0);
    const IntersectionLineData& line = finish->FinishLineIntersectionLineData();
    // A step ending on the line's end point counts.
    Step(car, {15, 0, 34.0f}, {15, 0, line.m_LeftPoint.y});
    EXPECT_TRUE(finish->IsVehicleCrossingIntersectionLine(car, line, nullptr, nullptr));
    // Against the crossing direction it does not.
    Step(car, {10, 0, 35}, {10, 0, 34.5f});
    EXPECT_FALSE(finish->IsVehicleCrossingIntersectionLine(car, line, nullptr, nullptr));
    // Without a recorded previous position nothing crosses, unless the caller gives the step.
    Step(car, {10, 0, 34.5f}, {10, 0, 35});
    // NAN coordinates mark a previous position that was not recorded. The step itself would cross
    // the line, so the refusal comes from the missing position alone.
    car->SetPreviousGridAnchorPosition({NAN, NAN, NAN});
    EXPECT_FALSE(finish->IsVehicleCrossingIntersectionLine(car, line, nullptr, nullptr));
    EXPECT_FALSE(finish->IsVehicleTowardsIntersectionLine(car, line));
    // These two points are used instead of the car's recorded positions, which is why the call
    // succeeds while the previous position is still NAN.
    const Vector3 from{10, 0, 34.5f}, to{10, 0, 35};
    EXPECT_TRUE(finish->IsVehicleCrossingIntersectionLine(car, line, &from, &to));

    // 1.0 above a line with a height threshold of 0.5: only airborne or with the caller's step.
    IntersectionLineData high = line;
    // Only the copy gets the threshold, the placed line stays as it is. Seen from above, the step
    // is the one that crosses at height 0, so the result depends on height alone: 1.0 is more than
    // 0.5.
    high.m_HeightThreshold = 0.5f;
    Step(car, {10, 1, 34.5f}, {10, 1, 35});
    EXPECT_FALSE(finish->IsVehicleCrossingIntersectionLine(car, high, nullptr, nullptr));
    const Vector3 highFrom{10, 1, 34.5f}, highTo{10, 1, 35};
    EXPECT_TRUE(finish->IsVehicleCrossingIntersectionLine(car, high, &highFrom, &highTo));
    car->GetVehicleContext()->SetState(eVehicleStateID::PHYSICS_SIMULATION);
    EXPECT_TRUE(finish->IsVehicleCrossingIntersectionLine(car, high, nullptr, nullptr));
}

TEST_F(FinishLineCrossingTest, InTheBuilderTheVortexLineSendsTheCarBackWithoutARaceEnd) {
    // With a builder context in place of a race context, the same vortex crossing takes another
    // way: it posts both crossing states in one go, without the car reaching the finish line.
    auto* builder = Engine::GameObject::Create("Builder")->AddComponent<BuilderModeContext>();
    wrapper->SetGameSceneContext(builder);
    VehicleComponent* car = MakeCar(true, 0);
    CrossVortex(car);
    Frame();
    EXPECT_EQ(crossings, (std::vector{eCrossingState::BEFORE_CROSSING, eCrossingState::AFTER_CROSSING}));
    EXPECT_TRUE(raceEnds.empty());
    EXPECT_TRUE(vortex.empty()) << "the vortex event belongs to races";
}

TEST_F(FinishLineCrossingTest, OffTheGridTheFinishLineEvaluatesNoCar) {
    StartRace();
    VehicleComponent* car = MakeCar(true, 0);
    finish->OnRaceModeInitialized();
    // The car is already being watched when the race turns invalid, and the placement call then
    // takes the finish line off the grid. What must stop the evaluation is therefore the grid
    // state, not a missing car.
    race->Script(false, false, road);
    finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(false);
    CrossVortex(car);
    // The update is called directly, so the component itself has to turn the car away. The steps
    // are the same two that complete a lap while the line is on the grid.
    finish->UpdateComponent(0.02f);
    CrossFinish(car);
    finish->UpdateComponent(0.02f);
    EXPECT_TRUE(raceEnds.empty());
}

TEST_F(FinishLineCrossingTest, EachPlayersCheckeredFlagsShowOnThatPlayersLastLap) {
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));  // names the layers
    const int raceCam = GameConstants::LayerInfo::Layers::RACE_CAM_LAYER();
    const int raceCam2 = GameConstants::LayerInfo::Layers::RACE_CAM_2_LAYER();
    // Both layers have to exist, otherwise the comparisons below could agree on a number that
    // names no layer.
    ASSERT_GE(raceCam, 0);
    ASSERT_GE(raceCam2, 0);
    StartRace();
    VehicleComponent* first = MakeCar(true, 0, GameEnums::ePlayerID::PLAYER_ONE);
    // Player two starts on the last lap and player one does not, so the first frame must start one
    // set of flags and leave the other still.
    MakeCar(true, 2, GameEnums::ePlayerID::PLAYER_TWO);
    finish->OnRaceModeInitialized();
    finish->OnRaceModeInitialized();  // a second race makes no second set
    Engine::Director* one = finish->CheckeredFlagTimeline(GameEnums::ePlayerID::PLAYER_ONE);
    Engine::Director* two = finish->CheckeredFlagTimeline(GameEnums::ePlayerID::PLAYER_TWO);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // Two players make two animations, even after two initializations.
    EXPECT_EQ(finish->m_IdleAnimations.size(), 2u);
    EXPECT_EQ(one->gameObject()->layer(), raceCam);
    EXPECT_EQ(two->transform()->GetChild(0)->gameObject()->layer(), raceCam2) << "its whole hierarchy";

    Frame();
    EXPECT_FALSE(one->isPlaying());
    EXPECT_TRUE(two->isPlaying());
    EXPECT_TRUE(two->gameObject()->activeSelf());
    // The lap count is changed behind the component's back, without an event, so the flags have to
    // be started by a check during the frame.
    first->GetVehicleLapDetector().m_RaceProgress->LapsCompleted = 2;
    Frame();
    EXPECT_TRUE(one->isPlaying());
}

TEST_F(FinishLineCrossingTest, EachHumanPlayerGetsAPortalOfItsOwnBeforeTheLastLap) {
    StartRace();
    VehicleComponent* one = MakeCar(true, 0, GameEnums::ePlayerID::PLAYER_ONE);
    VehicleComponent* two = MakeCar(true, 0, GameEnums::ePlayerID::PLAYER_TWO);
    finish->OnRaceModeInitialized();
    // The straight runs from z 25 to z 35 and the finish line stands at z 34.75, so the ratio is
    // (34.75 - 25) / 10 = 0.975.
    EXPECT_NEAR(finish->NewLapSequenceEndRatio(), 0.975f, 0.011f) << "at the finish line's left end";
    CrossVortex(one);
    CrossVortex(two);
    Frame();
    for (auto player : {GameEnums::ePlayerID::PLAYER_ONE, GameEnums::ePlayerID::PLAYER_TWO})
        EXPECT_TRUE(finish->GetNewLapPortal(player).m_IsActive);

    // Half-way along the straight each portal's mask has closed to out-cubic(0.5 / 0.975).
    TrackPieceComponent* straight = finish->StraightTrack();
    for (VehicleComponent* car : {one, two}) {
        // The portal's progress comes from the car's path and distance, so each car needs a
        // vehicle base that stands on the straight. The idle step keeps both cars from crossing a
        // line in the same frame.
        auto* follower = car->gameObject()->AddComponent<TRVehicleBase>();
        car->SetVehicleBase(follower);
        follower->SetCurrentTrackPath(LaneA(straight));
        follower->SetCurrentDistance(0.5f * LaneA(straight)->Length());
        Idle(car);
    }
    Frame();
    // With an end ratio of 0.975, t is about 0.513. Out-cubic gives 1 - (1 - 0.513)^3, about
    // 0.884, so the mask scale is near 11.6. It runs from 100 at the start of the straight to 0 at
    // the finish line.
    const float t = 0.5f / finish->NewLapSequenceEndRatio();
    const float expected = 100.0f * (1.0f - Engine::Tweening::Easing::Evaluate(Engine::Tweening::Ease::OutCubic, t));
    for (auto player : {GameEnums::ePlayerID::PLAYER_ONE, GameEnums::ePlayerID::PLAYER_TWO}) {
        SCOPED_TRACE(int(player));
        const auto& portal = finish->GetNewLapPortal(player);
        EXPECT_NEAR(portal.m_ScreenMaskScale, expected, 0.01f);
        EXPECT_TRUE(portal.m_MaskContainerMoved) << "one flag per player";
        ExpectNear(finish->GetMasksContainer(player)->position(), finish->m_MasksFinalAnchor->position());
    }

    // Only player one crosses. Its portal is switched off and put back, with mask scale 1000 and
    // the container at the initial anchor, while player two's portal has to stay active.
    CrossFinish(one);
    Frame();
    EXPECT_FALSE(finish->GetNewLapPortal(GameEnums::ePlayerID::PLAYER_ONE).m_IsActive);
    EXPECT_FLOAT_EQ(finish->GetNewLapPortal(GameEnums::ePlayerID::PLAYER_ONE).m_ScreenMaskScale, 1000.0f);
    ExpectNear(finish->GetMasksContainer(GameEnums::ePlayerID::PLAYER_ONE)->position(),
               finish->m_MasksInitialAnchor->position());
    EXPECT_TRUE(finish->GetNewLapPortal(GameEnums::ePlayerID::PLAYER_TWO).m_IsActive);

    // A portal whose two ends meet is never divided by zero.
    EXPECT_FLOAT_EQ(RaceFinishLineComponent::NewLapPortalProgress(0.5f, 0.3f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(RaceFinishLineComponent::NewLapPortalProgress(0.2f, 0.3f, 0.3f), 0.0f);
    EXPECT_FLOAT_EQ(RaceFinishLineComponent::NewLapPortalProgress(NAN, 0.0f, 1.0f), 0.0f);
}

// --- The start piece's finish line of looping tracks, and the puzzle finish piece.

TEST_F(FinishLineTest, TheStartPieceFinishLineShowsAPlayersVisualsOnceItsCarLeftTheFirstPathOfTheLastLap) {
    const std::vector<TrackPieceComponent*> road = Road(2);
    auto* start = road[0]->gameObject()->AddComponent<StartPieceFinishLineComponent>();
    auto* visuals = Engine::GameObject::Create("Player1Visuals");
    start->m_Player1VisualContainer = visuals;
    // Adding the component to the grid object hides the visuals that were assigned before, so the
    // container has to be set first.
    road[0]->OwnerGridObject()->AddGridObjectComponent(start, true, false);
    EXPECT_FALSE(visuals->activeSelf());
    race->Script(true, true, road);
    StartRace();
    VehicleComponent* car = MakeCar(true, 2);
    auto* follower = car->gameObject()->AddComponent<TRVehicleBase>();
    car->SetVehicleBase(follower);
    start->OnRaceModeInitialized();
    EXPECT_FALSE(start->IsActivated());

    // On its last lap the car is watched from the path it took after the start piece.
    car->GetVehicleLapDetector().m_TrackPathAfterStartPiece = LaneA(road[1])->ID;
    // The update reads the path from the lap detector and adds it to the watched list. Only after
    // that does the attach event below have an effect.
    start->UpdateComponent(0.02f);
    EXPECT_EQ(start->TrackPathsAfterStartPiece(), std::vector<std::string>{LaneA(road[1])->ID});
    follower->SetCurrentTrackPath(LaneA(road[1]));
    car->OnAttachedToTrack().Invoke(car);
    EXPECT_FALSE(start->IsActivated()) << "still on that first path";
    // Changing the path alone shows nothing; the visuals appear when the attach event finds the
    // car on a path other than the one it was watched from.
    follower->SetCurrentTrackPath(LaneA(road[0]));
    car->OnAttachedToTrack().Invoke(car);
    EXPECT_TRUE(start->IsActivated());
    EXPECT_TRUE(visuals->activeSelf());

    // A second human beginning its last lap on the same path is watched too.
    auto* player2Visuals = Engine::GameObject::Create("Player2Visuals");
    // This container is assigned after the component was added, so it missed the hiding done there
    // and is switched off by hand. Otherwise the later check for active visuals would prove
    // nothing.
    player2Visuals->SetActive(false);
    start->m_Player2VisualContainer = player2Visuals;
    VehicleComponent* second = MakeCar(true, 2, GameEnums::ePlayerID::PLAYER_TWO);
    auto* secondFollower = second->gameObject()->AddComponent<TRVehicleBase>();
    second->SetVehicleBase(secondFollower);
    second->GetVehicleLapDetector().m_TrackPathAfterStartPiece = LaneA(road[1])->ID;
    start->UpdateComponent(0.02f);
    secondFollower->SetCurrentTrackPath(LaneA(road[0]));
    second->OnAttachedToTrack().Invoke(second);
    EXPECT_TRUE(player2Visuals->activeSelf());

    // Evaluated only once the car has left the start piece; at ratio 1 of the start piece's road.
    const Vector3 exit = road[0]->OriginalTrackPath()->GetPointOnPath(1.0f);
    // The line point's y holds the world's z, hence the comparison with exit.z.
    EXPECT_NEAR(start->FinishLineIntersectionLineData().m_LeftPoint.y, exit.z, 0.02f);
    EXPECT_FALSE(start->CanEvaluateVehicle(car));
    auto lapTrack = std::make_shared<VehicleLapTrack>();
    // The lap track is registered as a shared service and the detector is set to detecting before
    // the car may be evaluated. The service is cleared again below so that later tests do not find
    // it.
    RacingServices::Set<IVehicleLapTrack>(lapTrack);
    car->GetVehicleLapDetector().m_IsDetectingLap = true;
    EXPECT_TRUE(start->CanEvaluateVehicle(car));
    // Only the race changes from looping to open here; detector and service stay as they were, so
    // the refusal comes from the kind of road.
    race->Script(true, false, road);
    EXPECT_FALSE(start->CanEvaluateVehicle(car)) << "inert on an open road";
    RacingServices::Set<IVehicleLapTrack>(nullptr);

    start->OnRaceModeInitialized();
    EXPECT_FALSE(start->IsActivated()) << "every race starts hidden";
    EXPECT_FALSE(visuals->activeSelf());
}

TEST_F(FinishLineTest, ThePuzzleFinishPieceIsActiveWhileTheRaceIsValidAndWaitsForItsWheel) {
    // Row 0 covers z -5 to 5 and row 1 covers z 5 to 15, so the two pieces meet at z 5.
    TrackPieceComponent* before = Place("1x1_Straight", 1, 0);
    TrackPieceComponent* piece = Place("1x1_PuzzleFinish", 1, 1);
    ASSERT_NE(piece, nullptr);
    auto* puzzle = piece->OwnerGridObject()->GetGridObjectComponent<PuzzleFinishLineComponent>();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(piece->GetTrackPieceConnection(true), before);
    race->Script(true, false, {before, piece});
    RacingModeContext* racing = StartRace();
    puzzle->OnRaceModeInitialized();
    // The active state follows the validity of the race at each update, so an update has to run
    // after every change of the script.
    puzzle->UpdateComponent(0.02f);
    EXPECT_TRUE(puzzle->IsFinishLineActive());
    // Its own 10-long road lies before the line, so the vortex-trigger line stands at the piece before's exit.
    EXPECT_NEAR(puzzle->VortexTriggerIntersectionLineData().m_LeftPoint.y, 5.0f, 0.02f);

    race->Script(false, false, {before, piece});
    puzzle->UpdateComponent(0.02f);
    EXPECT_FALSE(puzzle->IsFinishLineActive()) << "an invalid race deactivates it in the next frame";

    // Cars driving onto the piece play no more road-side effects.
    VehicleComponent* car = MakeCar(true, 0);
    VehicleComponent* computer = MakeCar(false, 0);
    // Index 0 belongs to the human's car and index 1 to the computer's; the rest of the test
    // relies on this order.
    std::vector<TRVehicleBase*> followers;
    for (VehicleComponent* each : {car, computer}) {
        followers.push_back(each->gameObject()->AddComponent<TRVehicleBase>());
        followers.back()->SetVehicleComponent(each);
    }
    piece->TriggerVehicleAttachedEvents(car);
    EXPECT_FALSE(followers[0]->PlayTrackSideVFX());
    EXPECT_TRUE(followers[1]->PlayTrackSideVFX()) << "only the car that drove on";
    piece->TriggerVehicleAttachedEvents(computer);
    EXPECT_FALSE(followers[1]->PlayTrackSideVFX()) << "a computer's car as well";

    // The wheel's trigger on the piece is heard from the race end on, and only for a human player.
    RacingModeCameraController* camera = EngineTesting::MakeTestRaceCamera(car);
    auto* animations = car->gameObject()->AddComponent<VehicleAnimationController>();
    auto* warp = car->gameObject()->AddComponent<VehicleWarpToVortexAnimator>();
    warp->m_Timeline = car->gameObject()->AddComponent<Engine::Director>();
    auto warpSequence = std::make_shared<Engine::SequenceAsset>("Warp");
    warpSequence->setFixedDuration(1.0);
    warp->m_Timeline->setPlayableAsset(warpSequence);
    animations->m_VehicleWarpToVortexAnimator = warp;
    animations->Initialize(nullptr, car);
    car->SetVehicleAnimationController(animations);
    ASSERT_NE(puzzle->m_WheelHitTrackTrigger, nullptr);
    puzzle->m_WheelHitTrackTrigger->Trigger(followers[0]);
    EXPECT_FALSE(puzzle->m_WheelHitTimeline->isPlaying()) << "not before the race end";
    // From this call on the wheel's trigger counts. The same trigger with the same car did nothing
    // just before and starts the timelines below.
    puzzle->TriggerRaceEndSequence();
    EXPECT_EQ(racing->RaceStateId(), RacingModeContext::VORTEX_END_STATE);
    puzzle->m_WheelHitTrackTrigger->Trigger(followers[1]);
    EXPECT_FALSE(puzzle->m_WheelHitTimeline->isPlaying()) << "a computer car does not hit the wheel";
    puzzle->m_WheelHitTrackTrigger->Trigger(followers[0]);
    EXPECT_TRUE(puzzle->m_WheelHitTimeline->isPlaying());
    EXPECT_TRUE(warp->m_Timeline->isPlaying()) << "the car warps";
    EXPECT_EQ(EngineTesting::TestRaceCameraMode(camera), "VORTEX_RACE_END");

    // Cleaned up, the piece hears its trigger no more, nor cars driving onto it.
    puzzle->m_WheelHitTimeline->Stop();
    // The count is compared with one less rather than with zero, because clean-up may remove only
    // the puzzle's own listener from the piece.
    const std::size_t attachListeners = piece->OnVehicleTrackAttached().Count();
    puzzle->CleanUp();
    EXPECT_TRUE(puzzle->m_WheelHitTrackTrigger->OnComponentTriggered.Empty());
    EXPECT_EQ(piece->OnVehicleTrackAttached().Count(), attachListeners - 1);
    warp->m_Timeline->Stop();
    puzzle->m_WheelHitTrackTrigger->Trigger(followers[0]);
    EXPECT_FALSE(puzzle->m_WheelHitTimeline->isPlaying());
    EXPECT_FALSE(warp->m_Timeline->isPlaying());
    // Driving onto the piece turned this flag off earlier. It is set again so that a remaining
    // listener would show by clearing it.
    followers[0]->SetPlayTrackSideVFX(true);
    piece->TriggerVehicleAttachedEvents(car);
    EXPECT_TRUE(followers[0]->PlayTrackSideVFX());
    // The component is wired up again after its clean-up, so the last check runs on an initialized
    // piece.
    puzzle->Initialize(piece->OwnerGridObject());

    racing->SwitchRaceState(RacingModeContext::END_STATE);
    // The same call moved the race to VORTEX_END_STATE above; from END_STATE it must not take the
    // race back.
    puzzle->TriggerRaceEndSequence();
    EXPECT_EQ(racing->RaceStateId(), RacingModeContext::END_STATE) << "a finished race stays finished";
}

}  // namespace
