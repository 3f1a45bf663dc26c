// The timed holds: a jam's followers (the race's, the builder's, back to the
// autopilot), the camera curves over its progress, and the crush's flat
// wait, restore, extensions, early replacement and the invulnerable car.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/pausing/PauseManager.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/VehicleCrushedState.h"
#include "game/vehicles/VehicleJammedState.h"
#include "game/vehicles/VehicleMTSquashedCollisionState.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"
#include "tests/support/RaceCameraTestRig.h"

namespace {

using namespace VehicleTesting;
using Id = eVehicleStateID;
using Tamsel::Pausing::PauseManager;

// Shared scene for the timed states. A test calls Car() to build a car with a fresh context,
// enters a state with SetState, then steps time with Run(). The raw state pointers and the context
// belong to the car made last, so a second Car() call redirects Run() to the new car, and earlier
// cars get no more updates.
class VehicleTimedStatusStatesTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        wrapper = std::make_shared<GameSceneContextWrapperService>();
        // Registered with no scene context set, so each test starts outside a race until it calls
        // StartRace().
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    }
    void TearDown() override {
        // Cars are cleaned up while the wrapper service and the base scene still exist, hence
        // before the two calls below.
        for (MadeCar& made : cars) made.gridObject->CleanUp();
        RacingServices::Remove<GameSceneContextWrapperService>();
        VehicleSceneTest::TearDown();
    }
    void StartRace() {
        wrapper->SetGameSceneContext(Engine::GameObject::Create("Race")->AddComponent<RacingModeContext>());
    }
    /// A car with a jam, a crush and plain states for the rest, initialised.
    MadeCar& Car() {
        // The states are added before Initialize() runs on the car. The context owns them through
        // unique_ptr, and the casts keep typed views for setting fields and reading timers.
        context = std::make_shared<VehicleContext>();
        jam = static_cast<VehicleJammedState*>(context->AddVehicleState(std::make_unique<VehicleJammedState>()));
        crush = static_cast<VehicleCrushedState*>(context->AddVehicleState(std::make_unique<VehicleCrushedState>()));
        squash = static_cast<VehicleMTSquashedCollisionState*>(
            context->AddVehicleState(std::make_unique<VehicleMTSquashedCollisionState>()));
        for (Id plain : {Id::NORMAL_RACING, Id::AUTOPILOT, Id::DRAG})
            context->AddVehicleState(std::make_unique<VehicleState>(plain));
        MadeCar made = MakeCar("Car");
        made.car->SetVehicleContext(context);
        made.car->Initialize(made.gridObject);
        cars.push_back(made);
        // The reference points into the vector, so a later Car() call may invalidate it when the
        // vector grows. Fetch a new one for each car.
        return cars.back();
    }
    // Advances the context in 0.05 s steps; Run(0.5f) makes ten. The small margin stops rounding
    // in the summed t from adding an extra step.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) context->UpdateContext(0.05f);
    }

    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    std::shared_ptr<VehicleContext> context;
    VehicleJammedState* jam = nullptr;
    VehicleCrushedState* crush = nullptr;
    VehicleMTSquashedCollisionState* squash = nullptr;
    std::vector<MadeCar> cars;
};

TEST_F(VehicleTimedStatusStatesTest, AJamHoldsTheCarForItsTimeThenHandsItToItsFollower) {
    struct Case {
        bool race;
        bool fromAutopilot;
        Id follower;
    };
    // Outside a race the follower is the builder mode's "DRAG", but a car jammed while on
    // autopilot returns to autopilot even though that field is set too.
    for (const Case& c :
         {Case{true, false, Id::NORMAL_RACING}, Case{false, false, Id::DRAG}, Case{false, true, Id::AUTOPILOT}}) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.follower)));
        if (c.race) StartRace();
        MadeCar& made = Car();
        jam->m_NextStateIdBuilderMode = "DRAG";
        // A non-zero speed, so that the zero check after the jam proves the state stopped the car.
        made.car->GetVehicleSimulationData().m_CurrentVelocity = 5.0f;
        context->SetState(c.fromAutopilot ? Id::AUTOPILOT : Id::NORMAL_RACING);
        context->SetState(Id::JAMMED);
        EXPECT_EQ(made.car->GetVehicleSimulationData().m_CurrentVelocity, 0.0f) << "stopped dead";
        Run(0.5f);
        // These 1.0 s of updates must not count. If they did, the jam would be 1.5 s old and over
        // before the next check. Unpaused time is 0.5 + 0.45 = 0.95 s there, and 1.05 s at the
        // last one.
        PauseManager::Instance().Pause();
        Run(1.0f);
        PauseManager::Instance().Resume();
        Run(0.45f);
        EXPECT_EQ(context->CurrentStateID(), Id::JAMMED) << "the pause holds the timer";
        Run(0.1f);
        EXPECT_EQ(context->CurrentStateID(), c.follower);
        // Ends the race so that the next cases run without a scene context.
        wrapper->SetGameSceneContext(nullptr);
    }
}

