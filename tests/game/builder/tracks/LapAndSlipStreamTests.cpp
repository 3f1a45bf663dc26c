// Laps and slipstreams of cars driven on the closed circuit: the lap is
// reported only when the car leaves the start piece after a whole lap (the
// first exit arms the detector, back-and-forth across the exit never counts,
// a jump over the exit counts, the last lap is silent, nothing off a loop or
// outside a race), and a car close behind another one charges and boosts.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/builder/BuilderModeContext.h"
#include "game/driving/VehicleLapTrack.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceLapCompleteEvent.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/grid/GridObjectManager.h"
#include "game/vehicles/SlipStreamHandler.h"
#include "game/vehicles/VFXTypeToParticleSystems.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "tests/game/racing/tracks/TrackDrivingTestScene.h"

namespace {

using namespace DrivingTesting;

/// A race of the test's laps on whatever the test calls a loop.
class ScriptedLaps : public RaceConfigurationManager {
public:
    // The looping flag is set apart from the path, so the same closed ring of pieces can be raced
    // as a loop or as an open road. SetNumLaps() takes no argument and can only work from what the
    // object already holds, so the override comes before it.
    void Script(bool looping, int laps, const std::vector<TrackPieceComponent*>& pieces) {
        m_IsTrackLooping = looping;
        auto path = std::make_shared<RacePath>();
        for (TrackPieceComponent* piece : pieces) path->TracksInPath().emplace_back(piece);
        SetValidRacePath(path);
        SetRaceMaxLapsOverride(laps);
        SetNumLaps();
    }
};

// The fixture plays the race's part. Its event handlers count laps and record what was reported
// and announced, and the tests compare those records with the distance a car has driven.
class LapRaceTest : public TrackDrivingTest {
protected:
    // The base scene comes first, then the wrapper, because the race context is installed into the
    // wrapper.
    void SetUp() override {
        TrackDrivingTest::SetUp();
        wrapper = InstallSceneWrapper();
        MakeSceneContext<RacingModeContext>(*wrapper, "Race");
        gridObjects = MakeObjectManager();
        RacingServices::Set<IVehicleLapTrack>(std::make_shared<VehicleLapTrack>());
        Utilities::GameEventDispatcher::AddEventHandler<RaceEndGameEvent>(
            {this, [this](RaceEndGameEvent& e) {
                 // LapsCompleted goes up before TriggerNewLapEvent(), so the first announcement
                 // reads 1 of 3 and not 0 of 3. The car must have a RaceProgress by then, which
                 // RaceCar() gives it.
                 raceEnds.push_back(e.Vehicle);
                 // The race counts the lap and has it
                 // announced.
                 e.Vehicle->GetVehicleLapDetector().m_RaceProgress->LapsCompleted++;
                 e.Vehicle->GetVehicleLapDetector().TriggerNewLapEvent();
             }});
        Utilities::GameEventDispatcher::AddEventHandler<RaceLapCompleteEvent>(
            {this, [this](RaceLapCompleteEvent& e) {
                 lapsAnnounced.push_back({e.LapsComplete, e.TotalTrackLaps});
             }});
    }
    // The handlers capture this fixture, so they go first, before the services and the base scene
    // are taken down.
    void TearDown() override {
        Utilities::GameEventDispatcher::ClearAllHandlers();
        RacingServices::Remove<IVehicleLapTrack>();
        RacingServices::Remove<GridObjectManager>();
        RacingServices::Remove<GameSceneContextWrapperService>();
        TrackDrivingTest::TearDown();
    }

