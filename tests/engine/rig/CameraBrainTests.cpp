// The brain: which camera is live (priority, ties, the culling mask), blends
// and their time, standby updates, the frame-time override, a blend that
// loses a camera, switching the brain off and on, what it writes to the
// engine camera, and the refusals of bad frame times.
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/rig/Transposer.h"
#include "tests/engine/rig/RigTestSupport.h"

namespace {

using namespace Engine;
using namespace Engine::Rig;
using RigTesting::RigTest;

class CameraBrainTest : public RigTest {};

TEST_F(CameraBrainTest, ACameraRaisedAboveTheLiveOneBlendsForExactlyItsTime) {
    VirtualCamera* a = MakeCamera("A", 15, Vector3(0, 0, 0));
    VirtualCamera* b = MakeCamera("B", 10, Vector3(8, 0, 0));
    // Holds the incoming and the outgoing camera in that order. The delegate captures this local
    // by reference, so it must outlive the updates below.
    std::vector<std::pair<VirtualCameraBase*, VirtualCameraBase*>> activations;
    brain->m_CameraActivatedEvent.Add(Tamsel::Delegate<void(VirtualCameraBase*, VirtualCameraBase*)>(
        this, [&](VirtualCameraBase* in, VirtualCameraBase* out) { activations.emplace_back(in, out); }));

    Update();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(brain->IsBlending()) << "the first choice cuts";

    b->SetPriority(20);
    for (int frame = 1; frame <= 3; ++frame) {
        Update();
        SCOPED_TRACE(frame);
        ASSERT_TRUE(brain->IsBlending());
        EXPECT_TRUE(brain->IsLive(a));
        EXPECT_TRUE(brain->IsLive(b));
        // The frame that starts the blend already counts its own step, so the weight is 0.25 after
        // the first Update. The view has then covered 8 * 0.25 = 2 units.
        EXPECT_FLOAT_EQ(brain->ActiveBlend()->BlendWeight(), 0.25f * static_cast<float>(frame));
        EXPECT_NEAR(ViewPosition().x, 2.0f * static_cast<float>(frame), 1e-4f);
    }
    // The fourth step brings the time to the full second. The blend is dropped in that same frame,
    // and the view is the incoming camera's own position.
    Update();
    EXPECT_FALSE(brain->IsBlending()) << "one second at four frames of a quarter";
    EXPECT_FALSE(brain->IsLive(a));
    EXPECT_EQ(ViewPosition(), Vector3(8, 0, 0));
    ASSERT_EQ(activations.size(), 2u);
    using Activation = std::pair<VirtualCameraBase*, VirtualCameraBase*>;
    // Nothing was live before the first camera, so it has no outgoing partner. The end of the
    // blend raises no event of its own, which leaves two in all.
    EXPECT_EQ(activations[0], Activation(a, nullptr));
    EXPECT_EQ(activations[1], Activation(b, a));
}

TEST_F(CameraBrainTest, OfEqualPrioritiesTheLastRaisedWinsAndACustomBlendPicksThePair) {
    VirtualCamera* a = MakeCamera("A", 10);
    VirtualCamera* b = MakeCamera("B", 10);
    // Each entry names the camera left, the camera entered and the blend between them; the star
    // stands for any camera left.
    brain->m_CustomBlends = {{"A", "B", {eBlendStyle::Cut, 0.0f}}, {"*", "A", {eBlendStyle::EaseIn, 3.0f}}};
    a->SetPriority(15);
    b->SetPriority(15);
    Update();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "raised last";

    // Lowering and raising again makes this the latest camera to reach 15. No Update runs in
    // between, so the brain does not act on the 14.
    a->SetPriority(14);
    a->SetPriority(15);
    Update();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    ASSERT_TRUE(brain->IsBlending()) << "any camera to A eases in over 3 s";
    EXPECT_EQ(brain->ActiveBlend()->Definition().m_Style, eBlendStyle::EaseIn);
    EXPECT_FLOAT_EQ(brain->ActiveBlend()->Duration(), 3.0f);

    // The blend to A is still running here. The cut for this pair has to end it at once and not
    // wait out its 3 seconds.
    b->SetPriority(16);
    Update();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_FALSE(brain->IsBlending()) << "A to B cuts";
}

TEST_F(CameraBrainTest, ACameraOnALayerOutsideTheMaskNeverGoesLive) {
    // Every layer but 8. The camera on layer 8 has by far the highest priority, so only the mask
    // can keep it out.
    camera->cullingMask = ~(1 << 8);
    VirtualCamera* own = MakeCamera("Own", 10);
    VirtualCamera* other = MakeCamera("OtherPlayer", 100);
    other->gameObject()->setLayer(8);
    Update(3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), own);
    EXPECT_FALSE(brain->IsLive(other));
}

