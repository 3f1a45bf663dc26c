// Level-of-detail selection: the level a camera's view of a group selects
// by distance, bias, maximum level, forcing and orthographic size; heights
// rewritten at run time; each camera's selection recorded by the frame.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/QualitySettings.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Engine;

class LODGroupTest : public EngineTesting::EngineTest {
protected:
    // Bias and maximum level are global and the tests here change them, so each test starts from
    // neutral values: bias 1 compares heights as written, and maximum 0 allows every level.
    void SetUp() override {
        EngineTest::SetUp();
        QualitySettings::setLodBias(1.0f);
        QualitySettings::setMaximumLODLevel(0);
    }

    /// A camera at the origin looking down +z, 60 degrees high.
    static Camera* MakeCamera(const char* name = "Camera") {
        // A new object stands at the origin, so a group's z is also its distance from this camera.
        // Aspect 1 is set explicitly so that the view doesn't depend on a window.
        Camera* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->fieldOfView = 60.0f;
        camera->setAspect(1.0f);
        return camera;
    }

    /// A group of size 1 with levels at the heights 0.6, 0.3 and 0.1.
    static LODGroup* MakeGroup(float z) {
        GameObject* go = GameObject::Create("Group");
        go->transform()->setPosition({0, 0, z});
        LODGroup* group = go->AddComponent<LODGroup>();
        group->size = 1.0f;
        // Heights run from near to far, and a level lasts down to its own height: 0.6 and above is
        // level 0, and below 0.1 the group is culled, reported as -1. The levels hold no
        // renderers, since selection needs only the heights and the size.
        group->SetLODs({LOD(0.6f, {}), LOD(0.3f, {}), LOD(0.1f, {})});
        return group;
    }

    /// The distance at which a group of size 1 is `relative` of a 60-degree view.
    static float DistanceFor(float relative) { return 1.0f / (2.0f * std::tan(30.0f * Mathf::Deg2Rad) * relative); }
};

TEST_F(LODGroupTest, LevelsFollowTheScreenHeightScaledByTheBias) {
    struct Case {
        float bias;
        float relative;  // of the view at bias 1
        int level;
    };
    // The values lie on both sides of each height rather than on it, where float rounding could
    // tip the result. The bias multiplies the relative height: 0.16 at bias 2 counts as 0.32 and
    // gives level 1, while 0.14 counts as 0.28 and gives level 2.
    const Case cases[] = {
        {1, 0.9f, 0},
        {1, 0.61f, 0},
        {1, 0.59f, 1},
        {1, 0.31f, 1},
        {1, 0.29f, 2},
        {1, 0.11f, 2},
        {1, 0.09f, -1},
        {1, 0.01f, -1},
        // A bias of 2 doubles every transition's distance.
        {2, 0.31f, 0},
        {2, 0.16f, 1},
        {2, 0.14f, 2},
        {2, 0.06f, 2},
        {2, 0.04f, -1},
    };
    Camera* camera = MakeCamera();
    LODGroup* group = MakeGroup(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bias " << c.bias << ", relative height " << c.relative);
        QualitySettings::setLodBias(c.bias);
        // A relative height of 0.9 puts the group about 0.96 away, and 0.09 about 9.6.
        group->transform()->setPosition({0, 0, DistanceFor(c.relative)});
        EXPECT_EQ(group->SelectLOD(*camera), c.level);
    }

    // The world size counts: twice the scale is twice as large on screen.
    QualitySettings::setLodBias(1.0f);
    group->transform()->setPosition({0, 0, DistanceFor(0.2f)});
    EXPECT_EQ(group->SelectLOD(*camera), 2);
    // Only y is stretched, yet the group now counts as 0.4 of the view instead of 0.2. Averaging
    // the three axes would give about 0.27 and stay at level 2.
    group->transform()->setLocalScale({1, 2, 1});
    EXPECT_EQ(group->SelectLOD(*camera), 1);
}

