// The crane's pose cycle (order, timing, pruned tweens, snapping), the
// wrecking ball's cab spin, stepped by the engine's frames.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/motion/Tweens.h"
#include "game/stadium/props/CraneRotationController.h"
#include "game/stadium/props/StadiumPropTypes.h"
#include "game/stadium/props/WreckingBallController.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Tweening::Tweens;
using RXN::WorldObjects::CraneMovement;
using RXN::WorldObjects::CranePosition;
using RXN::WorldObjects::CraneRotationController;
using RXN::WorldObjects::WreckingBallController;

/// Counts its triggers (the crane's sounds).
class TestCountingSound : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    // Runs the base behaviour first, so the double still does what a plain behaviour would, and
    // then counts. A test reads the count as the number of times the crane asked for this sound.
    void TriggerBehavior() override {
        WorldObjectBehavior::TriggerBehavior();
        ++Triggers;
    }
    int Triggers = 0;
};

/// How far an angle is from `expected`, in degrees (the shorter way round).
float AngleOff(float angle, float expected) { return std::fabs(std::remainder(angle - expected, 360.0f)); }

// Builds a bare crane for each test: the cab carries the arm and the piston, the arm carries the
// hook and the hook carries the platform, so turning the cab takes the rest along. Poses are set
// by the tests themselves.
class CraneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prop types are registered before the first of them is added as a component further
        // down.
        RXN::RegisterStadiumPropTypes();
        Engine::GameObject* root = Engine::GameObject::Create("Crane");
        // With false as the second argument of SetParent a part keeps its local placement, so each
        // one starts with no offset or turn against its parent and the angles read later come from
        // the crane alone.
        const auto part = [](const char* name, Engine::Transform* parent) {
            Engine::GameObject* node = Engine::GameObject::Create(name);
            node->transform()->SetParent(parent, false);
            return node->transform();
        };
        m_Cab = part("Cab", root->transform());
        m_Arm = part("Arm", m_Cab);
        Engine::Transform* hook = part("Hook", m_Arm);
        Engine::Transform* piston = part("Piston", m_Cab);
        Engine::Transform* platform = part("Platform", hook);
        m_Crane = root->AddComponent<CraneRotationController>();
        m_Crane->SetParts(m_Cab, m_Arm, hook, piston, platform);
        // Two sounds on one object, held by separate pointers, so the cab's and the arm's triggers
        // are counted apart.
        m_CabSound = root->AddComponent<TestCountingSound>();
        m_ArmSound = root->AddComponent<TestCountingSound>();
        m_Crane->SetSounds(m_CabSound, m_ArmSound);
    }
    // One yaw describes the whole pose, because the arm's pitch is a tenth of it: Movement(90,
    // ...) turns the cab to 90 degrees and the arm to 9. The next movement is due after the
    // shorter of the two move times plus the hold.
    static CraneMovement Movement(float cabYaw, float armTime, float cabTime, float hold) {
        CraneMovement movement;
        movement.Position.CabRotation = {0, cabYaw, 0};
        movement.Position.ArmRotation = {cabYaw / 10, 0, 0};
        movement.Position.ArmMoveTime = armTime;
        movement.Position.CabMoveTime = cabTime;
        movement.HoldDuration = hold;
        return movement;
    }
    // Assumes 60 frames a second. The added half rounds to the nearest frame, so a product falling
    // just short of a whole number does not lose one: 0.2 s gives 12 frames, 2.9 s gives 174.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Borrowed from the scene that SetUp builds; the fixture does not delete them.
    Engine::Transform* m_Cab = nullptr;
    Engine::Transform* m_Arm = nullptr;
    CraneRotationController* m_Crane = nullptr;
    TestCountingSound* m_CabSound = nullptr;
    TestCountingSound* m_ArmSound = nullptr;
};

