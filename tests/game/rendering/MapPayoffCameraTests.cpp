// The payoff camera's flight: constant speed along its path with the wrap at
// the path's end, the eased look-at glides (the first listed stretch wins,
// both ends inclusive), the look-at targets placed over the grid, and no
// flight while the camera is idle.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/tracks/curves/BezierPath.h"
#include "game/rendering/MapPayoffCamera.h"
#include "tests/game/rendering/TestRaceCameraScene.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Tamsel::Racing::MapPayoffCamera;

// Sets up a payoff camera with its own targets and a straight path of 100 units, and calls its
// update directly with chosen time steps. No engine frames or camera context are involved, so
// distance, ratio and target positions follow from simple arithmetic. Each test activates the
// camera first, because activation places the look-at targets and allows the flight.
class MapPayoffCameraTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* node = GameObject::Create("Payoff");
        payoff = node->AddComponent<MapPayoffCamera>();
        payoff->m_Camera = GameObject::Create("Camera", node->transform())->AddComponent<Engine::Rig::VirtualCamera>();
        payoff->m_FollowTarget = Target("Follow");
        payoff->m_CurrentLookAtTarget = Target("LookAt");
        payoff->m_FirstLookAtTarget = Target("First");
        payoff->m_SecondLookAtTarget = Target("Second");
        path = GameObject::Create("Path")->AddComponent<Tamsel::Curves::BezierPath>();
        // A straight cubic with evenly spaced handles: the ratio is the share of its 100 units.
        path->SetPoints({{0, 0, 0}, {100.0f / 3, 0, 0}, {200.0f / 3, 0, 0}, {100, 0, 0}});
        path->PreCalculatePoints();
        // The length is given by hand and must match the points above, since it turns distance
        // into ratio: at 20 units a second the ratio grows by 0.2 a second.
        path->SetLength(100.0f);
        payoff->m_FollowTargetBezier = path;
        payoff->m_CameraVelocity = 20.0f;
        scene.tiles = {{2.0f, 8, 6}};
        Tamsel::Racing::SetRaceCameraScene(&scene);
    }
    void TearDown() override {
        // The shared pointer refers to this fixture's scene member, which is about to be
        // destroyed.
        Tamsel::Racing::SetRaceCameraScene(nullptr);
        EngineTest::TearDown();
    }
    Transform* Target(const char* name) { return GameObject::Create(name)->transform(); }
    // Splits the time into equal updates, so that a test covers summing many small steps and not
    // one large one.
    void Fly(float seconds, int steps) {
        for (int i = 0; i < steps; ++i) payoff->UpdateCamera(seconds / static_cast<float>(steps));
    }

    EngineTesting::TestRaceCameraScene scene;
    MapPayoffCamera* payoff = nullptr;
    Tamsel::Curves::BezierPath* path = nullptr;
};

TEST_F(MapPayoffCameraTest, FliesAtConstantSpeedAndWrapsAtThePathsEnd) {
    payoff->ActivateCamera();
    EXPECT_EQ(payoff->m_Camera.get()->Priority(), 15);
    // 2.5 seconds at 20 units a second make 50 of 100 units, hence a ratio of 0.5 and x at 50.
    Fly(2.5f, 25);
    EXPECT_NEAR(payoff->Ratio(), 0.5f, 1e-3f);
    EXPECT_NEAR(payoff->m_FollowTarget.get()->position().x, 50.0f, 0.05f);
    // 52 units more. The 2 units past the end must carry over into the next round; a restart at 0
    // would fail here.
    Fly(2.6f, 26);
    EXPECT_NEAR(payoff->Ratio(), 0.02f, 1e-3f) << "102 units flown on a loop of 100";
    EXPECT_NEAR(payoff->CurrentDistance(), 2.0f, 0.01f);
}

TEST_F(MapPayoffCameraTest, AnIdleCameraDoesNotFly) {
    payoff->ActivateCamera();
    payoff->DeactivateCamera();
    EXPECT_EQ(payoff->m_Camera.get()->Priority(), 10);
    Fly(1.0f, 10);
    EXPECT_EQ(payoff->CurrentDistance(), 0.0f);
    EXPECT_EQ(payoff->m_FollowTarget.get()->position(), Vector3::zero);
}

