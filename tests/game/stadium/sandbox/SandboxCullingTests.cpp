// The sandbox's culling groups on the gameplay camera, the world objects'
// culling group, and the level-of-detail shifts and arithmetic.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/QualitySettings.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/rendering/LODHelper.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/culling/CullingGroupHandler.h"
#include "game/stadium/sandbox/culling/TamselLODGroup.h"
#include "game/stadium/sandbox/culling/TamselLODLimits.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectCullingGroup.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using KOVA::Culling::CullingGroupHandler;
using KOVA::Culling::LODHelper;
using KOVA::Culling::TamselLODLimits;

/// A group that logs what its count changes raise.
class TestRecordingGroup : public CullingGroupHandler {
public:
    // Hooks are logged in the order they are raised, and the tests compare the whole list, so a
    // wrong order or an extra call fails just as a missing one does.
    std::vector<std::string> calls;

protected:
    // Logs before handing on to the base class, so anything the base raises in turn would come
    // later in the list. The invisible hook below does the same.
    void OnFirstSphereVisible() override {
        calls.push_back("first visible");
        CullingGroupHandler::OnFirstSphereVisible();
    }
    // Logs without calling the base class, unlike the other two hooks.
    void OnAllSphereVisible() override { calls.push_back("all visible"); }
    void OnAllSpheresInvisible() override {
        calls.push_back("invisible");
        CullingGroupHandler::OnAllSpheresInvisible();
    }
};

class SandboxCullingTest : public EngineTesting::EngineTest {
protected:
    // The sandbox types are registered after the engine fixture is up and before a test body adds
    // its first component.
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxTypes();
    }

    /// The gameplay camera, registered with the camera manager, looking down +z.
    Engine::Camera* GameplayCamera(Vector3 position) {
        // The manager has to exist before Instance() is used below to register the camera under
        // the name the culling groups look for.
        Tamsel::Cameras::CameraManager::Init();
        auto* camera = GameObject::Create("GameplayCamera")->AddComponent<Engine::Camera>();
        // With an aspect of 1 the view is as wide as it is high: at depth 10 it reaches 10 *
        // tan(30°), about 5.77, to each side. The visible counts in the tests rest on this.
        camera->fieldOfView = 60.0f;
        camera->nearClipPlane = 0.3f;
        camera->farClipPlane = 100.0f;
        camera->setAspect(1.0f);
        camera->transform()->setPosition(position);
        Tamsel::Cameras::CameraManager::Instance()->RegisterCamera(CullingGroupHandler::GAMEPLAY_CAMERA_NAME, camera,
                                                                   false);
        return camera;
    }
    /// Three locations at x = 0, 6, 12 on z = 10, under the group's node.
    template <typename Group = TestRecordingGroup>
    Group* ThreeSphereGroup() {
        // The node stays at the origin, so moving it later carries all three locations along.
        GameObject* node = GameObject::Create("Group");
        auto* group = node->AddComponent<Group>();
        std::vector<Engine::Transform*> locations;
        for (float x : {0.0f, 6.0f, 12.0f}) {
            GameObject* location = GameObject::Create("Location");
            location->transform()->SetParent(node->transform(), false);
            location->transform()->setPosition({x, 0, 10});
            locations.push_back(location->transform());
        }
        // The group is returned configured but not initialised, so a test can still set forcing,
        // bands or the static flag before it calls Initialize.
        group->SetBoundingSphereLocations(locations);
        group->SetBoundingSpheresRadius(0.5f);
        return group;
    }
};