// Each movement lasts min(0.25, 0.25) + 0.75 = 1 s, so six of them go twice round the list of
// three.
TEST_F(CraneTest, TheCyclePlaysTheSecondMovementFirstAndWrapsAround) {
    m_Crane->CraneMovements() = {Movement(0, 0.25f, 0.25f, 0.75f), Movement(90, 0.25f, 0.25f, 0.75f),
                                 Movement(180, 0.25f, 0.25f, 0.75f)};
    m_Crane->StartCraneMovementCycle();
    // Looked at half-way through each second-long movement.
    std::vector<int> played;
    // The half second of offset puts the samples at 0.5, 1.5, ... 5.5 s, far from the changes at
    // whole seconds, where a single frame could decide the index.
    Seconds(0.5f);
    for (int i = 0; i < 6; ++i) {
        played.push_back(m_Crane->CurrentCranePosition());
        if (i < 5) Seconds(1.0f);
    }
    EXPECT_EQ(played, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // The sixth movement began at 5 s, so six have started by now, the one begun by the start call
    // included.
    EXPECT_EQ(m_CabSound->Triggers, 6);
    EXPECT_EQ(m_ArmSound->Triggers, 6);
    EXPECT_LE(m_Crane->ActiveTweenCount(), 5u) << "finished tweens are let go";
    // Movement 0 has yaw 0 and its quarter-second turn is over. AngleOff also accepts a reading
    // such as 359.9.
    EXPECT_LT(AngleOff(m_Cab->localEulerAngles().y, 0.0f), 0.5f) << "the last pose was reached";

    m_Crane->StopCraneMovementCycle();
    // Long enough for two more movements if the cycle were still running.
    Seconds(2.0f);
    EXPECT_EQ(m_Crane->CurrentCranePosition(), 0) << "stopped: no further movement";
}

TEST_F(CraneTest, TheNextMovementStartsAfterTheShorterMoveTimeAndTheHold) {
    m_Crane->CraneMovements() = {Movement(0, 2, 4, 1), Movement(90, 2, 4, 1)};
    m_Crane->StartCraneMovementCycle();
    // Checked before a frame has run: starting the cycle selects the second movement at once.
    ASSERT_EQ(m_Crane->CurrentCranePosition(), 1);
    // 2.9 s and then 3.1 s enclose the expected change at 3 s.
    Seconds(2.9f);
    EXPECT_EQ(m_Crane->CurrentCranePosition(), 1);
    EXPECT_TRUE(Tweens::IsTweening(m_Cab)) << "the cab's four-second turn still runs";
    Seconds(0.2f);
    EXPECT_EQ(m_Crane->CurrentCranePosition(), 0) << "min(2, 4) + 1 = 3 s: the next pose, cutting the turn short";
}

TEST_F(CraneTest, AnEmptyCycleDoesNotStartAndSnappingSetsThePoseAtOnce) {
    // No movements have been added, so the start must leave the crane idle.
    m_Crane->StartCraneMovementCycle();
    EXPECT_FALSE(m_Crane->CanMoveCrane());
    Seconds(1.0f);

    CranePosition pose = Movement(45, 1, 1, 0).Position;
    pose.Name = "Start";
    m_Crane->CranePositions().push_back(pose);
    // Names the pose that SnapToStartingPosition will look up in the list.
    m_Crane->SetEditorSnapToPosition("Start");
    // Gives the snap a running two-second spin to cancel; without it the tween count of zero would
    // prove nothing.
    m_Crane->RotateCab(90, 2, false);
    m_Crane->SnapToStartingPosition();
    EXPECT_NEAR(m_Cab->localEulerAngles().y, 45.0f, 0.01f);
    EXPECT_EQ(m_Crane->ActiveTweenCount(), 0u);
    // Outlasts the two-second spin, so a tween that survived the snap would have turned the cab
    // away from 45.
    Seconds(2.5f);
    EXPECT_NEAR(m_Cab->localEulerAngles().y, 45.0f, 0.01f) << "the killed spin does not come back";
    // Appends the crane's present pose to the list under a fixed name, hence the look at the last
    // entry.
    m_Crane->CacheCranePosition();
    EXPECT_EQ(m_Crane->CranePositions().back().Name, "new Position");
    EXPECT_NEAR(m_Crane->CranePositions().back().CabRotation.y, 45.0f, 0.01f);
}

// Hits fall at 0 s and 1 s. Had the second one restarted the turn, it would run until 4 s, so
// finding it finished at 3.1 s shows that the first hit alone set the timing.
TEST_F(CraneTest, AWreckingBallHitSpinsTheCabOnceAndHitsDuringTheTurnAreIgnored) {
    auto* ball = Engine::GameObject::Create("Ball")->AddComponent<WreckingBallController>();
    ball->SetCraneRotationController(m_Crane);
    ball->TriggerBehavior();
    EXPECT_EQ(m_CabSound->Triggers, 1);
    Seconds(1.0f);
    ball->TriggerBehavior();  // one second later, while turning
    EXPECT_EQ(m_CabSound->Triggers, 1) << "ignored";
    Seconds(1.5f);
    EXPECT_TRUE(Tweens::IsTweening(m_Cab));
    Seconds(0.6f);
    EXPECT_FALSE(Tweens::IsTweening(m_Cab)) << "the turn took its 3 s from the first hit";
    // A full turn ends where it began, so this angle means something only together with the
    // earlier check that the cab was turning.
    EXPECT_LT(AngleOff(m_Cab->localEulerAngles().y, 0.0f), 0.5f) << "a full turn";
    ball->TriggerBehavior();
    EXPECT_EQ(m_CabSound->Triggers, 2) << "after the turn, a hit spins it again";
    // Half of the three-second turn. The bound is loose, so the check does not hang on the exact
    // angle reached by then.
    Seconds(1.5f);
    EXPECT_GT(AngleOff(m_Cab->localEulerAngles().y, 0.0f), 30.0f) << "on its way round";
}

}  // namespace
