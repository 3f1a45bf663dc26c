// The builder camera's framing: the zoom model measured by the probe, the
// zoom's clamp and distance, the clamp box that keeps the visible ground over
// the grid, the dead zone and damping switches with the framing body's
// defaults, the screen offsets, the framing record per screen ratio and the
// screenshot anchor.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::DeviceDynamicCameraData;
using Tamsel::Racing::DeviceInfo;
using Tamsel::Racing::DynamicCameraData;
using Tamsel::Racing::DynamicCameraHandler;
using Tamsel::Racing::GridObject;
using Tamsel::Racing::IBuilderCameraGrid;
using Tamsel::Racing::IBuilderCameraSelectionListener;
using Tamsel::Racing::IDynamicCameraHandler;

/// A flat grid on y = 0 centred on the origin.
class FlatGrid : public IBuilderCameraGrid {
public:
    // Tests edit this in place. The handler was given the grid's address, so its next SetupCamera
    // works with the changed frame.
    GridFrame frame;
    bool present = true;

    // Hands out a copy of the frame, or an empty optional when there is no grid to frame.
    std::optional<GridFrame> Frame() const override { return present ? std::optional(frame) : std::nullopt; }
    GridObject* StartPiece() const override { return nullptr; }
    // Visits nothing, so the framing in these tests rests on the grid's frame and not on any
    // pieces.
    void ForEachFramedPiece(const std::function<void(GridObject&)>&) const override {}
    std::optional<Engine::Bounds> TouchBounds(const GridObject&) const override { return std::nullopt; }
    Engine::Vector3 Position(const GridObject&) const override { return {}; }
    Engine::Component* AsComponent(GridObject&) const override { return nullptr; }
    std::vector<Engine::Vector3> OccupiedGridPositions(GridObject&) const override { return {}; }
    void HighlightRenderers(const GridObject&, std::vector<Engine::Renderer*>&,
                            std::vector<Engine::Renderer*>&) const override {}
    void ListenToSelection(IBuilderCameraSelectionListener*, bool) override {}
    void RegisterDeselectBehaviour(IBuilderCameraSelectionListener*, bool) override {}
    void AssignTouchCameraHandler(IDynamicCameraHandler*) override {}
};

// Builds a small rig: a camera looking straight down, a virtual camera with its framing body, and
// a follow target. The grid is 20 x 15 tiles of 10 units, so 200 x 150 units of ground. The field
// of view is chosen so that the visible width is 1.2 times the height above the ground, which
// keeps the expected numbers simple.
class DynamicCameraHandlerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        grid.frame.plane = Engine::Plane(Engine::Vector3::up, Engine::Vector3::zero);
        grid.frame.tileSize = Engine::Vector3(10, 1, 10);
        grid.frame.width = 20;
        grid.frame.depth = 15;
        Engine::GameObject* rig = Engine::GameObject::Create("BuilderModeCamera");
        handler = rig->AddComponent<DynamicCameraHandler>();
        camera = Engine::GameObject::Create("Main", rig->transform())->AddComponent<Engine::Camera>();
        camera->transform()->setRotation(Engine::Quaternion::Euler(90, 0, 0));  // straight down, x to the right
        // The visible depth is the width divided by 1.5, so 150 units across go with 100 units of
        // depth.
        camera->setAspect(1.5f);
        // 300 units across at the probe's 250: tan(horizontal / 2) = 0.6.
        camera->fieldOfView = 2.0f * std::atan(0.6f / 1.5f) * Engine::Mathf::Rad2Deg;
        handler->m_Camera = camera;
        Engine::GameObject* virtualNode = Engine::GameObject::Create("Virtual", rig->transform());
        handler->m_VirtualCamera = virtualNode->AddComponent<Engine::Rig::VirtualCamera>();
        framing = virtualNode->AddComponent<Engine::Rig::FramingTransposer>();
        // These six values are the defaults that a negative request falls back to later. They have
        // to be in place before Initialize and SetupCamera, because the set-up overwrites the dead
        // zone with zeros.
        framing->m_DeadZoneWidth = 0.6f;
        framing->m_DeadZoneHeight = 0.5f;
        framing->m_DeadZoneDepth = 4.0f;
        framing->m_XDamping = 1.0f;
        // Differs from the other two axes, so that a mix-up between X and Y damping would show in
        // the comparisons.
        framing->m_YDamping = 2.0f;
        framing->m_ZDamping = 1.0f;
        handler->m_CameraMovementFollowTarget = Engine::GameObject::Create("Target", rig->transform())->transform();
        // Comes last, once the camera, virtual camera, framing body and follow target are in place
        // for the handler to find.
        handler->Initialize(&grid, nullptr);
    }
    // The three axes as one value in the order width, height, depth, so that a test can compare
    // them in a single check.
    std::array<float, 3> DeadZone() const {
        return {framing->m_DeadZoneWidth, framing->m_DeadZoneHeight, framing->m_DeadZoneDepth};
    }
    std::array<float, 3> Damping() const { return {framing->m_XDamping, framing->m_YDamping, framing->m_ZDamping}; }
    /// Puts the camera at a height over the grid's centre, looking down.
    void LookFrom(float height) { camera->transform()->setPosition(Engine::Vector3(0, height, 0)); }

    FlatGrid grid;
    DynamicCameraHandler* handler = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Rig::FramingTransposer* framing = nullptr;
};