TEST_F(SandboxCullingTest, AGroupRaisesFirstAndAllVisibleTogetherAndInvisibleOnlyAtNone) {
    Engine::Camera* camera = GameplayCamera({0, 0, 50});  // everything behind it
    TestRecordingGroup* group = ThreeSphereGroup();
    int becameVisible = 0;
    group->AddOnBecomeVisible({this, [&becameVisible](CullingGroupHandler*) { ++becameVisible; }});
    group->Initialize();
    Frame();
    EXPECT_TRUE(group->IsInvisible());
    // Starting out of view is not a change, so the invisible hook stays silent until something has
    // been visible.
    EXPECT_TRUE(group->calls.empty());

    // The steps depend on their order, since the hooks report changes from the step before. From x
    // = 6 the outer spheres lie 6 to the side, just past the 5.77 edge, but their 0.5 radius still
    // reaches in, so all 3 count. From x = -3 the offsets are 3, 9 and 15, which leaves 1. Going
    // from 3 to 1 raises nothing because the group is still partly visible.
    const struct {
        Vector3 camera;
        int visible;
        std::vector<std::string> calls;
    } steps[] = {
        {{6, 0, 0}, 3, {"first visible", "all visible"}},
        {{-3, 0, 0}, 1, {}},
        {{0, 0, 50}, 0, {"invisible"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.visible);
        // Cleared before the camera moves, so each comparison covers one step's hooks.
        group->calls.clear();
        camera->transform()->setPosition(step.camera);
        Frame();
        EXPECT_EQ(group->NumVisible(), step.visible);
        EXPECT_EQ(group->calls, step.calls);
    }
    // Of the three steps just the first goes from none visible to some, so the listener is called
    // once over the whole run.
    EXPECT_EQ(becameVisible, 1);
}

TEST_F(SandboxCullingTest, AForcedGroupIsAllVisibleFromItsStart) {
    GameplayCamera({0, 0, 50});
    TestRecordingGroup* group = ThreeSphereGroup();
    // Forced before Initialize with the camera facing away, so visibility cannot come from the
    // culling test. The checks before Frame() show that the start itself raises both hooks, and
    // the one after it that a frame's culling does not undo the force.
    group->SetForceVisible(true);
    group->Initialize();
    EXPECT_TRUE(group->IsAllVisible());
    EXPECT_EQ(group->calls, (std::vector<std::string>{"first visible", "all visible"}));
    Frame();
    EXPECT_TRUE(group->IsAllVisible());
}

TEST_F(SandboxCullingTest, OnlyAGroupThatIsNotStaticFollowsItsLocations) {
    GameplayCamera({0, 0, -5});
    for (const bool isStatic : {true, false}) {
        SCOPED_TRACE(isStatic ? "static" : "moving");
        TestRecordingGroup* group = ThreeSphereGroup();
        group->SetIsStatic(isStatic);
        group->Initialize();
        // Moved after Initialize, so a static group keeps the sphere at the y = 0 it read at its
        // start, while a moving one picks up 5 in the next frame.
        group->transform()->setPosition({0, 5, 0});
        Frame();
        EXPECT_FLOAT_EQ(group->Spheres()[0].position.y, isStatic ? 0.0f : 5.0f);
        EXPECT_FLOAT_EQ(group->Spheres()[0].radius, 0.5f);
        // The point test reads the locations themselves, which moved either way.
        EXPECT_TRUE(group->IsPointWithinGroup({12, 5, 10.4f}));
        // The third location is now at (12, 5, 10). With a radius of 0.5, z = 10.4 is 0.4 away and
        // inside, while 10.6 is 0.6 away and outside.
        EXPECT_FALSE(group->IsPointWithinGroup({12, 5, 10.6f}));
    }
}

TEST_F(SandboxCullingTest, WithoutTheGameplayCameraTheGroupIsLoggedAndSeesNothing) {
    // The capture opens before Initialize so that the missing-camera error is caught. No camera is
    // registered in this test.
    Engine::ScopedLogCapture log;
    TestRecordingGroup* group = ThreeSphereGroup();
    group->SetDistanceBands({10, 20});
    group->Initialize();
    Frame();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Could not find MainCamera for Culling"));
    EXPECT_TRUE(group->IsInvisible());
    EXPECT_EQ(group->Group()->bandCount(), 1) << "no bands without a camera";
    // Cleaning up twice has to be harmless: the second call finds the group already released.
    group->CleanUp();
    group->CleanUp();
    EXPECT_EQ(group->Group(), nullptr);
}

TEST_F(SandboxCullingTest, LowEndDevicesShiftBandsAndHeightsAndTheLimitsCheckBounds) {
    auto limits = std::make_shared<TamselLODLimits>();
    GameplayCamera({0, 0, 0});
    for (const bool lowEnd : {false, true}) {
        SCOPED_TRACE(lowEnd ? "low end" : "other");
        // Set before the groups are initialised, because the bands and heights are read back right
        // after Initialize and must already carry the shift.
        LODHelper::SetIsLowEnd(lowEnd);
        TestRecordingGroup* group = ThreeSphereGroup();
        group->SetDistanceBands({10, 20, 40});
        group->SetShiftDistancesForLowEnd(true);
        group->SetCullingData(limits);
        group->Initialize();
        // On a low-end device the bands move closer by 6, 6 and 12, so 10, 20 and 40 become 4, 14
        // and 28. Otherwise they stay as set, even with shifting switched on.
        EXPECT_EQ(group->DistanceBands(), lowEnd ? (std::vector<float>{4, 14, 28}) : (std::vector<float>{10, 20, 40}));

        GameObject* node = GameObject::Create("Levels");
        auto* lodGroup = node->AddComponent<Engine::LODGroup>();
        lodGroup->SetLODs({Engine::LOD(0.6f, {}), Engine::LOD(0.3f, {}), Engine::LOD(0.1f, {})});
        auto* tamselGroup = node->AddComponent<KOVA::Culling::TamselLODGroup>();
        tamselGroup->SetLODLimits(limits);
        tamselGroup->Initialize();
        // The low-end heights rise by 0.2, 0.15 and 0.1. A higher threshold means an object must
        // fill more of the screen to keep a level, so detail drops sooner.
        const std::vector<float> expected =
            lowEnd ? std::vector<float>{0.8f, 0.45f, 0.2f} : std::vector<float>{0.6f, 0.3f, 0.1f};
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_FLOAT_EQ(lodGroup->GetLODs()[i].screenRelativeTransitionHeight, expected[i]);
    }

    // The limit is not the same for each axis: 4 passes along x but fails along y, and 5 is too
    // much even along x.
    const struct {
        Vector3 size;
        bool passes;
    } bounds[] = {{{4, 1, 2}, true}, {{1, 4, 2}, false}, {{2, 2, 2}, true}, {{5, 1, 2}, false}};
    for (const auto& c : bounds) {
        SCOPED_TRACE(testing::Message() << c.size.x << " " << c.size.y << " " << c.size.z);
        EXPECT_EQ(limits->VerifyBoundsSize(c.size), c.passes);
    }
    // The second size is compared with the first: a difference of 0.5 along x is accepted, and one
    // of 0.6 along y is not.
    EXPECT_TRUE(limits->VerifyBoundsSize({1, 1, 1}, {1.5f, 1, 1}));
    EXPECT_FALSE(limits->VerifyBoundsSize({1, 1, 1}, {1, 1.6f, 1}));
    // The maximum itself still passes, and 201 is the first whole number over it.
    EXPECT_TRUE(limits->VerifyCullingDistance(200));
    EXPECT_FALSE(limits->VerifyCullingDistance(201));
    EXPECT_TRUE(limits->VerifyVertsPerVolume(99, 0)) << "the check is off";
    limits->m_VerifyVertsPerVolume = true;
    // One entry covers level 0 alone, so 11 exceeds its 10 there, while level 1 has nothing to be
    // checked against.
    limits->m_MaxVertsPerVolume = {10};
    EXPECT_FALSE(limits->VerifyVertsPerVolume(11, 0));
    EXPECT_TRUE(limits->VerifyVertsPerVolume(11, 1)) << "no maximum for that level";
}

TEST_F(SandboxCullingTest, TheLevelOfDetailArithmeticFollowsTheCameraAndTheBias) {
    Engine::Camera* camera = GameplayCamera({0, 0, 0});
    camera->fieldOfView = 90.0f;  // tan(45°) = 1
    Engine::QualitySettings::setLodBias(1.0f);
    GameObject* node = GameObject::Create("Levels");
    node->transform()->setPosition({0, 0, 10});
    node->transform()->setLocalScale({2, -3, 1});
    auto* group = node->AddComponent<Engine::LODGroup>();
    group->size = 2.0f;
    group->SetLODs({Engine::LOD(0.5f, {}), Engine::LOD(0.2f, {})});

    // The scale is the largest axis by absolute value, so -3 counts as 3. The group's size of 2
    // then becomes 6 in the world.
    EXPECT_FLOAT_EQ(LODHelper::GetWorldSpaceScale(*node->transform()), 3.0f);
    EXPECT_FLOAT_EQ(LODHelper::GetWorldSpaceSize(*group), 6.0f);
    EXPECT_FLOAT_EQ(LODHelper::GetRelativeHeight(*group, *camera), 0.3f);  // 3 / 10
    // 0.3 is below level 0's 0.5 but above level 1's 0.2, so level 1 shows.
    EXPECT_EQ(LODHelper::GetVisibleLOD(*group, camera), 1);
    // This is the number of levels, not the last index. GetVisibleLOD gives the same 2 when the
    // object is too small for both levels.
    EXPECT_EQ(LODHelper::GetMaxLOD(*group), 2);
    // The bias multiplies the height: 0.3 becomes 0.6, which passes the 0.5 of level 0 without the
    // camera moving.
    Engine::QualitySettings::setLodBias(2.0f);
    EXPECT_FLOAT_EQ(LODHelper::GetRelativeHeight(*group, *camera), 0.6f);
    EXPECT_EQ(LODHelper::GetVisibleLOD(*group, camera), 0);
    // The distance is now 110, so the height is 3 / 110 * 2, about 0.055, under the last threshold
    // of 0.2.
    camera->transform()->setPosition({0, 0, -100});
    EXPECT_EQ(LODHelper::GetVisibleLOD(*group, camera), 2) << "past every level";
}

TEST_F(SandboxCullingTest, AWorldObjectsGroupSwitchesItsCollidersWithItsVisibility) {
    Engine::Camera* camera = GameplayCamera({0, 0, 50});
    auto* group = ThreeSphereGroup<KOVA::WorldObjects::WorldObjectCullingGroup>();
    auto* collider = GameObject::Create("Body")->AddComponent<Engine::BoxCollider>();
    // The collider sits on an object of its own outside the group's node, so it is this
    // registration that ties it to the group's visibility.
    group->AddCollider(collider);
    group->Initialize(nullptr);
    // The camera first brings the spheres into view and then leaves them, so the collider is
    // checked after a change in each direction.
    camera->transform()->setPosition({6, 0, 0});
    Frame();
    EXPECT_TRUE(collider->enabled());
    camera->transform()->setPosition({0, 0, 50});
    Frame();
    EXPECT_FALSE(collider->enabled());
}

}  // namespace
