// The bodies and aims: framing a target on the screen with and without a
// dead zone, the transposer's damping coming exactly to rest, the orbital
// heading, the tracked dolly, the composer, the group composer's limits,
// and the extensions called after each stage in order.
#include <vector>

#include <gtest/gtest.h>

#include "engine/rig/Composer.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/GroupComposer.h"
#include "engine/rig/OrbitalTransposer.h"
#include "engine/rig/RigExtension.h"
#include "engine/rig/SmoothPath.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/TrackedDolly.h"
#include "engine/rig/Transposer.h"
#include "tests/engine/rig/RigTestSupport.h"

namespace {

using namespace Engine;
using namespace Engine::Rig;
using RigTesting::RigTest;

class BodyAimTest : public RigTest {
protected:
    // Adds a framing body that reaches its goal in a single Update: with all three dampings at
    // zero there is no lag to wait out. Tests that use it can check the view right after one step.
    FramingTransposer* Framing(VirtualCamera* c, float x, float y) {
        auto* body = c->gameObject()->AddComponent<FramingTransposer>();
        body->m_ScreenX = x;
        body->m_ScreenY = y;
        body->m_CameraDistance = 8.0f;
        body->m_XDamping = body->m_YDamping = body->m_ZDamping = 0.0f;
        return body;
    }
};

TEST_F(BodyAimTest, TheFramingTransposerPutsItsTargetOnItsScreenPoint) {
    struct Case {
        float screenX, screenY;  // y down
        float viewportX, viewportY;
    };
    // Screen y counts down from the top and viewport y up from the bottom, so a screen y of 0.2 is
    // expected at 1 - 0.2 = 0.8.
    for (const Case c : {Case{0.5f, 0.5f, 0.5f, 0.5f}, Case{0.25f, 0.5f, 0.25f, 0.5f}, Case{0.7f, 0.2f, 0.7f, 0.8f}}) {
        SCOPED_TRACE(testing::Message() << c.screenX << ", " << c.screenY);
        Transform* target = MakeTarget("Target", Vector3(1, 0.5f, 2));
        // The camera starts away from the target and turned, so the target can only land on its
        // point if the body works along the camera's own axes.
        VirtualCamera* v = MakeCamera("Framing", 15, Vector3(5, 5, -5), Quaternion::Euler(25, -30, 0));
        v->SetFollow(target);
        Framing(v, c.screenX, c.screenY);
        Update();
        const Vector3 seen = camera->WorldToViewportPoint(target->position());
        EXPECT_NEAR(seen.x, c.viewportX, 1e-4f);
        EXPECT_NEAR(seen.y, c.viewportY, 1e-4f);
        // The viewport z is the distance in front of the camera, the 8 set in Framing.
        EXPECT_NEAR(seen.z, 8.0f, 1e-4f);
        // Removed at once, so that the next case's camera, which has the same priority, has no
        // rival.
        Object::DestroyImmediate(v->gameObject());
        Object::DestroyImmediate(target->gameObject());
    }
}

TEST_F(BodyAimTest, ADeadZoneOfPointEightIgnoresASmallMoveAndFollowsALargeOneToItsEdge) {
    Transform* target = MakeTarget("Target", Vector3::zero);
    VirtualCamera* v = MakeCamera("Framing", 15, Vector3(0, 0, -20));
    v->SetFollow(target);
    FramingTransposer* body = Framing(v, 0.5f, 0.5f);
    // A width of 0.8 around the screen point 0.5 lets the target roam from 0.1 to 0.9 before the
    // camera moves.
    body->m_DeadZoneWidth = 0.8f;
    body->m_DeadZoneHeight = 0.8f;
    Update();
    const Vector3 settled = ViewPosition();

    target->setPosition(Vector3(1.0f, 0.5f, 0.0f));
    Update();
    EXPECT_EQ(ViewPosition(), settled) << "inside the dead zone";

    // Moved along x alone, so the target leaves through the right side. The camera follows just
    // far enough to hold it at 0.5 + 0.4 = 0.9 and does not centre it again.
    target->setPosition(Vector3(30.0f, 0.0f, 0.0f));
    Update();
    EXPECT_NE(ViewPosition(), settled);
    EXPECT_NEAR(camera->WorldToViewportPoint(target->position()).x, 0.9f, 1e-4f) << "held at the dead zone's edge";
}

TEST_F(BodyAimTest, TransposerDampingApproachesAndComesExactlyToRest) {
    Transform* target = MakeTarget("Target", Vector3::zero);
    VirtualCamera* v = MakeCamera("Follow", 15);
    v->SetFollow(target);
    auto* body = v->gameObject()->AddComponent<Transposer>();
    // In world space the offset is simply added to the target's position, so the goals are (0, 2,
    // -6) and later (10, 2, -6). The damping keeps its default here, since it is what is being
    // tested.
    body->m_BindingMode = eBindingMode::WorldSpace;
    body->m_FollowOffset = Vector3(0, 2, -6);
    Update();
    EXPECT_EQ(ViewPosition(), Vector3(0, 2, -6)) << "the first update snaps";

    target->setPosition(Vector3(10, 0, 0));
    // One short step must cover part of the 10 units: neither stay put nor jump to the goal.
    Update(1, 0.1f);
    EXPECT_GT(ViewPosition().x, 0.0f);
    EXPECT_LT(ViewPosition().x, 10.0f);
    // Six seconds in all. The check after it allows no tolerance, so the remaining distance has to
    // vanish and not merely become small.
    Update(60, 0.1f);
    EXPECT_EQ(ViewPosition(), Vector3(10, 2, -6)) << "exactly at rest";
}

TEST_F(BodyAimTest, TheOrbitalHeadingTurnsTheOffsetByItsBiasAndInput) {
    Transform* target = MakeTarget("Target", Vector3(1, 0, 1));
    VirtualCamera* v = MakeCamera("Orbit", 15);
    v->SetFollow(target);
    auto* body = v->gameObject()->AddComponent<OrbitalTransposer>();
    body->m_XDamping = body->m_YDamping = body->m_ZDamping = 0.0f;
    body->m_FollowOffset = Vector3(0, 0, -5);
    body->m_Heading.m_Definition = eHeadingDefinition::WorldForward;
    // A quarter turn about the up axis takes the offset (0, 0, -5) to (-5, 0, 0). Added to the
    // target at (1, 0, 1), that gives (-4, 0, 1).
    body->m_Heading.m_Bias = 90.0f;
    Update();
    EXPECT_NEAR(Vector3::Distance(ViewPosition(), Vector3(-4, 0, 1)), 0.0f, 1e-4f);

    body->m_XAxis.m_MaxSpeed = 90.0f;
    body->m_XAxis.m_InputAxisValue = 1.0f;
    Update(4);  // a second at 90 degrees a second
    // The input's 90 degrees add to the bias of 90. At 180 the offset is (0, 0, 5), which puts the
    // camera at (1, 0, 6).
    EXPECT_NEAR(body->Heading(), 180.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(ViewPosition(), Vector3(1, 0, 6)), 0.0f, 1e-4f);
}

TEST_F(BodyAimTest, TheTrackedDollyRidesItsPathAtItsPosition) {
    GameObject* track = GameObject::Create("Track");
    auto* path = track->AddComponent<SmoothPath>();
    path->m_Waypoints = {{Vector3(0, 0, 0)}, {Vector3(10, 0, 0)}};
    VirtualCamera* v = MakeCamera("Dolly", 15);
    auto* dolly = v->gameObject()->AddComponent<TrackedDolly>();
    dolly->m_Path = path;
    dolly->m_PositionUnits = ePositionUnits::Normalized;
    // Halfway along the straight 10-unit path is (5, 0, 0), and the path offset lifts the camera
    // by 1. No follow target is set, so the position comes from the path alone.
    dolly->m_PathPosition = 0.5f;
    dolly->m_PathOffset = Vector3(0, 1, 0);
    Update();
    EXPECT_NEAR(Vector3::Distance(ViewPosition(), Vector3(5, 1, 0)), 0.0f, 1e-4f);
}

TEST_F(BodyAimTest, TheComposerCentresItsLookAtPoint) {
    Transform* target = MakeTarget("Target", Vector3(3, 2, 0));
    VirtualCamera* v = MakeCamera("Aim", 15, Vector3(0, 0, -10));
    v->SetLookAt(target);
    auto* aim = v->gameObject()->AddComponent<Composer>();
    aim->m_HorizontalDamping = aim->m_VerticalDamping = 0.0f;
    Update();
    const Vector3 seen = camera->WorldToViewportPoint(target->position());
    EXPECT_NEAR(seen.x, 0.5f, 1e-4f);
    EXPECT_NEAR(seen.y, 0.5f, 1e-4f);
    EXPECT_NEAR(camera->transform()->eulerAngles().z, 0.0f, 1e-3f) << "levelled to the up direction";

    // Only the side is checked: asking for 0.25 must bring the target left of the centre.
    aim->m_ScreenX = 0.25f;
    target->setPosition(Vector3(-2, 1, 0));
    Update();
    EXPECT_LT(camera->WorldToViewportPoint(target->position()).x, 0.5f);
}

TEST_F(BodyAimTest, TheGroupComposerZoomsWithinItsFieldOfViewLimits) {
    GameObject* groupObject = GameObject::Create("Group");
    auto* group = groupObject->AddComponent<TargetGroup>();
    Transform* a = MakeTarget("A", Vector3(-0.1f, 0, 500));
    Transform* b = MakeTarget("B", Vector3(0.1f, 0, 500));
    group->AddMember(a, 1.0f, 0.1f);
    group->AddMember(b, 1.0f, 0.1f);
    // The group is updated by hand after its members change, so that the composer frames their
    // current positions and not the old ones.
    group->DoUpdate();
    VirtualCamera* v = MakeCamera("Group", 15);
    v->SetLookAt(groupObject->transform());
    auto* aim = v->gameObject()->AddComponent<GroupComposer>();
    aim->m_HorizontalDamping = aim->m_VerticalDamping = aim->m_FrameDamping = 0.0f;
    aim->m_FramingMode = eFramingMode::Horizontal;
    aim->m_MinimumFOV = 3.0f;
    aim->m_MaximumFOV = 50.0f;
    Update();
    // With their radii the members span 0.4 units at a depth of 500, well under a tenth of a
    // degree, so the zoom wants far less than 3 degrees.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 3.0f) << "a small group far away: held at the minimum";

    a->setPosition(Vector3(-400, 0, 500));
    b->setPosition(Vector3(400, 0, 500));
    group->DoUpdate();
    Update();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f) << "a wide group: held at the maximum";