TEST_F(DynamicCameraHandlerTest, TheProbeSetsBothDistancesAndTheZoomMapsAndClampsBetweenThem) {
    handler->SetupCamera(DynamicCameraData{});
    // MinZoom is a distance, not a zoom level: the far end that belongs to zoom 0. The probe sees
    // 300 units from 250, so 150 units need 250 x 150 / 300 = 125.
    EXPECT_NEAR(handler->MinZoom(), 125.0f, 1e-2f) << "150 wide at zoom 0 where 300 are seen at 250";
    // Zoom 1 is the near end, at half that distance, where 75 units are in view. MaxZoom is
    // therefore the smaller number of the two.
    EXPECT_NEAR(handler->MaxZoom(), 62.5f, 1e-2f);
    EXPECT_NEAR(framing->m_CameraDistance, 125.0f, 1e-2f) << "the record's default zoom 0";

    struct Case {
        float requested;
        float zoom;
        float distance;
    };
    // Distance runs linearly between the ends: zoom 0.5 gives 125 - 0.5 x 62.5 = 93.75. Requests
    // of 1.3 and -0.2 are clamped to 1 and 0 before they are mapped.
    for (const Case& c : {Case{0.5f, 0.5f, 93.75f}, Case{1.3f, 1.0f, 62.5f}, Case{-0.2f, 0.0f, 125.0f}}) {
        SCOPED_TRACE(c.requested);
        handler->SetCameraZoom(c.requested, false);
        EXPECT_FLOAT_EQ(handler->CurrentZoomTarget(), c.zoom);
        EXPECT_NEAR(framing->m_CameraDistance, c.distance, 1e-2f);
    }

    // GetCurrentZoom reads the camera's real position and not the requested target, so the camera
    // has to be moved by hand first. The result is (125 - 93.75) / 62.5 = 0.5.
    LookFrom(93.75f);
    EXPECT_NEAR(handler->GetCurrentZoom(), 0.5f, 1e-3f) << "read back from the distance to the plane";
    EXPECT_NEAR(handler->GetCurrentDistance(), 93.75f, 1e-3f);
}

TEST_F(DynamicCameraHandlerTest, AProbeThatMissesTheGridKeepsTheEarlierDistances) {
    handler->SetupCamera(DynamicCameraData{});
    const float before = handler->MinZoom();
    // A grid plane along the view: both corner rays run away from it.
    grid.frame.plane = Engine::Plane(Engine::Vector3::right, Engine::Vector3::zero);
    // The second set-up measures nothing, so it has to leave the distances of the first one as
    // they were.
    handler->SetupCamera(DynamicCameraData{});
    EXPECT_FLOAT_EQ(handler->MinZoom(), before) << "no division by a zero width";
    // Catches both infinity and NaN, which a division by an empty measurement would pass on to the
    // framing body.
    EXPECT_TRUE(std::isfinite(framing->m_CameraDistance));
    EXPECT_FLOAT_EQ(handler->GetCurrentZoom(), 0.0f) << "a camera that does not see the plane";
    // With no distance to the plane to measure, the distance held by the framing body is reported
    // instead.
    EXPECT_FLOAT_EQ(handler->GetCurrentDistance(), framing->m_CameraDistance);
}

