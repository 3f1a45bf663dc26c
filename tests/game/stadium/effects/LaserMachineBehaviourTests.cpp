// The laser machine: its ring laid out in the x-y plane, its sequences
// (turns alternating direction, the oscillation stopped with its sequence,
// the bloom and the fan), and its beams cast against the terrain.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/stadium/effects/LaserMachineBehaviour.h"
#include "game/stadium/effects/SandboxEffectsTypes.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace KOVA::WorldObjects;

// Checks the laser machine on a small scene built by hand: four beams on a ring of radius 2 at
// height 10, aimed at the origin of a flat terrain. The fixture wires the objects; each test sets
// the sequences, triggers the machine and steps it with Run, then reads the ring, the aim point
// and the beams. The sequences must be in place before the trigger, since a trigger without them
// leaves the beams hidden. Expected values follow from elapsed time, and the Run calls after a
// trigger add up.
constexpr float kTolerance = 0.01f;

class LaserMachineTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxEffectsTypes();
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
        // Flat terrain whose top is y = 0.
        GameObject* terrain = GameObject::Create("Terrain");
        terrain->setLayer(KOVA::LayerConstants::Layers().TERRAIN);
        terrain->transform()->setPosition({0, -0.5f, 0});
        terrain->AddComponent<Engine::BoxCollider>()->setSize({80, 1, 80});

        GameObject* machine = GameObject::Create("LaserMachine");
        centre = GameObject::Create("Ring", machine->transform())->transform();
        // Placed before its Radius child is, because moving the parent afterwards would carry the
        // child along. The anchor then sits 12 - 10 = 2 above the centre, the radius the tests
        // expect.
        centre->setPosition({0, 10, 0});
        GameObject::Create("Radius", centre)->transform()->setPosition({0, 12, 0});
        aim = GameObject::Create("FocalPoint", machine->transform())->transform();
        aim->setPosition({0, 0, 0});
        laser = machine->AddComponent<LaserMachineBehaviour>();
        for (int i = 0; i < 4; ++i) {
            auto* beam = GameObject::Create("Beam", centre)->AddComponent<Engine::LineRenderer>();
            beam->setPositionCount(5);
            beams.push_back(beam);
            laser->EditLineRenderers().push_back(beam);
        }
        laser->SetLineRenderersParent(centre);
        laser->SetLineRendererRadiusAnchor(centre->Find("Radius"));
        laser->SetFocalPointAnchor(aim);
        laser->Initialize(nullptr);
        Frame();
    }

    /// Frames of 1/60 s, the behaviour stepped after each as its state does.
    void Run(float seconds) {
        // The added half rounds to the nearest whole frame, where the bare cast would cut 53.99
        // down to 53.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
            laser->UpdateBehaviour(Engine::Time::deltaTime());
        }
    }

    static LaserSequenceData Sequence(eRotationSequence rotation, float duration, bool rotate = false) {
        LaserSequenceData data;
        data.m_RotationSequence = rotation;
        data.m_Rotate = rotate;
        data.m_Duration = duration;
        return data;
    }

    float RingAngle() const { return centre->localEulerAngles().z; }

    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    Engine::Transform* centre = nullptr;
    Engine::Transform* aim = nullptr;
    LaserMachineBehaviour* laser = nullptr;
    std::vector<Engine::LineRenderer*> beams;
};

TEST_F(LaserMachineTest, ATriggerLaysTheRingOutInTheXYPlaneAndEachBeamEndsOnTheTerrain) {
    laser->LaserSequences() = {Sequence(eRotationSequence::None, 5.0f)};
    laser->TriggerBehavior();
    // The four beams stand 90 degrees apart, counter-clockwise from the +x side, in the order they
    // were added: beam 1 is on top, beam 3 at the bottom.
    ExpectNear(beams[0]->transform()->position(), {2, 10, 0});
    ExpectNear(beams[1]->transform()->position(), {0, 12, 0});
    ExpectNear(beams[2]->transform()->position(), {-2, 10, 0});
    ExpectNear(beams[3]->transform()->position(), {0, 8, 0});

    Run(1.0f / 60.0f);
    // The beam straight above the aim point meets the terrain there, and its
    // points span the whole way: the last one lies on the end point.
    const std::vector<Vector3>& points = beams[1]->GetPositions();
    ExpectNear(points.front(), {0, 12, 0});
    ExpectNear(points[2], {0, 6, 0});
    ExpectNear(points.back(), {0, 0, 0});
    for (Engine::LineRenderer* beam : beams) EXPECT_NEAR(beam->GetPositions().back().y, 0.0f, kTolerance);
}

TEST_F(LaserMachineTest, WithNoTerrainInReachABeamEndsAtItsTargetAndASinglePointBeamDrawsItsEmitter) {
    laser->LaserSequences() = {Sequence(eRotationSequence::None, 5.0f)};
    // The aim point is moved level with the ring's centre, so beam 1 drops only 2 in about 20.1
    // units. After 35 units it is at about (0, 8.5, 34.8), still well above the terrain.
    aim->setPosition({0, 10, 20});
    // A count of one leaves no interval between points, so spacing them by count - 1 would divide
    // by zero; the emitter's own position is expected instead.
    beams[3]->setPositionCount(1);
    laser->TriggerBehavior();
    Run(1.0f / 60.0f);
    // From (0, 12, 0) towards the aim point: 35 units along that direction.
    const Vector3 origin{0, 12, 0};
    const Vector3 target = origin + Vector3::Normalize(Vector3{0, 10, 20} - origin) * 35.0f;
    ExpectNear(beams[1]->GetPositions().back(), target);
    ASSERT_EQ(beams[3]->positionCount(), 1);
    ExpectNear(beams[3]->GetPosition(0), {0, 8, 0});
}

