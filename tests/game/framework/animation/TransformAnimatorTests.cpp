#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/framework/animation/AlignToRenderer.h"
#include "game/framework/animation/BouncyScale.h"
#include "game/framework/animation/ObjectRotator.h"
#include "game/framework/animation/SinScaling.h"
#include "game/framework/animation/SpherizePosition.h"
#include "game/framework/animation/TransformSyncHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using namespace Tamsel::Racing;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformAnimatorTest : public EngineTesting::EngineTest {};

// --- bounce -----------------------------------------------------------------

class BouncyScaleTest : public TransformAnimatorTest {
protected:
    void SetUp() override {
        TransformAnimatorTest::SetUp();
        item = GameObject::Create("Badge");
        bounce = GameObject::Create("Bouncer")->AddComponent<BouncyScale>();
        bounce->m_ItemToScale = item;
        bounce->m_StartScale = Vector3(0, 0, 1);
        bounce->m_BounceValues = {
            {Vector3(1.2f, 1.2f, 1), 0.1f}, {Vector3(0.9f, 0.9f, 1), 0.1f}, {Vector3(1, 1, 1), 0.1f}};
        bounce->Initialize(true);
    }
    Vector3 Scale() const { return item->transform()->localScale(); }

    GameObject* item = nullptr;
    BouncyScale* bounce = nullptr;
    int done = 0;
    int started = 0;
};