    /// The closed circuit as a race of `laps` laps (or an open one), its start piece registered.
    void BuildRace(bool looping = true, int laps = 3) {
        BuildClosedCircuit();
        // BuildClosedCircuit() fills `road`, so registering the pieces and scripting the path have
        // to come after it.
        for (TrackPieceComponent* piece : road) gridObjects->RegisterGridObject(piece->OwnerGridObject());
        auto race = std::make_shared<ScriptedLaps>();
        race->Script(looping, laps, road);
        RacingServices::Set<RaceConfigurationManager>(race);
    }
    // Each car gets a RaceProgress of its own, so two cars never share a lap count. A bare
    // MakeCar() would leave the lap handler in SetUp() without the progress it writes to.
    DrivenCar RaceCar(GameEnums::ePlayerID player = GameEnums::ePlayerID::PLAYER_ONE) {
        DrivenCar c = MakeCar(player);
        c.car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
        return c;
    }
    // Sums the pieces' original paths, so it needs BuildRace() first. A car need not follow
    // exactly these paths, which is why the lap tests compare with a margin of 5% of the loop.
    float LoopLength() const {
        float length = 0.0f;
        for (const TrackPieceComponent* piece : road) length += piece->OriginalTrackPath()->Length();
        return length;
    }
    /// Drives until the car is on `piece` (at most `frames` frames); whether it got there.
    bool DriveOnto(const DrivenCar& c, const TrackPieceComponent* piece, int frames = 600) {
        for (int frame = 0; frame < frames; ++frame) {
            // Checked before driving, so a car already on the piece uses no frame. The check after
            // the loop covers the move made in the last frame.
            if (PieceOf(c) == piece) return true;
            Steer(c);
            Drive(c);
        }
        return PieceOf(c) == piece;
    }
    // Read from the simulation and not from the lap detector, so the distance is a measure
    // independent of the detector under test.
    float Travelled(const DrivenCar& c) const {
        return c.car->GetVehicleSimulationController().TotalDistanceTraveled();
    }