TEST_F(DynamicCameraHandlerTest, TheClampKeepsTheVisibleGroundLessTheDeadZoneInsideTheBox) {
    handler->SetupCamera(DynamicCameraData{});
    const Engine::BoxCollider* box = handler->ClampCollider();
    ASSERT_NE(box, nullptr);
    // 20 tiles of 10 plus 2 x 20 make 240, and 15 tiles of 10 plus 2 x 20 make 190.
    EXPECT_EQ(box->size(), Engine::Vector3(240, 1, 190)) << "the grid plus 20 on each side";
    EXPECT_FALSE(box->enabled()) << "a box only, never in a query's way";

    LookFrom(125.0f);  // 150 x 100 of ground in view
    // Far outside the box on both ground axes, so the result shows the limits themselves. The
    // requested height of 3 is ignored as well.
    handler->SetCameraTargetPosition(Engine::Vector3(500, 3, -500), false);
    EXPECT_NEAR(handler->CurrentCameraPosition().x, 45.0f, 1e-2f) << "(240 - 150) / 2 from the centre";
    // The box is centred on z = -0.5, so the lower limit is -0.5 - 45 = -45.5.
    EXPECT_NEAR(handler->CurrentCameraPosition().z, -0.5f - 45.0f, 1e-2f) << "(190 - 100) / 2 below the centre";
    EXPECT_FLOAT_EQ(handler->CurrentCameraPosition().y, 0.5f) << "the box centre's height";

    // The follow target can move within the dead zone without moving the camera, so that part of
    // the view is taken off before clamping. Of 150 units 0.2 x 150 = 30 remain, and (240 - 30) /
    // 2 = 105.
    handler->SetDeadZoneEnabled(true, 0.8f, 0.0f, 0.0f);
    handler->SetCameraTargetPosition(Engine::Vector3(500, 0, 0), false);
    EXPECT_NEAR(handler->CurrentCameraPosition().x, 105.0f, 1e-2f) << "a dead zone of 0.8 lets it travel further";

    // The dead zone has to go before the next check. At 0.8 just 60 of the 300 units would count,
    // the limit would be 90, and a target of 80 would pass unclamped.
    handler->SetDeadZoneEnabled(false);
    LookFrom(250.0f);  // 300 wide: more than the box
    // The view is wider than the box, so (240 - 300) / 2 would be a negative limit. The axis is
    // held at the centre instead of being clamped to a reversed range.
    handler->SetCameraTargetPosition(Engine::Vector3(80, 0, 0), false);
    EXPECT_NEAR(handler->CurrentCameraPosition().x, 0.0f, 1e-3f) << "pinned to the box centre on that axis";
    handler->SetCameraTargetPosition(Engine::Vector3(80, 0, 0), true);
    EXPECT_FLOAT_EQ(handler->CurrentCameraPosition().x, 80.0f) << "unless the clamp is ignored";
}