TEST_F(LODGroupTest, MaximumLevelForcingAndDegenerateGroups) {
    Camera* camera = MakeCamera();
    LODGroup* group = MakeGroup(DistanceFor(0.9f));
    // At 0.9 the group would be level 0; the maximum raises that to 1.
    QualitySettings::setMaximumLODLevel(1);
    EXPECT_EQ(group->SelectLOD(*camera), 1) << "never nearer than the maximum level";
    // At 0.2 the distance already asks for level 2, so a maximum of 1 changes nothing.
    group->transform()->setPosition({0, 0, DistanceFor(0.2f)});
    EXPECT_EQ(group->SelectLOD(*camera), 2);
    QualitySettings::setMaximumLODLevel(7);
    EXPECT_EQ(group->SelectLOD(*camera), 2) << "a maximum past the levels means the last";
    // Back to 0, so that the forcing checks below aren't affected by the maximum.
    QualitySettings::setMaximumLODLevel(0);

    group->ForceLOD(0);
    EXPECT_EQ(group->SelectLOD(*camera), 0);
    // At 1000 the group fills less than 0.001 of the view, far below the last height of 0.1.
    group->transform()->setPosition({0, 0, 1000});
    EXPECT_EQ(group->SelectLOD(*camera), 0) << "forced even where it would be culled";
    // A forced level past the end means the last one, here 2.
    group->ForceLOD(9);
    EXPECT_EQ(group->SelectLOD(*camera), 2);
    // The two -1 values differ in meaning: as an argument it ends the forcing, and as a result it
    // says the group is culled, which at this distance it is again.
    group->ForceLOD(-1);
    EXPECT_EQ(group->SelectLOD(*camera), -1);

    // At the camera, or of no size: the nearest level, no division by zero.
    group->transform()->setPosition({0, 0, 0});
    EXPECT_EQ(group->SelectLOD(*camera), 0);
    group->transform()->setPosition({0, 0, 5});
    // A size of 0 would work out as height 0 and be culled; the nearest level is expected instead.
    group->size = 0.0f;
    EXPECT_EQ(group->SelectLOD(*camera), 0);
    // The size is still 0 here, so having no levels must take precedence over the rule for groups
    // without size.
    group->SetLODs({});
    EXPECT_EQ(group->SelectLOD(*camera), -1) << "no levels: nothing to show";
}

TEST_F(LODGroupTest, OrthographicCamerasCompareWithTheirViewHeight) {
    Camera* camera = MakeCamera();
    camera->orthographic = true;
    LODGroup* group = MakeGroup(50);
    const struct {
        float orthographicSize;
        int level;
    } cases[] = {{0.5f, 0}, {1.0f, 1}, {2.0f, 2}, {10.0f, -1}};  // relative 1, 0.5, 0.25, 0.05
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orthographicSize);
        // The orthographic size is half the view's height, so a group of size 1 fills 1 / (2 *
        // 2.0) = 0.25 of the view at size 2 and gets level 2.
        camera->orthographicSize = c.orthographicSize;
        EXPECT_EQ(group->SelectLOD(*camera), c.level);
        group->transform()->setPosition({0, 0, 500});
        EXPECT_EQ(group->SelectLOD(*camera), c.level) << "whatever the distance";
        // Moved back so that the next case again tests both distances.
        group->transform()->setPosition({0, 0, 50});
    }
}