TEST_F(LaserMachineTest, OneFullRotationSequenceRepeatsTurningTheOtherWayEachTime) {
    laser->LaserSequences() = {Sequence(eRotationSequence::Full_Rotation, 2.0f)};
    laser->TriggerBehavior();
    EXPECT_FLOAT_EQ(laser->FullZRotation().z, -360.0f) << "flipped after the first turn";
    Run(0.5f);
    EXPECT_NEAR(RingAngle(), 90.0f, 2.0f);
    // Now 2.5 s in: the second turn began at 2 s and has run for 0.5 s of its 2, so the ring has
    // gone from 0 to -90, read as 270. One frame turns it 3 degrees, which the wider tolerance
    // leaves room for.
    Run(2.0f);
    EXPECT_EQ(laser->CurrentSequenceIndex(), 0) << "the one sequence again";
    EXPECT_NEAR(RingAngle(), 270.0f, 4.0f) << "a quarter turn back";
    EXPECT_FLOAT_EQ(laser->FullZRotation().z, 360.0f);
}

TEST_F(LaserMachineTest, TheOscillationStopsWithItsSequenceAndAtTheCleanUp) {
    laser->LaserSequences() = {Sequence(eRotationSequence::Oscillate, 3.0f), Sequence(eRotationSequence::None, 3.0f)};
    laser->TriggerBehavior();
    // The three legs are all set up within the trigger, each negating the value once: 360 becomes
    // -360, 360 and -360 again.
    EXPECT_FLOAT_EQ(laser->FullZRotation().z, -360.0f) << "negated three times";
    Run(0.5f);
    EXPECT_NEAR(RingAngle(), 60.0f, 2.0f) << "the first leg: a sixth of a turn in a sixth of the time";
    Run(2.7f);
    ASSERT_EQ(laser->CurrentSequenceIndex(), 1);
    const float settled = RingAngle();
    EXPECT_NEAR(settled, 240.0f, 2.0f) << "all three legs ended with their sequence";
    Run(1.0f);
    EXPECT_NEAR(RingAngle(), settled, 0.01f) << "no leg goes on in the next sequence";

    Run(2.0f);  // the oscillation again
    ASSERT_EQ(laser->CurrentSequenceIndex(), 0);
    // At 6.2 s the list has wrapped round and the first leg is under way, so the clean-up has a
    // live tween to stop; without this check the next one could pass on an idle ring.
    EXPECT_TRUE(Engine::Tweening::Tweens::IsTweening(centre));
    laser->CleanUp();
    EXPECT_FALSE(Engine::Tweening::Tweens::IsTweening(centre)) << "the clean-up stops every leg";
    for (Engine::LineRenderer* beam : beams) EXPECT_FALSE(beam->gameObject()->activeSelf());
}

TEST_F(LaserMachineTest, TheBloomOpensToItsTargetAndTheFanSweepsTheAimPointBackByTheEnd) {
    LaserSequenceData data = Sequence(eRotationSequence::None, 4.0f);
    data.m_BloomSequence = eBloomSequence::OpenClose;
    data.m_FocalPointSequence = eFocalPointSequence::VerticalFan;
    laser->LaserSequences() = {data};
    laser->TriggerBehavior();
    Run(1.0f);
    EXPECT_NEAR(aim->position().y, 1.0f, 0.05f) << "up by half the fan's height";
    Run(1.0f);
    EXPECT_NEAR(laser->BloomAmount(), 2.5f, 0.05f) << "fully open halfway";
    Run(1.0f);
    EXPECT_NEAR(aim->position().y, -1.0f, 0.05f);
    Run(1.0f);
    EXPECT_NEAR(laser->BloomAmount(), 0.0f, 0.1f) << "closed again";
    EXPECT_NEAR(aim->position().y, 0.0f, 0.05f);
}

TEST_F(LaserMachineTest, ATriggerWhileActiveLaysTheRingOutAgainAndStartsOverFromTheFirstSequence) {
    laser->LaserSequences() = {Sequence(eRotationSequence::None, 1.0f), Sequence(eRotationSequence::None, 1.0f)};
    laser->TriggerBehavior();
    Run(1.5f);
    ASSERT_EQ(laser->CurrentSequenceIndex(), 1);
    // Only a fresh layout can bring this beam back to (2, 10, 0), so the check below cannot pass
    // on the work of the first trigger.
    beams[0]->transform()->setPosition({5, 5, 5});
    laser->TriggerBehavior();
    EXPECT_EQ(laser->CurrentSequenceIndex(), 0);
    ExpectNear(beams[0]->transform()->position(), {2, 10, 0});
    // 0.9 s is short of the full second. Had the 0.5 s already spent in the second sequence been
    // carried over, the index would have moved on after another 0.5 s.
    Run(0.9f);
    EXPECT_EQ(laser->CurrentSequenceIndex(), 0) << "the first sequence runs its whole length again";
}

TEST_F(LaserMachineTest, WithoutSequencesTheBeamsStayHiddenWithAnError) {
    Engine::ScopedLogCapture log;
    laser->TriggerBehavior();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "No laser sequence is set"));
    for (Engine::LineRenderer* beam : beams) EXPECT_FALSE(beam->gameObject()->activeSelf());
    // No check follows: stepping a machine that never started just has to get through without a
    // crash.
    Run(0.5f);
}

}  // namespace