TEST_F(CameraBrainTest, AStandbyNeverCameraStaysIdleWhileNotLive) {
    Transform* target = MakeTarget("Target", Vector3::zero);
    // Makes a camera that sits at x = 50 and moves to its target as soon as it is updated, because
    // its damping is zero. Its position therefore tells whether it was updated at all.
    auto follower = [&](const char* name, eStandbyUpdateMode mode) {
        VirtualCamera* c = MakeCamera(name, 10, Vector3(50, 0, 0));
        c->SetStandbyUpdate(mode);
        c->SetFollow(target);
        auto* body = c->gameObject()->AddComponent<Transposer>();
        body->m_BindingMode = eBindingMode::WorldSpace;
        body->m_XDamping = body->m_YDamping = body->m_ZDamping = 0.0f;
        return c;
    };
    MakeCamera("Live", 15);
    VirtualCamera* never = follower("Never", eStandbyUpdateMode::Never);
    VirtualCamera* always = follower("Always", eStandbyUpdateMode::Always);

    target->setPosition(Vector3(0, 0, 20));
    Update(3);
    EXPECT_EQ(never->transform()->position(), Vector3(50, 0, 0));
    // The body's default offset places the camera 10 units behind the target: 20 - 10 = 10 in z.
    EXPECT_EQ(always->transform()->position(), Vector3(0, 0, 10));

    never->SetPriority(20);
    Update();
    // Reads the camera's own transform, since the view is still blending towards it at this point.
    EXPECT_EQ(never->transform()->position(), Vector3(0, 0, 10)) << "live, it updates";
}

TEST_F(CameraBrainTest, TheFrameTimeOverrideZeroFreezesABlend) {
    MakeCamera("A", 15);
    VirtualCamera* b = MakeCamera("B", 10, Vector3(8, 0, 0));
    Update();
    b->SetPriority(20);
    Update();
    CameraBrain::SetUniformDeltaTimeOverride(0.0f);
    Update(6);
    ASSERT_TRUE(brain->IsBlending());
    // Only the step before the override counts. The six updates at zero add nothing, yet the blend
    // stays alive.
    EXPECT_FLOAT_EQ(brain->ActiveBlend()->TimeInBlend(), kStep);
    // A negative value lifts the override. Three more quarter steps on top of the first complete
    // the second.
    CameraBrain::SetUniformDeltaTimeOverride(-1.0f);
    Update(3);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, ABlendThatLosesACameraEndsAtOnceOnTheOther) {
    struct Case {
        const char* name;
        bool destroyIncoming;
    };
    for (const Case c : {Case{"outgoing destroyed", false}, Case{"incoming destroyed", true}}) {
        SCOPED_TRACE(c.name);
        VirtualCamera* a = MakeCamera("A", 15, Vector3(0, 0, 0));
        VirtualCamera* b = MakeCamera("B", 10, Vector3(8, 0, 0));
        Update();
        b->SetPriority(20);
        Update();
        ASSERT_TRUE(brain->IsBlending());
        // Destroyed a quarter of the way into the blend, when the view is at neither camera. The
        // next Update must put it exactly on the survivor.
        Object::DestroyImmediate((c.destroyIncoming ? b : a)->gameObject());
        VirtualCamera* left = c.destroyIncoming ? a : b;
        Update();
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_EQ(brain->ActiveVirtualCamera(), left);
        EXPECT_EQ(ViewPosition(), left->transform()->position());
        // The brain is shared by both cases, so the survivor has to go before the next pair is
        // made.
        Object::DestroyImmediate(left->gameObject());
    }
}

