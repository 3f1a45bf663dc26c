// The rigs over other cameras and the sequences: a clear shot leaving a
// blocked child (but not for an ignored tag) and taking up new children when
// switched off and on, a mixing camera's weights, shot clips overriding the
// brain's choice and blending where they overlap, target groups that keep
// their place with nothing to follow, and bad input held with a logged
// message.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rig/ClearShot.h"
#include "engine/rig/CollisionExtension.h"
#include "engine/rig/MixingCamera.h"
#include "engine/rig/ShotClip.h"
#include "engine/rig/SmoothPath.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/TrackedDolly.h"
#include "engine/rig/Transposer.h"
#include "tests/engine/rig/RigTestSupport.h"

namespace {

using namespace Engine;
using namespace Engine::Rig;
using RigTesting::RigTest;

class RigCompositionTest : public RigTest {
protected:
    // Makes a camera under a parent rig that reacts to obstacles without dodging them. With
    // m_AvoidObstacles off a blocked child stays where it is, so the clear shot has to pick
    // another child.
    VirtualCamera* Child(Transform* parent, const char* name, int priority, Vector3 position) {
        VirtualCamera* child = MakeCamera(name, priority, position);
        child->transform()->SetParent(parent);
        auto* collision = child->gameObject()->AddComponent<CollisionExtension>();
        collision->m_AvoidObstacles = false;
        return child;
    }
};

TEST_F(RigCompositionTest, AClearShotLeavesABlockedChildButNotForAnIgnoredTag) {
    Transform* target = MakeTarget("Car", Vector3(0, 0, 10));
    GameObject* rigObject = GameObject::Create("ClearShot");
    auto* clearShot = rigObject->AddComponent<ClearShot>();
    // A cut makes a change of child complete within one update, so the view can be compared
    // exactly.
    clearShot->m_DefaultBlend = {eBlendStyle::Cut, 0.0f};
    clearShot->SetPriority(15);
    clearShot->SetLookAt(target);
    rigObject->SetActive(false);  // children are read when it is switched on
    VirtualCamera* near = Child(rigObject->transform(), "Near", 20, Vector3(0, 0, 0));
    // Far's line to the car crosses z = 5 at x = 3, clear of the wall at x = 0, while Near looks
    // straight through it. Near has the higher priority, so only the wall can make Far win.
    VirtualCamera* far = Child(rigObject->transform(), "Far", 10, Vector3(6, 0, 0));
    rigObject->SetActive(true);
    ASSERT_EQ(clearShot->ChildCameras().size(), 2u);

    GameObject* wall = GameObject::Create("Wall");
    wall->setTag("Prop");
    wall->transform()->setPosition(Vector3(0, 0, 5));
    wall->AddComponent<BoxCollider>();

    Update();
    EXPECT_EQ(clearShot->LiveChild(), far) << "the near camera's line to the car is blocked";
    EXPECT_TRUE(brain->IsLive(far));
    EXPECT_FALSE(brain->IsLive(near));
    EXPECT_EQ(ViewPosition(), Vector3(6, 0, 0));

    // With the wall ignored, Near's priority of 20 beats Far's 10 again.
    near->gameObject()->GetComponent<CollisionExtension>()->m_IgnoreTag = "Prop";
    Update(2);
    EXPECT_EQ(clearShot->LiveChild(), near) << "an ignored tag never blocks";

    // Later has the highest priority and a free line to the car, so once it is taken up it must
    // win. Until then the child list stays at two.
    VirtualCamera* later = Child(rigObject->transform(), "Later", 30, Vector3(-6, 0, 0));
    Update();
    EXPECT_EQ(clearShot->ChildCameras().size(), 2u) << "not yet taken up";
    // Switching the component off and on is enough to read the children again; the game object can
    // stay active.
    clearShot->setEnabled(false);
    clearShot->setEnabled(true);
    Update();
    EXPECT_EQ(clearShot->ChildCameras().size(), 3u);
    EXPECT_EQ(clearShot->LiveChild(), later);
}

TEST_F(RigCompositionTest, AClearShotKeepsALiveChildForItsMinimumShotTime) {
    Transform* target = MakeTarget("Car", Vector3(0, 0, 10));
    auto* clearShot = GameObject::Create("ClearShot")->AddComponent<ClearShot>();
    clearShot->m_MinDuration = 1.0f;
    clearShot->m_DefaultBlend = {eBlendStyle::Cut, 0.0f};
    clearShot->SetPriority(15);
    clearShot->SetLookAt(target);
    VirtualCamera* first = Child(clearShot->transform(), "First", 20, Vector3(0, 0, 0));
    VirtualCamera* second = Child(clearShot->transform(), "Second", 10, Vector3(5, 0, 0));
    // The children were parented after the clear shot was added, so it has to be switched off and
    // on to find them.
    clearShot->setEnabled(false);
    clearShot->setEnabled(true);
    Update();
    ASSERT_EQ(clearShot->LiveChild(), first);
    // Second now outranks First, and only the minimum duration keeps First live.
    second->SetPriority(30);
    Update(3);
    EXPECT_EQ(clearShot->LiveChild(), first) << "0.75 s into a 1 s shot";
    // Two more steps bring the shot to 1.25 s, past the minimum of 1 s, and the waiting change
    // goes through.
    Update(2);
    EXPECT_EQ(clearShot->LiveChild(), second);
}

TEST_F(RigCompositionTest, AMixingCameraMixesItsChildrenByWeight) {
    auto* mixer = GameObject::Create("Mixer")->AddComponent<MixingCamera>();
    mixer->SetPriority(15);
    VirtualCamera* a = MakeCamera("A", 10, Vector3(0, 0, 0));
    VirtualCamera* b = MakeCamera("B", 10, Vector3(10, 0, 0));
    a->transform()->SetParent(mixer->transform());
    b->transform()->SetParent(mixer->transform());
    // As with the clear shot, children parented later are taken up by switching the mixer off and
    // on. The weights are set after that.
    mixer->setEnabled(false);
    mixer->setEnabled(true);
    mixer->SetWeight(a, 1.0f);
    mixer->SetWeight(b, 3.0f);
    Update();
    EXPECT_EQ(brain->ActiveVirtualCamera(), mixer) << "children are not chosen by the brain";
    // Weights are relative to their sum: (0 * 1 + 10 * 3) / (1 + 3) = 7.5.
    EXPECT_NEAR(ViewPosition().x, 7.5f, 1e-4f);
    EXPECT_TRUE(brain->IsLive(a));
    // A child with no weight adds nothing to the view and is no longer live, although it is still
    // enabled. The whole share goes to b, at x = 10.
    mixer->SetWeight(a, 0.0f);
    Update();
    EXPECT_FALSE(brain->IsLive(a));
    EXPECT_NEAR(ViewPosition().x, 10.0f, 1e-4f);
}

TEST_F(RigCompositionTest, AShotClipOverridesPrioritiesAndOverlappingClipsBlend) {
    MakeCamera("Live", 20, Vector3(0, 0, 0));
    // Priority 1 is far below Live's 20, so Wide and Close can be shown only by their clips.
    VirtualCamera* wide = MakeCamera("Wide", 1, Vector3(10, 0, 0));
    VirtualCamera* close = MakeCamera("Close", 1, Vector3(20, 0, 0));
    auto asset = std::make_shared<SequenceAsset>("Shots");
    auto& track = asset->AddTrack<ShotTrack>("Cameras");
    // The arguments are start, length and the name that the director resolves to a camera: Wide
    // runs from 1 to 3 and Close from 2 to 4.
    track.AddShot(1.0f, 2.0f, "Wide");
    track.AddShot(2.0f, 2.0f, "Close");  // overlaps Wide from 2 to 3
    auto* director = GameObject::Create("Director")->AddComponent<Director>();
    director->setPlayOnAwake(false);
    // With the clock on Manual, the sequence moves only to the times given to Evaluate.
    director->setTimeUpdateMode(DirectorUpdateMode::Manual);
    director->setPlayableAsset(asset);
    director->Bind("Cameras", brain->gameObject());
    // A reference may be the camera's game object, as here, or the camera component itself, as for
    // Close.
    director->SetReferenceValue("Wide", wide->gameObject());
    director->SetReferenceValue("Close", close);
    director->Play();

    struct Case {
        double time;
        // Null stands for no clip at that time, when the brain's own choice, Live, is expected.
        const VirtualCameraBase* shown;
        float x;
    };
    // In the overlap the view moves in proportion: at 2.25 a quarter is done, so x = 10 + 0.25 *
    // 10 = 12.5. The active camera changes over within the overlap, Wide before the middle and
    // Close after it. At 4.5 the view is back at Live after one update, without the brain's
    // default blend of 1 s.
    for (const Case c : {Case{0.5, nullptr, 0.0f}, Case{1.5, wide, 10.0f}, Case{2.25, wide, 12.5f},
                         Case{2.75, close, 17.5f}, Case{3.5, close, 20.0f}, Case{4.5, nullptr, 0.0f}}) {
        SCOPED_TRACE(c.time);
        // Evaluate only sets the sequence's time; the engine camera moves in the Update that
        // follows, so the order matters.
        director->Evaluate(c.time);
        Update();
        EXPECT_EQ(brain->ActiveVirtualCamera()->Name(), c.shown ? c.shown->Name() : "Live");
        EXPECT_NEAR(ViewPosition().x, c.x, 1e-3f);
    }
}

TEST_F(RigCompositionTest, ATargetGroupWithNothingToFollowKeepsItsPlace) {
    auto* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
    group->transform()->setPosition(Vector3(3, 4, 5));
    Transform* a = MakeTarget("A", Vector3(0, 0, 0));
    group->DoUpdate();
    EXPECT_TRUE(group->IsEmpty()) << "no members";
    EXPECT_EQ(group->transform()->position(), Vector3(3, 4, 5));
    // The second argument is the weight and the third the radius. A total weight of 0 would mean
    // dividing by zero, so the group counts as empty.
    group->AddMember(a, 0.0f, 1.0f);
    group->DoUpdate();
    EXPECT_TRUE(group->IsEmpty()) << "zero total weight";
    EXPECT_EQ(group->transform()->position(), Vector3(3, 4, 5));

    Transform* b = MakeTarget("B", Vector3(4, 0, 0));
    group->AddMember(a, 1.0f, 0.0f);
    group->AddMember(b, 3.0f, 0.0f);
    group->DoUpdate();
    // The centre lies halfway between 0 and 4 whatever the weights are, 1 and 3 here.
    EXPECT_EQ(group->transform()->position(), Vector3(2, 0, 0)) << "the centre of the bounds";
    group->m_PositionMode = eGroupPositionMode::GroupAverage;
    group->DoUpdate();
    // The weights now count: (0 * 1 + 4 * 3) / (1 + 3) = 3.
    EXPECT_EQ(group->transform()->position(), Vector3(3, 0, 0)) << "the weighted average";
    Object::DestroyImmediate(a->gameObject());
    Object::DestroyImmediate(b->gameObject());
    group->DoUpdate();
    // The group stays at its last computed place and does not jump to the origin.
    EXPECT_EQ(group->transform()->position(), Vector3(3, 0, 0)) << "members gone";
}

TEST_F(RigCompositionTest, TargetsLetGoOfByHandAreNoLossToReport) {
    ScopedLogCapture log;
    Transform* target = MakeTarget("Target", Vector3(0, 0, 0));
    VirtualCamera* v = MakeCamera("Follow", 15, Vector3(0, 0, -3));
    v->SetFollow(target);
    v->SetLookAt(target);
    Update();
    // The targets are cleared before the object is destroyed. The other order would be a lost
    // target, which the next test expects to be logged.
    v->SetFollow(nullptr);
    v->SetLookAt(nullptr);
    Object::DestroyImmediate(target->gameObject());
    Update(2);
    EXPECT_FALSE(log->Contains("[Rig]")) << "nothing was lost under the camera";
    Object::DestroyImmediate(v->gameObject());
}

TEST_F(RigCompositionTest, BadInputIsLoggedAndThePoseHeld) {
    struct Case {
        const char* name;
        // Breaks one thing in a camera that is already following its target.
        void (*spoil)(VirtualCamera&, Transform& target);
        const char* message;
    };
    const Case cases[] = {
        {"destroyed target", [](VirtualCamera&, Transform& target) { Object::DestroyImmediate(target.gameObject()); },
         "was destroyed"},
        {"target at NaN",
         [](VirtualCamera&, Transform& target) {
             target.setPosition(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
         },
         "not at a finite position"},
        {"NaN lens",
         [](VirtualCamera& c, Transform&) { c.m_Lens.FieldOfView = std::numeric_limits<float>::quiet_NaN(); }, "lens"},
        {"empty path",
         [](VirtualCamera& c, Transform&) {
             auto* path = GameObject::Create("Path")->AddComponent<SmoothPath>();
             // The Transposer must go before the dolly is added, so that the dolly alone positions
             // the camera.
             Object::DestroyImmediate(c.gameObject()->GetComponent<Transposer>());
             c.gameObject()->AddComponent<TrackedDolly>()->m_Path = path;
         },
         "no path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        Transform* target = MakeTarget("Target", Vector3(0, 0, 0));
        VirtualCamera* v = MakeCamera("Follow", 15, Vector3(0, 0, -3));
        v->SetFollow(target);
        auto* body = v->gameObject()->AddComponent<Transposer>();
        // World space without damping puts the camera in its final place within one update. Damped
        // movement could still be running after the input is spoiled and would look like a pose
        // that was not held.
        body->m_BindingMode = eBindingMode::WorldSpace;
        body->m_XDamping = body->m_YDamping = body->m_ZDamping = 0.0f;
        // One update with good input gives the camera a pose to hold.
        Update();
        const Vector3 held = ViewPosition();
        // One case destroys the target, so a plain pointer could not be tested afterwards. The Ref
        // turns false when its object is gone, which keeps the clean-up below from destroying it
        // twice.
        const Ref<Transform> kept(target);
        c.spoil(*v, *target);
        Update(2);
        EXPECT_EQ(ViewPosition(), held);
        EXPECT_TRUE(log->Contains(c.message)) << "logged";
        // Each case makes a camera of the same priority, so this one must be gone before the next
        // is tested.
        Object::DestroyImmediate(v->gameObject());
        if (kept) Object::DestroyImmediate(kept->gameObject());
    }
}

}  // namespace