TEST_F(LODGroupTest, HeightsWrittenBackForLowEndDevicesSelectAsWritten) {
    Camera* camera = MakeCamera();
    LODGroup* group = MakeGroup(0);
    // The low-end shift moves each height halfway to the one before (1 before the first).
    std::vector<LOD> lods = group->GetLODs();
    // `previous` holds the height as it was before the shift. With the shifted value, the second
    // level would become 0.55 instead of 0.45.
    float previous = 1.0f;
    for (LOD& lod : lods) {
        const float own = lod.screenRelativeTransitionHeight;
        lod.screenRelativeTransitionHeight = own + (previous - own) * 0.5f;
        previous = own;
    }
    // Shifted heights are 0.8, 0.45 and 0.2, so 0.7, 0.4 and 0.15 each drop one level, while 0.85
    // still clears the first.
    const struct {
        float relative;
        int before, after;
    } cases[] = {{0.7f, 0, 1}, {0.4f, 1, 2}, {0.15f, 2, -1}, {0.85f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        // The previous round left the shifted heights in place, so the original ones are set again
        // first.
        group->SetLODs({LOD(0.6f, {}), LOD(0.3f, {}), LOD(0.1f, {})});
        group->transform()->setPosition({0, 0, DistanceFor(c.relative)});
        EXPECT_EQ(group->SelectLOD(*camera), c.before);
        // `lods` is a copy; editing it does nothing to the group until it is handed back here.
        group->SetLODs(lods);
        EXPECT_EQ(group->SelectLOD(*camera), c.after);
    }
    ASSERT_EQ(group->GetLODs().size(), 3u);
    EXPECT_FLOAT_EQ(group->GetLODs()[0].screenRelativeTransitionHeight, 0.8f);
    EXPECT_FLOAT_EQ(group->GetLODs()[1].screenRelativeTransitionHeight, 0.45f);
    EXPECT_FLOAT_EQ(group->GetLODs()[2].screenRelativeTransitionHeight, 0.2f);
}

TEST_F(LODGroupTest, EachCamerasSelectionIsReadableAfterAFrame) {
    Camera* near = MakeCamera("Near");
    Camera* far = MakeCamera("Far");
    LODGroup* group = MakeGroup(0);
    group->transform()->setPosition({0, 0, DistanceFor(0.9f)});
    // The far camera moves back along z until the group is about 4.33 in front of it, which makes
    // it 0.2 of that view.
    far->transform()->setPosition({0, 0, group->transform()->position().z - DistanceFor(0.2f)});
    // SelectLOD computes an answer on the spot, while selectedLOD only reads what a frame
    // recorded, and -1 also stands for no record.
    EXPECT_EQ(group->selectedLOD(*near), -1) << "no frame has looked yet";
    Frame();
    EXPECT_EQ(group->selectedLOD(*near), 0);
    EXPECT_EQ(group->selectedLOD(*far), 2);

    // Heights rewritten: the next frame's selection follows them.
    group->SetLODs({LOD(0.95f, {}), LOD(0.5f, {}), LOD(0.25f, {})});
    EXPECT_EQ(group->selectedLOD(*near), 0) << "until the next frame";
    Frame();
    // The positions haven't changed: 0.9 now falls below 0.95, and 0.2 below the last height of
    // 0.25.
    EXPECT_EQ(group->selectedLOD(*near), 1);
    EXPECT_EQ(group->selectedLOD(*far), -1);

    // A camera switched off is no longer recorded.
    far->setEnabled(false);
    Frame();
    EXPECT_EQ(group->selectedLOD(*far), -1);
    EXPECT_EQ(group->selectedLOD(*near), 1);
}

TEST_F(LODGroupTest, BoundsAreRecalculatedOnRequestAfterLevelsChange) {
    using namespace RenderTesting;
    LODGroup* group = MakeGroup(0);
    group->transform()->setPosition({1, 0, 0});
    MeshRenderer* small = AddDrawable("Small", MakeQuad(0, 0, 1, 1), MakeMaterial(Color::red));
    MeshRenderer* large = AddDrawable("Large", MakeQuad(0, 0, 4, 2), MakeMaterial(Color::blue));
    group->SetLODs({LOD(0.5f, {small})});
    group->RecalculateBounds();
    EXPECT_FLOAT_EQ(group->size, 1.0f);
    group->SetLODs({LOD(0.5f, {small}), LOD(0.2f, {large})});
    EXPECT_FLOAT_EQ(group->size, 1.0f) << "levels alone leave the bounds";
    // The box now spans both quads and is 4 wide and 2 high; the size is its longest side.
    group->RecalculateBounds();
    EXPECT_FLOAT_EQ(group->size, 4.0f);
    EXPECT_NEAR(group->localReferencePoint.x, 1.0f, 1e-5f);  // the centre (2, 1) from the group at (1, 0)
    EXPECT_NEAR(group->localReferencePoint.y, 1.0f, 1e-5f);
}

}  // namespace