    /// One and a half times round: no report, never armed.
    void ExpectNoLapRoundTheCircuit() {
        // From the middle of the start piece, one and a half rounds cross its exit twice, after
        // half the piece and again one loop later. In a looping race that would arm the detector
        // and then report a lap.
        DrivenCar c = RaceCar();
        PutOn(c, road[0], 0.5f);
        for (int frame = 0; frame < 6000 && Travelled(c) < 1.5f * LoopLength(); ++frame) {
            Steer(c);
            Drive(c);
        }
        // The frame limit stops a car that gets stuck. Without this check such a car would pass
        // the test, since it reports no laps either.
        EXPECT_GE(Travelled(c), 1.5f * LoopLength());
        EXPECT_TRUE(raceEnds.empty());
        EXPECT_FALSE(c.car->GetVehicleLapDetector().m_IsDetectingLap);
        EXPECT_FALSE(c.car->GetVehicleLapDetector().HasLeftStartPieceInLoopingTracks());
    }

    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    GridObjectManager* gridObjects = nullptr;
    // One entry for each report, in order, so the size is the number of laps reported since the
    // list was last cleared.
    std::vector<VehicleComponent*> raceEnds;
    struct Announced {
        int laps, total;
        // Lets a whole vector of announcements be compared with the expected one in a single
        // check.
        bool operator==(const Announced&) const = default;
    };
    std::vector<Announced> lapsAnnounced;
};

// The drive is long enough to include the silent lap. The exit is crossed at half the start piece
// plus 0, 1, 2 and 3 loops, and 3.4 loops reach the last crossing as long as half the start piece
// is shorter than 0.4 of a loop.
TEST_F(LapRaceTest, ThreeLapsReportTwoLapEndsEachAfterAWholeLapAndTheLastLapIsSilent) {
    BuildRace();
    DrivenCar c = RaceCar();
    PutOn(c, road[0], 0.5f);
    const float loop = LoopLength();
    std::vector<float> reportedAt;
    for (int frame = 0; frame < 20000 && Travelled(c) < 3.4f * loop; ++frame) {
        // Reports arrive through the event handler during Drive(), so a changed size means that
        // this very frame ended a lap, and the distance is noted at once.
        const std::size_t before = raceEnds.size();
        Steer(c);
        Drive(c);
        // Stops at the first frame in which the car has lost the track. Distances measured after
        // that would say nothing about laps.
        ASSERT_NE(c.follower->CurrentTrackPath(), nullptr) << "frame " << frame;
        if (raceEnds.size() != before) reportedAt.push_back(Travelled(c));
    }
    ASSERT_GE(Travelled(c), 3.4f * loop);
    ASSERT_EQ(reportedAt.size(), 2u) << "the third lap ends at the finish line, not here";
    // Leaving the start piece at the start only arms the detector: the first report is one lap on.
    EXPECT_NEAR(reportedAt[0], 0.5f * road[0]->OriginalTrackPath()->Length() + loop, 0.05f * loop);
    EXPECT_NEAR(reportedAt[1] - reportedAt[0], loop, 0.05f * loop);
    EXPECT_EQ(lapsAnnounced, (std::vector<Announced>{{1, 3}, {2, 3}}));
    EXPECT_TRUE(c.car->GetVehicleLapDetector().HasLeftStartPieceInLoopingTracks());
    // The detector remembers the path the car took on leaving the start piece, here lane A of the
    // next piece.
    EXPECT_EQ(c.car->GetVehicleLapDetector().TrackPathAfterStartPiece(), LaneA(road[1])->ID);
}

// The car is set back on the start piece and not driven there in reverse, so each pass crosses the
// exit in the forward direction with the detector already armed.
TEST_F(LapRaceTest, DrivingBackAndForthAcrossTheStartPiecesExitCountsNothing) {
    BuildRace();
    DrivenCar c = RaceCar();
    PutOn(c, road[0], 0.8f);
    ASSERT_TRUE(DriveOnto(c, road[1]));
    EXPECT_TRUE(c.car->GetVehicleLapDetector().m_IsDetectingLap) << "the first exit arms";
    // Each pass drives some 3 units across the exit: together they would make a lap of 6.
    for (int pass = 0; pass < 6; ++pass) {
        PutOn(c, road[0], 0.8f);
        ASSERT_TRUE(DriveOnto(c, road[1])) << pass;
        // Checked in every pass, so distance that piles up from one crossing to the next fails at
        // the pass where it first shows, even if no lap has been reported yet.
        EXPECT_LT(c.car->GetVehicleLapDetector().AccumulatedDistancePerLap(), 1.0f) << pass;
    }
    EXPECT_TRUE(raceEnds.empty());
}

// DetectLap() is called directly with a step from one point to another and no track path, which
// stands for a car in the air over the exit.
TEST_F(LapRaceTest, AJumpOverTheStartPiecesExitCountsTheLapThroughItsEndLine) {
    BuildRace();
    DrivenCar c = RaceCar();
    PutOn(c, road[0], 0.5f);
    // Driving over the exit once first gives the detector a real start, including the path that
    // follows the start piece.
    ASSERT_TRUE(DriveOnto(c, road[1]));
    VehicleLapDetector& detector = c.car->GetVehicleLapDetector();
    const TrackPath* startPath = road[0]->OriginalTrackPath();
    // The two points lie on either side of the exit, at 0.7 of the start piece and in the middle
    // of the next one, so the step between them crosses the end line. A step to 0.9 of the start
    // piece does not.
    const Vector3 onStart = startPath->GetPointOnPath(0.7f);
    const Vector3 beyond = road[1]->OriginalTrackPath()->GetPointOnPath(0.5f);
    // Velocity times the one second passed to DetectLap() is the distance credited: 5 units are
    // too few for a lap, 10 are enough. With 2 of 3 laps completed, the next one is the last and
    // is not reported.
    struct Case {
        const char* name;
        Vector3 from, to;
        float velocity;  // units a second on the track, for one second
        int lapsCompleted;
        std::size_t reports;
    };
    const Case cases[] = {
        {"a short flight does not count", onStart, beyond, 5.0f, 0, 0},
        {"a flight over the end line counts", onStart, beyond, 10.0f, 0, 1},
        {"a flight that stays on the start piece", onStart, startPath->GetPointOnPath(0.9f), 10.0f, 0, 0},
        {"the last lap is silent", onStart, beyond, 10.0f, 2, 0},
    };
    c.car->GetVehicleSimulationController().ChangeSimulationMode(eSimulationMode::NONE);
    c.controller->DetachFromCurrentTrack();
    // Back to the track mode although no track is attached, because in this mode the distance
    // comes from m_CurrentVelocity, the value each case sets.
    c.car->GetVehicleSimulationController().ChangeSimulationMode(eSimulationMode::TRACK_BASED);
    ASSERT_EQ(c.follower->CurrentTrackPath(), nullptr);
    for (const Case& k : cases) {
        raceEnds.clear();
        detector.m_IsDetectingLap = true;
        detector.ResetLapDetectionVariables(true);
        // Written for each case, because a reported lap raises the count through the handler in
        // SetUp() and would otherwise carry over into the next case.
        detector.m_RaceProgress->LapsCompleted = k.lapsCompleted;
        c.car->GetVehicleSimulationData().m_CurrentVelocity = k.velocity;
        // The anchor is the end of the step and `from` its start, so the car has to be moved
        // before DetectLap() runs.
        c.gridObject->GridAnchor()->setPosition(k.to);
        detector.DetectLap(k.from, nullptr, 1.0f);
        EXPECT_EQ(raceEnds.size(), k.reports) << k.name;
    }
}

// On the track the signed speed counts: 4 x 0.5 s = 2 units, or -2 in reverse. In the air the
// horizontal speed counts: (3, -9, 4) gives 5 without its height, so 2.5 in half a second. The
// sign follows the last forward direction on the track, and a crash adds nothing.
TEST_F(LapRaceTest, DrivingBackwardsTakesTheDistanceBackOnTheTrackAndInTheAir) {
    BuildRace();
    DrivenCar c = RaceCar();
    // The third piece is away from the start piece, so no lap begins or ends between the cases.
    PutOn(c, road[2], 0.5f);
    VehicleLapDetector& detector = c.car->GetVehicleLapDetector();
    detector.m_IsDetectingLap = true;
    VehicleSimulationData& data = c.car->GetVehicleSimulationData();
    struct Case {
        eSimulationMode mode;
        float velocity;
        Vector3 velocityVector, lastForward;
        float expected;  // the change over half a second
    };
    const Case cases[] = {
        {eSimulationMode::TRACK_BASED, 4.0f, {}, {}, 2.0f},
        {eSimulationMode::TRACK_BASED, -4.0f, {}, {}, -2.0f},
        {eSimulationMode::SIMULATION, 0.0f, {3.0f, -9.0f, 4.0f}, {0.0f, 0.0f, 1.0f}, 2.5f},
        {eSimulationMode::SIMULATION, 0.0f, {-3.0f, 9.0f, -4.0f}, {0.0f, 0.0f, 1.0f}, -2.5f},
        {eSimulationMode::CRASH, 4.0f, {3.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f}, 0.0f},
    };
    for (const Case& k : cases) {
        c.car->GetVehicleSimulationController().ChangeSimulationMode(k.mode);
        data.m_CurrentVelocity = k.velocity;
        data.m_CurrentVelocityVector = k.velocityVector;
        data.m_LastAttachedVehicleForwardDirection = k.lastForward;
        // The distance runs on from case to case, so the change is compared and not the total.
        const float before = detector.AccumulatedDistancePerLap();
        detector.DetectLap(c.follower->transform()->position(), c.follower->CurrentTrackPath(), 0.5f);
        EXPECT_NEAR(detector.AccumulatedDistancePerLap() - before, k.expected, 1e-4f) << static_cast<int>(k.mode);
    }
}

// The pieces still form a closed ring and the car does go round. The looping flag alone keeps the
// detector from arming.
TEST_F(LapRaceTest, NothingIsDetectedOffALoop) {
    BuildRace(/*looping=*/false);
    ExpectNoLapRoundTheCircuit();
}

TEST_F(LapRaceTest, NothingIsDetectedOutsideARace) {
    // The builder context takes the race's place in the wrapper, while the race itself still loops
    // and has its 3 laps. The context alone decides here.
    MakeSceneContext<BuilderModeContext>(*wrapper, "Builder");
    BuildRace();
    ExpectNoLapRoundTheCircuit();
}

// --- Slipstream

class SlipStreamTest : public LapRaceTest {
protected:
    /// Car `a` on the long straight at 4 units, car `b` `gap` units further, `offset` track widths aside.
    void Place(float gap, float offset) {
        // PutOn() takes a share of the path, so units are divided by the piece's length. At 4
        // units from its start, car `a` leaves room for `b` to be 4 units behind it as well, at
        // the very start of the piece.
        const float length = road[1]->OriginalTrackPath()->Length();
        PutOn(a, road[1], 4.0f / length);
        PutOn(b, road[1], (4.0f + gap) / length);
        b.follower->SetWidthRatio(a.follower->CurrentWidthRatio() + offset);
    }
    void Frames(int count) {
        // The handler is updated and the cars are not driven, so the gap set by Place() stays the
        // same throughout. 170 frames fall short of 3 s and 190 exceed it, so a frame is about a
        // sixtieth of a second.
        for (int frame = 0; frame < count; ++frame) Stream()->UpdateSlipStream(kFrame);
    }
    SlipStreamHandler* Stream() const { return a.car->GetSlipStreamHandler(); }
    float MaxVelocity() const { return a.car->GetVehicleSimulationData().m_MaxVelocity; }
    // The unboosted limit from the car's stats, against which the simulation's current limit is
    // compared.
    float StatsMax() const { return a.car->GetVehicleStatsHandler().GetMaxVelocity(); }