    a->setPosition(Vector3(-40, 0, 500));
    b->setPosition(Vector3(40, 0, 500));
    group->DoUpdate();
    Update();
    EXPECT_GT(camera->fieldOfView, 3.0f);
    EXPECT_LT(camera->fieldOfView, 50.0f);
    // The leftmost point is the member's centre at -40 less its radius of 0.1. Filling 80 % of the
    // width leaves 10 % on either side, hence 0.1.
    const Vector3 left = camera->WorldToViewportPoint(Vector3(-40.1f, 0, 500));
    EXPECT_NEAR(left.x, 0.1f, 0.01f) << "the group fills 80 % of the width";
}

/// Records each stage it is called after (a test-only extension).
class RigTestStageRecorder : public RigExtension {
public:
    // Grows over all updates and is not cleared, so its length also shows how often the extension
    // was called.
    std::vector<eStage> stages;
    void PostPipelineStageCallback(VirtualCameraBase&, eStage stage, CameraState&, float) override {
        stages.push_back(stage);
    }
};

TEST_F(BodyAimTest, ExtensionsAreCalledAfterEachStageInOrder) {
    VirtualCamera* v = MakeCamera("Extended", 15);
    auto* recorder = v->gameObject()->AddComponent<RigTestStageRecorder>();
    Update();
    // One Update must run the stages once. Computing the camera twice in a frame would append four
    // more entries.
    EXPECT_EQ(recorder->stages, (std::vector<eStage>{eStage::Body, eStage::Aim, eStage::Noise, eStage::Finalize}));
    recorder->setEnabled(false);
    Update();
    // Still the four entries from the first Update, so the second one added none.
    EXPECT_EQ(recorder->stages.size(), 4u) << "a disabled extension leaves the camera";
}

}  // namespace