TEST_F(CameraBrainTest, SwitchedOffTheViewStaysSwitchedOnTheChoiceRestartsWithACut) {
    VirtualCamera* a = MakeCamera("A", 15, Vector3(1, 0, 0));
    Update();
    brain->setEnabled(false);
    a->transform()->setPosition(Vector3(5, 0, 0));
    // Both changes happen while the brain is off: the live camera has moved and a higher one
    // exists, yet the view must stay at x = 1.
    VirtualCamera* b = MakeCamera("B", 20, Vector3(9, 0, 0));
    Update();
    EXPECT_EQ(ViewPosition(), Vector3(1, 0, 0));

    brain->setEnabled(true);
    Update();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // Switching off forgets the previous choice, so there is nothing to blend from even though A
    // still exists.
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(ViewPosition(), Vector3(9, 0, 0));
}

TEST_F(CameraBrainTest, TheLiveStateIsWrittenToTheEngineCamera) {
    Transform* up = MakeTarget("Up", Vector3::zero);
    // Rolled by 90 degrees, so its up direction is (-1, 0, 0). That cannot be mistaken for the
    // default up when ReferenceUp is compared.
    up->setRotation(Quaternion::Euler(0, 0, 90));
    brain->m_WorldUpOverride = up;
    VirtualCamera* a = MakeCamera("A", 15, Vector3(1, 2, 3), Quaternion::Euler(0, 45, 0));
    a->m_Lens.FieldOfView = 40.0f;
    a->m_Lens.NearClipPlane = 0.5f;
    a->m_Lens.FarClipPlane = 200.0f;
    a->m_Lens.Dutch = 30.0f;
    Update();
    EXPECT_EQ(ViewPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->eulerAngles().z, 30.0f, 1e-3f) << "the dutch rolls the view";
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 200.0f);
    EXPECT_FALSE(camera->hasCustomProjection());
    EXPECT_NEAR(Vector3::Distance(a->State().ReferenceUp, up->up()), 0.0f, 1e-5f) << "the cameras compose by its up";

    // A lens shift needs an off-centre projection, which the field of view and clip planes cannot
    // express. Back at zero, the custom matrix has to be removed again, or the camera would keep
    // the shifted view.
    a->m_Lens.LensShift = Vector2(0.25f, 0.0f);
    Update();
    EXPECT_TRUE(camera->hasCustomProjection());
    a->m_Lens.LensShift = Vector2(0.0f, 0.0f);
    Update();
    EXPECT_FALSE(camera->hasCustomProjection());
}

TEST_F(CameraBrainTest, AFrameTimeThatIsNotANumberIsRefusedAndTheViewHolds) {
    ScopedLogCapture log;
    VirtualCamera* a = MakeCamera("A", 15, Vector3(1, 0, 0));
    Update();
    a->transform()->setPosition(Vector3(4, 0, 0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with every number, so a test such as "less than zero" does not catch it.
    // The view stays at x = 1 although the camera has moved to 4.
    brain->ManualUpdate(nan);
    EXPECT_EQ(ViewPosition(), Vector3(1, 0, 0));
    CameraBrain::SetUniformDeltaTimeOverride(nan);
    // The refused value leaves the setting at -1, meaning no override. The two errors counted next
    // are one from each refused call.
    EXPECT_FLOAT_EQ(CameraBrain::UniformDeltaTimeOverride(), -1.0f);
    EXPECT_EQ(log->Count(LogType::Error), 2u);
}

}  // namespace