    // SetUp() does not call this, so each test has to call it before Place() or Frames(). Until
    // then `a` and `b` hold no cars. Both cars are registered before the handler of `a` is
    // initialized.
    void Start() {
        BuildRace();
        a = RaceCar();
        b = RaceCar(GameEnums::ePlayerID::PLAYER_TWO);
        manager = std::make_shared<VehicleManager>();
        RacingServices::Set<VehicleManager>(manager);
        manager->RegisterVehicle(a.gridObject, a.car, true);
        manager->RegisterVehicle(b.gridObject, b.car, true);
        Stream()->Initialize(a.car);
        a.car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
        Stream()->OnSlipStreamCharged().Add({this, [this] { ++charged; }});
    }
    void TearDown() override {
        RacingServices::Remove<VehicleManager>();
        LapRaceTest::TearDown();
    }

    DrivenCar a, b;
    std::shared_ptr<VehicleManager> manager;
    int charged = 0;
};

// The first case is the one that works. Each of the others breaks one condition: too far aside,
// too far behind, level with the other car, or in front of it.
TEST_F(SlipStreamTest, OnlyACarCloseBehindAnotherChargesForThreeSecondsAndBoosts) {
    Start();
    struct Case {
        float gap, offset;
        bool boosts;
    };
    const Case cases[] = {
        {4.0f, 0.1f, true}, {4.0f, 0.2f, false}, {6.0f, 0.1f, false}, {0.0f, 0.0f, false}, {-4.0f, 0.0f, false}};
    for (const Case& k : cases) {
        // Starts the handler afresh, so no charge or boost from the case before is left. The
        // listener added in Start() stays in place, since the first case still counts its charge
        // after this.
        Stream()->CleanUp();
        Stream()->Initialize(a.car);
        charged = 0;
        Place(k.gap, k.offset);
        Frames(170);
        EXPECT_EQ(charged, 0) << k.gap << " " << k.offset << ": not before 3 s";
        Frames(20);
        EXPECT_EQ(charged, k.boosts ? 1 : 0) << k.gap << " " << k.offset;
        EXPECT_EQ(Stream()->IsBoosting(), k.boosts) << k.gap << " " << k.offset;
    }
}

TEST_F(SlipStreamTest, TheBoostRaisesTheMaximumSpeedForTwoSecondsAndOneFrameOutRestartsTheCharge) {
    Start();
    Place(4.0f, 0.0f);
    auto* mapping = Engine::GameObject::Create("SlipStreamEffect")->AddComponent<VFXTypeToParticleSystems>();
    mapping->m_VFXType = GameEnums::eVFXType::SLIP_STREAM;
    ParticleSystemToTransform effect;
    effect.m_ParticleSystem =
        Engine::GameObject::Create("Template", mapping->transform())->AddComponent<Engine::ParticleSystem>();
    mapping->m_Effects.push_back(effect);
    // The effect is added before the particle handler is initialized, so it is already in the list
    // when the handler sets itself up.
    a.car->GetVehicleParticleSystemHandler().m_VFXTypeToParticleSystems.emplace_back(mapping);
    a.car->GetVehicleParticleSystemHandler().Initialize(a.car);
    Frames(120);
    EXPECT_TRUE(a.car->GetVehicleParticleSystemHandler().IsPlaying(GameEnums::eVFXType::SLIP_STREAM))
        << "the charge plays its effect";
    b.follower->SetWidthRatio(0.9f);  // one frame out of the slipstream
    Frames(1);
    EXPECT_FALSE(Stream()->IsCharging());
    EXPECT_FALSE(a.car->GetVehicleParticleSystemHandler().IsPlaying(GameEnums::eVFXType::SLIP_STREAM));
    b.follower->SetWidthRatio(a.follower->CurrentWidthRatio());
    // 120 frames before the gap and 120 after it make 4 s together, enough for a charge if the
    // first part still counted. No charge shows that it was dropped.
    Frames(120);
    EXPECT_EQ(charged, 0) << "a full charge again";
    a.car->GetVehicleContext()->SetState(eVehicleStateID::SPEED_BOOST);
    // 120 + 70 frames pass the 3 s mark, counted from the restart, with the change of state in the
    // middle. The boost is then about 10 frames old.
    Frames(70);
    EXPECT_EQ(charged, 1) << "a speed boost does not interrupt it";

    // The racing state sets the stats' maximum each frame; the slipstream, last, raises it again.
    for (int frame = 0; frame < 100; ++frame) {
        a.car->GetVehicleSimulationController().SetMaxVelocity(StatsMax());
        Frames(1);
        // The limit is 1.4 times the stats' value in each frame and does not grow on itself.
        // Raising an already raised limit would give 1.96 times in the second frame.
        ASSERT_NEAR(MaxVelocity(), 1.4f * StatsMax(), 1e-3f) << frame;
    }
    // About 10 frames of boost before the loop, 100 in it and 25 here make some 135, past the 120
    // frames of 2 s.
    Frames(25);
    EXPECT_FALSE(Stream()->IsBoosting());
    EXPECT_NEAR(MaxVelocity(), StatsMax(), 1e-3f) << "given back after 2 s";
}

TEST_F(SlipStreamTest, CrashFlightAndKnockOutEndTheBoostAtOnce) {
    Start();
    for (eVehicleStateID state : {eVehicleStateID::CRASH, eVehicleStateID::AIRBORN, eVehicleStateID::KNOCK_OUT}) {
        a.car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
        Place(4.0f, 0.0f);
        // 185 frames leave the boost about 5 frames old, far from its 2 s, so its end one frame
        // later can only come from the new state.
        Frames(185);
        ASSERT_TRUE(Stream()->IsBoosting()) << Engine::EnumName(state);
        a.car->GetVehicleContext()->SetState(state);
        Frames(1);
        EXPECT_FALSE(Stream()->IsBoosting()) << Engine::EnumName(state);
        EXPECT_NEAR(MaxVelocity(), StatsMax(), 1e-3f) << Engine::EnumName(state);
    }
}

TEST_F(SlipStreamTest, ZipperAndRocketBoostsKeepTheBoostAndTheCharge) {
    Start();
    for (eVehicleStateID state : {eVehicleStateID::ZIPPER_BOOST, eVehicleStateID::ROCKET_BOOST}) {
        a.car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
        Place(4.0f, 0.0f);
        Frames(185);
        ASSERT_TRUE(Stream()->IsBoosting()) << Engine::EnumName(state);
        a.car->GetVehicleContext()->SetState(state);
        Frames(1);
        EXPECT_TRUE(Stream()->IsBoosting()) << Engine::EnumName(state) << " keeps the slipstream boost";
        EXPECT_NEAR(MaxVelocity(), 1.4f * StatsMax(), 1e-3f) << Engine::EnumName(state);
        // With the 5 or so frames before the change of state and the one after it, this makes
        // about 136 frames, past the 120 of the boost. The cars have not moved, so a new charge is
        // running by then.
        Frames(130);
        EXPECT_FALSE(Stream()->IsBoosting()) << Engine::EnumName(state) << ": the boost ran its 2 s";
        EXPECT_TRUE(Stream()->IsCharging()) << Engine::EnumName(state) << " charges again behind the car";
    }
}

}  // namespace