TEST_F(MapPayoffCameraTest, APathWithoutLengthKeepsTheTargetAtItsStart) {
    // All four points coincide and the length is 0, so distance over length has no usable value.
    // The ratio must stay 0, which leaves the target on the common point.
    path->SetPoints({{5, 1, 2}, {5, 1, 2}, {5, 1, 2}, {5, 1, 2}});
    path->PreCalculatePoints();
    path->SetLength(0.0f);
    payoff->ActivateCamera();
    Fly(1.0f, 10);
    EXPECT_EQ(payoff->Ratio(), 0.0f);
    EXPECT_EQ(payoff->m_FollowTarget.get()->position(), Vector3(5, 1, 2));
}

TEST_F(MapPayoffCameraTest, TheLookAtTargetsSitOverTheGridsQuarters) {
    payoff->ActivateCamera();
    // Tiles of 2 on a grid of 8 by 6: columns at x = 2 i, rows at z = 2 j.
    EXPECT_EQ(payoff->m_FirstLookAtTarget.get()->position(), Vector3(3, 0, 5));
    // Columns 0 to 3 stand at x 0, 2, 4 and 6, with a mean of 3; columns 4 to 7 stand at 8 to 14,
    // with a mean of 11. The six rows run from z 0 to 10, with a mean of 5.
    EXPECT_EQ(payoff->m_SecondLookAtTarget.get()->position(), Vector3(11, 0, 5));
    // Activation starts the moving look point on the first target.
    EXPECT_EQ(payoff->m_CurrentLookAtTarget.get()->position(), Vector3(3, 0, 5));
}

TEST_F(MapPayoffCameraTest, TheLookPointGlidesThroughTheFirstStretchThatHoldsTheRatio) {
    Transform* a = Target("A");
    Transform* b = Target("B");
    Transform* c = Target("C");
    b->setPosition({10, 0, 0});
    c->setPosition({0, 0, 40});
    // The stretches overlap from 0.3 to 0.4 and lead to quite different places, so each result
    // shows which one was used. At 0.3 the first gives (5, 0, 0), while the second would give (0,
    // 0, 40).
    payoff->m_LookAtTransitions = {{0.2f, 0.4f, a, b}, {0.3f, 0.6f, c, a}};
    payoff->m_LookAtEaseType = Engine::Tweening::Ease::Linear;
    payoff->ActivateCamera();
    struct Case {
        const char* what;
        float distance;  // where the flight is before a step of 0
        Vector3 look;
    };
    // At distance 45 the ratio is 0.45, which is (0.45 - 0.3) / (0.6 - 0.3) = 0.5 of the second
    // stretch, half way from z 40 to 0.
    const Case cases[] = {
        {"before any stretch: where activation put it", 10.0f, Vector3(3, 0, 5)},
        {"half way through the first", 30.0f, Vector3(5, 0, 0)},
        {"exactly at the first's end", 40.0f, Vector3(10, 0, 0)},
        {"only the second holds it", 45.0f, Vector3(0, 0, 40.0f * (1.0f - 0.5f))},
        {"after every stretch: stays", 80.0f, Vector3(0, 0, 20)},
    };
    // The order of the cases matters, as they share one look point: the first relies on activation
    // and the last on the position left by the case before it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        payoff->SetCurrentDistance(k.distance);
        // A step of 0 evaluates the distance just set without flying on from it.
        payoff->UpdateCamera(0.0f);
        const Vector3 look = payoff->m_CurrentLookAtTarget.get()->position();
        EXPECT_NEAR((look - k.look).magnitude(), 0.0f, 1e-3f) << look.x << ", " << look.y << ", " << look.z;
    }
    payoff->m_LookAtEaseType = Engine::Tweening::Ease::InOutSine;
    // Ratio 0.25 is a quarter of the stretch from 0.2 to 0.4. The sine ease turns 0.25 into (1 -
    // cos(45 degrees)) / 2, about 0.146, so x is about 1.46 where a linear glide would give 2.5.
    payoff->SetCurrentDistance(25.0f);
    payoff->UpdateCamera(0.0f);
    EXPECT_NEAR(payoff->m_CurrentLookAtTarget.get()->position().x, 10.0f * 0.1464466f, 1e-3f);
}

}  // namespace
