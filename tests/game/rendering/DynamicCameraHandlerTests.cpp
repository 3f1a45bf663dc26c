// The builder camera's framing body as the dynamic camera handler sets it:
// the dead zone and the damping with their defaults, the zoom's distance and
// the screen offsets of the focus.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/GameObject.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::DynamicCameraHandler;

class DynamicCameraHandlerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* rig = Engine::GameObject::Create("BuilderModeCamera");
        handler = rig->AddComponent<DynamicCameraHandler>();
        Engine::GameObject* virtualNode = Engine::GameObject::Create("Virtual", rig->transform());
        handler->m_VirtualCamera = virtualNode->AddComponent<Engine::Rig::VirtualCamera>();
        framing = virtualNode->AddComponent<Engine::Rig::FramingTransposer>();
        handler->m_CameraTarget = Engine::GameObject::Create("Target", rig->transform())->transform();
        handler->m_DefaultDeadZoneDepth = 4.0f;
        handler->m_DefaultYDamping = 2.0f;
        handler->Initialize();
    }
    std::array<float, 3> DeadZone() const {
        return {framing->m_DeadZoneWidth, framing->m_DeadZoneHeight, framing->m_DeadZoneDepth};
    }
    std::array<float, 3> Damping() const { return {framing->m_XDamping, framing->m_YDamping, framing->m_ZDamping}; }

    DynamicCameraHandler* handler = nullptr;
    Engine::Rig::FramingTransposer* framing = nullptr;
};

TEST_F(DynamicCameraHandlerTest, TheDeadZoneAndDampingTakeTheDefaultForANegativeValueAndZeroWhenOff) {
    struct Case {
        const char* what;
        bool enabled;
        std::array<float, 3> requested;
        std::array<float, 3> deadZone;
        std::array<float, 3> damping;
    };
    const Case cases[] = {
        {"all defaults", true, {-1, -1, -1}, {0.6f, 0.5f, 4.0f}, {1.0f, 2.0f, 1.0f}},
        {"given values kept, a negative one defaulted", true, {0.2f, -1, 0.0f}, {0.2f, 0.5f, 0.0f}, {0.2f, 2.0f, 0.0f}},
        {"off zeroes every axis, whatever is asked", false, {0.3f, 0.3f, 0.3f}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler->SetDeadZoneEnabled(c.enabled, c.requested[0], c.requested[1], c.requested[2]);
        handler->SetDampingEnabled(c.enabled, c.requested[0], c.requested[1], c.requested[2]);
        EXPECT_EQ(DeadZone(), c.deadZone);
        EXPECT_EQ(Damping(), c.damping);
    }
}

TEST_F(DynamicCameraHandlerTest, TheZoomSetsTheDistanceAndTheOffsetsPlaceTheFocus) {
    EXPECT_FLOAT_EQ(framing->m_CameraDistance, 220.0f) << "the default zoom, halfway from 300 to 140";
    handler->SetCameraZoom(-0.5f, false);
    EXPECT_FLOAT_EQ(handler->CurrentZoom(), 0.0f);
    EXPECT_FLOAT_EQ(framing->m_CameraDistance, 300.0f);

    handler->SetCameraTargetPosition(Engine::Vector3(12, 0, 8), true);
    handler->SetCameraZoom(0.25f, true);
    EXPECT_FLOAT_EQ(framing->m_CameraDistance, 260.0f);
    EXPECT_EQ(handler->CurrentCameraPosition(), Engine::Vector3(12, 0, 8)) << "a refresh keeps the focus";

    handler->SetScreenOffsets(0.3f, std::nullopt);
    EXPECT_FLOAT_EQ(framing->m_ScreenX, 0.3f);
    EXPECT_FLOAT_EQ(framing->m_ScreenY, 0.5f) << "an absent offset takes the camera data's";
    EXPECT_EQ(handler->CameraViewPort(), Engine::Vector3(0.3f, 0.5f, 0.0f));
    handler->SetScreenOffsets(std::nullopt, 0.8f);
    EXPECT_FLOAT_EQ(framing->m_ScreenX, 0.5f);
    EXPECT_NEAR(handler->CameraViewPort().y, 0.2f, 1e-6f) << "the viewport counts up from the bottom";
}

}  // namespace