TEST_F(DynamicCameraHandlerTest, DeadZoneDampingAndOffsetsTakeTheFramingBodysDefaultsAndTheRecordsOffsets) {
    DynamicCameraData record;
    record.m_ScreenOffsetX = 0.4f;
    record.m_ScreenOffsetY = 0.35f;
    handler->SetupCamera(record);
    EXPECT_EQ(DeadZone(), (std::array<float, 3>{0, 0, 0})) << "a set-up switches the dead zone off";
    EXPECT_FLOAT_EQ(framing->m_ScreenX, 0.4f);
    EXPECT_FLOAT_EQ(framing->m_ScreenY, 0.35f);

    struct Case {
        const char* what;
        bool enabled;
        std::array<float, 3> requested;
        std::array<float, 3> deadZone;
        std::array<float, 3> damping;
    };
    // Each row sends the same three requests to the dead zone and to the damping, which have
    // different defaults: -1 on the second axis gives 0.5 for one and 2.0 for the other. Zero is a
    // real value and is kept; a negative number asks for the default.
    const Case cases[] = {
        {"all defaults", true, {-1, -1, -1}, {0.6f, 0.5f, 4.0f}, {1.0f, 2.0f, 1.0f}},
        {"given values kept, a negative one defaulted", true, {0.2f, -1, 0.0f}, {0.2f, 0.5f, 0.0f}, {0.2f, 2.0f, 0.0f}},
        {"off zeroes every axis, whatever is asked", false, {0.3f, 0.3f, 0.3f}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row runs after the set-up has zeroed the dead zone, so getting 0.6, 0.5 and
        // 4.0 back shows that the handler remembers the defaults apart from the live fields.
        handler->SetDeadZoneEnabled(c.enabled, c.requested[0], c.requested[1], c.requested[2]);
        handler->SetDampingEnabled(c.enabled, c.requested[0], c.requested[1], c.requested[2]);
        EXPECT_EQ(DeadZone(), c.deadZone);
        EXPECT_EQ(Damping(), c.damping);
    }

    handler->SetScreenOffsets(0.3f, 0.7f);
    // The screen offset counts down from the top, so 0.7 becomes 1 - 0.7 = 0.3 in the viewport,
    // while x is passed on unchanged.
    EXPECT_NEAR(handler->CameraViewPort().x, 0.3f, 1e-6f);
    EXPECT_NEAR(handler->CameraViewPort().y, 0.3f, 1e-6f) << "the viewport counts up from the bottom";
    handler->SetScreenOffsets(DynamicCameraHandler::NaN, 0.8f);
    // The fallback is the 0.4 of the record from the last SetupCamera, not the 0.3 that was set
    // just before.
    EXPECT_FLOAT_EQ(framing->m_ScreenX, 0.4f) << "NaN takes the record's offset";
}

// Needs no engine fixture, since the lookup works on plain data.
TEST(DeviceDynamicCameraDataTest, TheScreenRatiosRecordWinsElseTheTabletOrPhoneFallback) {
    DeviceDynamicCameraData asset;
    DynamicCameraData wide;
    wide.m_ZoomMultiplier = 3.0f;
    asset.m_RatioSpecificDynamicCameraDatas.push_back({DeviceInfo::eScreenRatio::ratio_16_9, wide});
    asset.m_IpadCameraData.m_ZoomMultiplier = 4.0f;
    asset.m_IphoneCameraData.m_ZoomMultiplier = 5.0f;
    // The exact ratio is looked up first; the tablet flag is true here and still doesn't lead to
    // the iPad record.
    EXPECT_FLOAT_EQ(asset.GetDynamicCameraData(DeviceInfo::eScreenRatio::ratio_16_9, true).m_ZoomMultiplier, 3.0f);
    // There is no entry for this ratio, so the flag decides: true takes the iPad record with 4,
    // and false, on the next line, the iPhone record with 5.
    EXPECT_FLOAT_EQ(asset.GetDynamicCameraData(DeviceInfo::eScreenRatio::iPad_4_3, true).m_ZoomMultiplier, 4.0f);
    EXPECT_FLOAT_EQ(asset.GetDynamicCameraData(DeviceInfo::eScreenRatio::iPhone_X, false).m_ZoomMultiplier, 5.0f);

    wide.m_ScreenOffsetY = 0.4f;
    const DynamicCameraData copy = wide.Clone();
    EXPECT_FLOAT_EQ(copy.m_ZoomMultiplier, 3.0f);
    EXPECT_FLOAT_EQ(copy.m_ScreenOffsetY, 0.4f);
}

TEST_F(DynamicCameraHandlerTest, AScreenshotWithoutAnAnchorForTheRatioUsesTheFallback) {
    Engine::Transform* other = Engine::GameObject::Create("OtherAnchor")->transform();
    Engine::Transform* fallback = Engine::GameObject::Create("FallbackAnchor")->transform();
    fallback->setPosition(Engine::Vector3(5, 200, 7));
    DynamicCameraHandler::ScreenShotAnchorData none;  // a ratio no screen has
    // Picks a ratio that differs from the one of the machine running the test, so that this entry
    // can't match whatever the screen is.
    none.m_ScreenRatios = {DeviceInfo::eScreenRatio::NONE == DeviceInfo::ScreenRatio()
                               ? DeviceInfo::eScreenRatio::iPad_4_3
                               : DeviceInfo::eScreenRatio::NONE};
    // The entry has an anchor and a field of view of its own, so choosing it by mistake would fail
    // the checks below.
    none.m_CameraAnchorTransform = other;
    none.m_FOV = 20.0f;
    handler->m_ScreenShotAnchorDatas.push_back(none);
    handler->m_FallBackScreenShotAnchorData.m_CameraAnchorTransform = fallback;
    handler->m_FallBackScreenShotAnchorData.m_FOV = 45.0f;
    // Set before the shot because ResetFOV has to bring back this value and not the anchor's 45.
    camera->fieldOfView = 40.0f;

    handler->TakeScreenShot();
    EXPECT_EQ(camera->transform()->parent(), fallback);
    // The camera is attached without a local offset, so its world position equals the anchor's.
    EXPECT_EQ(camera->transform()->position(), Engine::Vector3(5, 200, 7));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
    handler->ResetFOV();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

}  // namespace