TEST_F(VehicleTimedStatusStatesTest, TheCameraFollowsTheCurvesOverTheProgressHeldAtOneAndIsResetAtTheEnd) {
    StartRace();
    MadeCar& made = Car();
    RacingModeCameraController* camera = EngineTesting::MakeTestRaceCamera(made.car);
    const Engine::Rig::ImpulseSource* shakes = camera->m_ShakeSources[0].get();
    const RacingCameraContext* view = camera->m_RacingCameraContext.get();
    const auto lookAhead = [view] {
        const auto* state = dynamic_cast<const RacingCameraState*>(view->CurrentState());
        return state != nullptr ? state->LookAheadMultiplier() : -1.0f;  // no camera state: no multiplier
    };
    // The curve maps progress 0 to 1 onto 1 to 2, so half way through the jam the multiplier is
    // 1.5. The shake strength has to be set before SetState, because the impulse is fired on
    // entry.
    jam->m_CameraFOVMultiplierCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    jam->m_CameraShakeStrength = 0.5f;
    context->SetState(Id::JAMMED);
    ASSERT_EQ(shakes->ImpulseCount(), 1u);
    EXPECT_EQ(shakes->Impulses()[0].velocity, Engine::Vector3(0.5f, 0.5f, 0.5f));
    Run(0.5f);
    EXPECT_NEAR(view->FOVMultiplier(), 1.5f, 1e-3f);
    EXPECT_EQ(lookAhead(), 1.0f) << "no curve: left as it is";
    context->ExtendState();
    // 1.2 s in total, past the unextended length, so progress would exceed one if it were not held
    // there.
    Run(0.7f);
    EXPECT_EQ(context->CurrentStateID(), Id::JAMMED) << "extended";
    EXPECT_NEAR(view->FOVMultiplier(), 2.0f, 1e-3f) << "held at the end of the curve";
    // Leaves the jam through an outside state change rather than its own timer; the multiplier
    // must return to 1 this way too.
    context->SetState(Id::NORMAL_RACING);
    EXPECT_EQ(view->FOVMultiplier(), 1.0f);
}

TEST_F(VehicleTimedStatusStatesTest, ACrushStaysFlatThenRestoresAndHitsExtendTheFlatWaitOrTheRestore) {
    MadeCar& made = Car();
    context->SetState(Id::CRUSHED);
    EXPECT_TRUE(made.follower->MovementLocked());
    Run(1.5f);
    context->ExtendState();  // 0.5 s of flat wait left: back to a full one
    // Longer than the 0.5 s that was left, so still being flat here shows that the extension took
    // effect. The new wait ends between 0.9 and 1.1 s after the hit.
    Run(0.9f);
    EXPECT_TRUE(crush->WaitToRestoreTimer().IsStarted() && !crush->WaitToRestoreTimer().IsDone()) << "still flat";
    Run(0.2f);
    EXPECT_FALSE(crush->WaitToRestoreTimer().IsStarted() && !crush->WaitToRestoreTimer().IsDone()) << "restoring";
    Run(0.25f);
    ASSERT_EQ(context->CurrentStateID(), Id::CRUSHED);
    context->ExtendState();  // during the restore: its 0.5 s again
    // The restore was already some 0.35 s in when extended, so without a restart it would have
    // finished during this run. Restarted, it is still going at 0.45 s and done by 0.55 s.
    Run(0.45f);
    EXPECT_EQ(context->CurrentStateID(), Id::CRUSHED);
    Run(0.1f);
    // No race is set up here, yet the crush hands over to normal racing, unlike a jam outside a
    // race.
    EXPECT_EQ(context->CurrentStateID(), Id::NORMAL_RACING);
    EXPECT_FALSE(made.follower->MovementLocked());

    context->SetState(Id::CRUSHED);
    Run(0.5f);
    context->SetState(Id::DRAG);
    EXPECT_FALSE(made.follower->MovementLocked()) << "replaced while flat: restored and unlocked";
    // A stopped timer, not merely an unfinished one: leaving early must cancel the wait.
    EXPECT_FALSE(crush->WaitToRestoreTimer().IsStarted());
}

// Both crush states are refused in the same way: the car ends in the state it had after
// Initialize(), the handler reports one use, and movement is never left locked.
TEST_F(VehicleTimedStatusStatesTest, AnInvulnerableCarUsesItUpInsteadOfBeingCrushed) {
    for (Id id : {Id::CRUSHED, Id::MT_CRUSHED_COLLISION}) {
        SCOPED_TRACE(std::string(Engine::EnumName(id)));
        MadeCar& made = Car();
        made.car->GetVehicleStatsHandler().m_DebugInvulnerable = true;
        // Counts callbacks, so a use reported twice for one hit fails as well as one not reported.
        int used = 0;
        made.car->GetVehicleStatsHandler().OnInvulnerabilityUsed().Add({&used, [&used] { ++used; }});
        context->SetState(id);
        EXPECT_EQ(context->CurrentStateID(), Id::NORMAL_RACING);
        EXPECT_EQ(used, 1);
        EXPECT_FALSE(made.follower->MovementLocked());
    }
}

}  // namespace