TEST_F(BouncyScaleTest, EasesThroughTheKeysAndRunsTheDoneCallbackOnce) {
    EXPECT_FLOAT_EQ(bounce->TotalTime(), 0.3f);
    bounce->StartBounce(
        0.0f, [this] { ++done; }, [this] { ++started; });
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(bounce->IsUpdating());

    Frame(0.05f);
    EXPECT_NEAR(Scale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(Scale().y, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(Scale().z, 1.0f);
    Frames(2, 0.05f);
    EXPECT_NEAR(Scale().x, 1.05f, 1e-4f);
    Frames(2, 0.05f);
    EXPECT_EQ(done, 0);
    Frames(3, 0.05f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(bounce->IsUpdating());
    ExpectNear(Scale(), Vector3(1, 1, 1));
    Frames(3, 0.05f);
    EXPECT_EQ(done, 1);
}

TEST_F(BouncyScaleTest, TheBounceIsDoneExactlyAtItsTotalTime) {
    bounce->StartBounce(0.0f, [this] { ++done; });
    Frames(2, 0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(Scale().x, 0.9f, 1e-5f);  // the second key reached, the third not begun
    Frame(0.1f);                          // 0.3 s: the sum of the keys' times
    EXPECT_EQ(done, 1);
    ExpectNear(Scale(), Vector3(1, 1, 1));
}

TEST_F(BouncyScaleTest, OvershootingEaseIsClampedAtTheKey) {
    bounce->m_BounceValues = {{Vector3(2, 2, 1), 0.2f, Engine::Tweening::Ease::OutBack}};
    bounce->StartBounce(0.0f);
    for (int i = 0; i < 4; ++i) {
        Frame(0.04f);
        EXPECT_LE(Scale().x, 2.0f + 1e-5f);
    }
    EXPECT_NEAR(Scale().x, 2.0f, 1e-5f);  // OutBack is past 1 here; clamped to the key
}

TEST_F(BouncyScaleTest, DelayStandsStillDuringTheGlobalPause) {
    bounce->StartBounce(4.0f, {}, [this] { ++started; });
    Frames(4, 0.25f);  // 1 s
    Tamsel::Pausing::PauseManager::Instance().Pause();
    Frames(8, 0.25f);  // 2 s paused
    Tamsel::Pausing::PauseManager::Instance().Resume();
    Frames(11, 0.25f);  // 5.75 s in all
    EXPECT_EQ(started, 0);
    Frame(0.25f);  // 6 s
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(bounce->IsUpdating());
}

TEST_F(BouncyScaleTest, StopBounceDropsCallbacksAndCanForceTheFinalScale) {
    bounce->StartBounce(0.0f, [this] { ++done; });
    Frame(0.05f);
    bounce->StopBounce(true);
    ExpectNear(Scale(), Vector3(1, 1, 1));
    Frames(10, 0.05f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(bounce->IsUpdating());

    bounce->StartBounce(
        1.0f, [this] { ++done; }, [this] { ++started; });
    bounce->StopBounce(false);
    Frames(30, 0.05f);
    EXPECT_EQ(started, 0);  // the delay's callback went with the stop
    ExpectNear(Scale(), Vector3(0, 0, 1));

    bounce->m_BounceValues.clear();
    bounce->StartBounce(0.0f, [this] { ++done; });
    Frame(0.05f);
    EXPECT_EQ(done, 1);  // no keys: done on the first update, at the start scale
    ExpectNear(Scale(), Vector3(0, 0, 1));
}

// --- breathing scale ------------------------------------------------------------

TEST(SinScalingTime, WrapsIntoOnePeriodAndHoldsWithoutAPositiveFrequency) {
    struct Case {
        float time, deltaTime, frequency, expected;
    };
    const float period = SinScaling::TWO_PI;  // frequency 1
    const Case cases[] = {
        {0.5f, 0.25f, 1.0f, 0.75f},
        {period - 0.1f, 0.3f, 1.0f, 0.2f},
        {0.0f, 3.0f * period + 0.5f, 1.0f, 0.5f},  // several periods in one frame
        {0.4f, 0.25f, 0.0f, 0.4f},
        {0.4f, 0.25f, -2.0f, 0.4f},  // a negative frequency holds instead of looping for ever
        {0.4f, 0.25f, std::nanf(""), 0.4f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SinScaling::UpdateTime(c.time, c.deltaTime, c.frequency), c.expected, 1e-4f)
            << "time " << c.time << " dt " << c.deltaTime << " frequency " << c.frequency;
}

TEST_F(TransformAnimatorTest, SinScalingBreathesPerAxisAroundTheStartScale) {
    GameObject* node = GameObject::Create("Breathing");
    node->transform()->setLocalScale(Vector3(1, 2, 3));
    auto* sin = node->AddComponent<SinScaling>();
    sin->m_Amplitude = Vector3(0.1f, 0.5f, 0.5f);
    sin->m_Frequency = Vector3(2.0f * std::numbers::pi_v<float>, 0.0f, -1.0f);
    sin->m_TimeOffset = 0.25f;  // a quarter cycle: sin starts at its top

    Frame(0.25f);  // x is a quarter cycle on, at the phase's half-turn mark
    EXPECT_NEAR(node->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(node->transform()->localScale().y, 2.5f, 1e-4f);
    EXPECT_NEAR(node->transform()->localScale().z, 3.5f, 1e-4f);
    Frame(0.25f);
    EXPECT_NEAR(node->transform()->localScale().x, 0.9f, 1e-4f);
    Frames(6, 0.25f);  // two whole cycles in all: back where it started
    EXPECT_NEAR(node->transform()->localScale().x, 1.1f, 1e-4f);
    EXPECT_LT(sin->Time().x, 1.0f);
    EXPECT_NEAR(node->transform()->localScale().y, 2.5f, 1e-4f);
    EXPECT_NEAR(node->transform()->localScale().z, 3.5f, 1e-4f);
    EXPECT_EQ(sin->m_AnimationAnchor.get(), node->transform());
}

// --- spin, position copy ------------------------------------------------------

TEST_F(TransformAnimatorTest, ObjectRotatorSpinsAboutLocalY) {
    auto* rotator = GameObject::Create("Rotator")->AddComponent<ObjectRotator>();
    Transform* wheel = GameObject::Create("Wheel")->transform();
    rotator->m_ObjectToRotate = wheel;
    rotator->m_RotationSpeed = 90.0f;
    Frames(6, 0.25f);
    EXPECT_NEAR(wheel->localEulerAngles().y, 135.0f, 1e-3f);
    EXPECT_NEAR(wheel->localEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(TransformAnimatorTest, TransformSyncCopiesLocalOrWorldPosition) {
    struct Case {
        bool sync, local;
        Vector3 expected;
    };
    const Case cases[] = {
        {true, false, Vector3(11, 0, 0)},
        {true, true, Vector3(1, 0, 0)},
        {false, false, Vector3(0, 0, 0)},
    };
    for (const auto& c : cases) {
        Transform* parent = GameObject::Create("Parent")->transform();
        parent->setPosition(Vector3(10, 0, 0));
        Transform* target = GameObject::Create("Target", parent)->transform();
        target->setLocalPosition(Vector3(1, 0, 0));
        target->setLocalScale(Vector3(5, 5, 5));
        Transform* follower = GameObject::Create("Follower")->transform();
        auto* sync = follower->gameObject()->AddComponent<TransformSyncHandler>();
        sync->m_Transform = follower;
        sync->m_TargetTransform = target;
        sync->m_SyncPositionProperties = {c.sync, c.local};
        Frame();
        ExpectNear(follower->position(), c.expected);
        ExpectNear(follower->localScale(), Vector3(1, 1, 1));
    }
}

// --- renderer alignment -------------------------------------------------------

TEST_F(TransformAnimatorTest, AlignToRendererPlacesTheNodeOnTheBoundsWithAScaledOffset) {
    auto* reference = GameObject::Create("Reference")->AddComponent<Engine::MeshRenderer>();
    reference->setBounds(Engine::Bounds(Vector3(0, 0, 5), Vector3(4, 2, 0)));
    using ePosition = AlignToRenderer::ePosition;
    struct Case {
        ePosition anchor;
        Vector3 expected;
    };
    const Case cases[] = {
        {ePosition::CENTRE, Vector3(0, 0, 5)},       {ePosition::TOP, Vector3(0, 1, 5)},
        {ePosition::BOTTOM, Vector3(0, -1, 5)},      {ePosition::LEFT, Vector3(-2, 0, 5)},
        {ePosition::RIGHT, Vector3(2, 0, 5)},        {ePosition::UPPER_LEFT, Vector3(-2, 1, 5)},
        {ePosition::UPPER_RIGHT, Vector3(2, 1, 5)},  {ePosition::LOWER_LEFT, Vector3(-2, -1, 5)},
        {ePosition::LOWER_RIGHT, Vector3(2, -1, 5)},
    };
    for (const auto& c : cases) {
        auto* align = GameObject::Create("Label")->AddComponent<AlignToRenderer>();
        align->m_Reference = reference;
        align->m_Anchor = c.anchor;
        align->Realign();
        ExpectNear(align->transform()->position(), c.expected);
    }

    // The offset follows the node's scale relative to its scale at creation.
    auto* align = GameObject::Create("Scaled")->AddComponent<AlignToRenderer>();
    align->m_Reference = reference;
    align->m_Anchor = ePosition::UPPER_RIGHT;
    align->transform()->setLocalScale(Vector3(2, 3, 1));
    align->SetHardOffset(Vector3(1, 1, 1));
    ExpectNear(align->transform()->position(), Vector3(4, 4, 6));

    auto* alone = GameObject::Create("Alone")->AddComponent<AlignToRenderer>();
    alone->transform()->setPosition(Vector3(7, 7, 7));
    alone->Realign();  // no reference: nothing
    ExpectNear(alone->transform()->position(), Vector3(7, 7, 7));
}

// --- sphere placement -------------------------------------------------------

TEST_F(TransformAnimatorTest, SpherizePositionPlacesAndFacesOutwards) {
    struct Case {
        Vector3 centre, centreEuler;
        float theta, phi;
        Vector3 position, forward;
    };
    const Case cases[] = {
        {Vector3(0, 0, 0), Vector3(0, 0, 0), 0.5f, 0.5f, Vector3(0, 2, 0), Vector3(0, 1, 0)},
        {Vector3(0, 0, 0), Vector3(0, 0, 0), 0.0f, 0.5f, Vector3(2, 0, 0), Vector3(1, 0, 0)},
        {Vector3(1, 0, 0), Vector3(0, 90, 0), 0.0f, 0.0f, Vector3(3, 0, 0), Vector3(1, 0, 0)},
    };
    for (const auto& c : cases) {
        Transform* centre = GameObject::Create("Centre")->transform();
        centre->setPosition(c.centre);
        centre->setEulerAngles(c.centreEuler);
        centre->setLocalScale(Vector3(9, 9, 9));  // scale does not apply
        auto* sphere = GameObject::Create("Satellite")->AddComponent<SpherizePosition>();
        sphere->m_SphereCentre = centre;
        sphere->m_Radius = 2.0f;
        sphere->m_Theta = c.theta;
        sphere->m_Phi = c.phi;
        sphere->Refresh();
        ExpectNear(sphere->transform()->position(), c.position);
        ExpectNear(sphere->transform()->forward(), c.forward);
    }
}

TEST_F(TransformAnimatorTest, SpherizeYawRollsAboutTheForwardAxis) {
    Transform* centre = GameObject::Create("Centre")->transform();
    auto* sphere = GameObject::Create("Satellite")->AddComponent<SpherizePosition>();
    sphere->m_SphereCentre = centre;
    sphere->m_Radius = 1.0f;
    sphere->m_Phi = 0.0f;  // straight along +z
    sphere->m_Yaw = 0.5f;  // a quarter turn
    sphere->Refresh();
    ExpectNear(sphere->transform()->forward(), Vector3(0, 0, 1));
    ExpectNear(sphere->transform()->up(), Vector3(-1, 0, 0));

    sphere->m_SphereCentre = nullptr;
    sphere->transform()->setPosition(Vector3(5, 5, 5));
    sphere->Refresh();
    ExpectNear(sphere->transform()->position(), Vector3(5, 5, 5));
}

}  // namespace
