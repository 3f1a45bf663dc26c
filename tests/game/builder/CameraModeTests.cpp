// The touch control of the builder's camera states, fed through the app's
// input where a finger's path matters: the car orbit of a full turn per
// screen width with its vertical range held, a pinch that waits out its
// threshold and ignores moves that would reach an end, a disabled handler
// that claims nothing, and the track camera's dolly, swipe and tap.
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/SmoothPath.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/CameraModes.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScriptedTouches.h"

namespace Tamsel::Racing {
namespace {

using EngineTesting::Finger;
using EngineTesting::Fingers;

/// The owning builder context's stand-in: two states to go back and forth.
class OwnerState : public MachineState {};

Input::TouchEvent Touch(int finger, Engine::Vector2 at, Engine::Vector2 delta = {}) {
    Input::TouchEvent touch;
    touch.FingerId = finger;
    touch.Position = at;
    touch.DeltaPosition = delta;
    touch.Phase = Engine::TouchPhase::Moved;
    return touch;
}

class CameraModeTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTesting::EngineTest::SetUp();
        RegisterBuilderTypes();
        Engine::Screen::SetResolution(1000, 800);
        Engine::Input::setDesktopOverride(false);
        auto* cameraNode = Engine::GameObject::Create("Camera");
        cameraNode->transform()->setPosition({0.0f, 0.0f, -10.0f});
        camera = cameraNode->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        Input::TouchManager::Instance()->AddCamera(camera);
    }

    /// A handler over the whole screen with the context's states (IDLE first after INACTIVE).
    template <typename Context, typename Swipe, typename Idle = CameraModeIdleState>
    CameraModeTouchHandler* MakeHandler() {
        auto* node = Engine::GameObject::Create("CameraMode");
        auto* handler = node->AddComponent<CameraModeTouchHandler>();
        auto* area = node->AddComponent<Engine::BoxCollider>();
        area->setSize({100.0f, 100.0f, 1.0f});
        handler->m_BoxCollider = area;
        auto* context = node->AddComponent<Context>();
        context->SetUseEngineUpdate(false);
        rotation = Engine::GameObject::Create("Rotation")->transform();
        target = Engine::GameObject::Create("Target", rotation)->transform();
        target->setLocalPosition({30.0f, 0.0f, 0.0f});
        context->m_RotationAnchor = rotation;
        context->m_TargetAnchor = target;
        auto add = [context]<typename S>(S* state, const eCameraModeStateID& id) {
            state->SetCameraModeStateID(id);
            context->AddState(state);
            return state;
        };
        context->SetInitialState(add(node->AddComponent<CameraModeInactiveState>(), eCameraModeStateID::INACTIVE));
        add(node->AddComponent<Idle>(), eCameraModeStateID::IDLE);
        swipe = add(node->AddComponent<Swipe>(), eCameraModeStateID::SWIPE);
        pinch = add(node->AddComponent<CameraModePinchState>(), eCameraModeStateID::PINCH_ZOOM);
        handler->m_CameraModeContext = context;
        return handler;
    }
    std::string State(const CameraModeTouchHandler* handler) const {
        const MachineState* state = handler->Context()->CurrentState();
        return state != nullptr ? state->StateID() : "";
    }
    void TearDown() override {
        Engine::Input::SetSource(nullptr);
        EngineTesting::EngineTest::TearDown();
    }

    Engine::Camera* camera = nullptr;
    Engine::Transform* rotation = nullptr;
    Engine::Transform* target = nullptr;
    MachineState* swipe = nullptr;
    CameraModePinchState* pinch = nullptr;
};

TEST_F(CameraModeTest, TheCarOrbitTurnsAFullCirclePerScreenWidthAndHoldsItsVerticalRange) {
    CameraModeTouchHandler* handler = MakeHandler<CameraModeContext, CameraModeCarSwipeState>();
    handler->Initialize();
    handler->SetEnabled(true);
    rotation->setLocalEulerAngles({0.0f, 0.0f, 300.0f});
    ASSERT_EQ(State(handler), "IDLE");

    // A quarter of the screen's width to the right, in five moves.
    std::vector<Fingers> frames{{Finger(0, {300.0f, 400.0f})}};
    for (int i = 1; i <= 5; ++i) frames.push_back({Finger(0, {300.0f + 50.0f * i, 400.0f})});
    Frames(EngineTesting::ScriptTouches(frames));
    EXPECT_EQ(State(handler), "SWIPE");
    EXPECT_NEAR(rotation->localEulerAngles().y, 360.0f * 200.0f / 1000.0f, 0.5f)
        << "the four moves after the drag began turn the orbit, 360 degrees a screen width";

    // Far up and far down: the vertical angle stays in 285..315.
    Frames(EngineTesting::ScriptTouches({{Finger(0, {550.0f, 400.0f})}, {Finger(0, {550.0f, 800.0f})}}));
    EXPECT_NEAR(rotation->localEulerAngles().z, 315.0f, 0.5f);
    Frames(EngineTesting::ScriptTouches({{Finger(0, {550.0f, 800.0f})}, {Finger(0, {550.0f, 0.0f})}}));
    EXPECT_NEAR(rotation->localEulerAngles().z, 285.0f, 0.5f);
    Frames(EngineTesting::ScriptTouches({{Finger(0, {550.0f, 0.0f}, Engine::TouchPhase::Ended)}, {}}));
    EXPECT_EQ(State(handler), "IDLE") << "the release";

    // Disabled, it claims no touch and the orbit stays.
    handler->SetEnabled(false);
    EXPECT_EQ(State(handler), "INACTIVE");
    EXPECT_FALSE(handler->OnTouchBegan(Touch(0, {10.0f, 10.0f})));
    const float y = rotation->localEulerAngles().y;
    Frames(EngineTesting::ScriptTouches({{Finger(0, {300.0f, 400.0f})}, {Finger(0, {500.0f, 400.0f})}, {}}));
    EXPECT_NEAR(rotation->localEulerAngles().y, y, 1e-3f);
    handler->CleanUp();
}

TEST_F(CameraModeTest, APinchWaitsOutItsThresholdAndIgnoresMovesThatWouldReachAnEnd) {
    CameraModeTouchHandler* handler = MakeHandler<CameraModeContext, CameraModeCarSwipeState>();
    handler->Initialize();
    handler->SetEnabled(true);
    CameraModeContext* context = handler->Context();
    // Two fingers 200 pixels apart: the second starts the pinch with both.
    context->OnTouchBegan(Touch(0, {400.0f, 400.0f}));
    context->OnTouchBegan(Touch(1, {600.0f, 400.0f}));
    ASSERT_EQ(State(handler), "PINCH_ZOOM");
    EXPECT_EQ(pinch->FingerIds(), (std::vector<int>{0, 1}));

    // Spreading a hundredth of the screen's height twice: within the threshold, no zoom.
    const float h = static_cast<float>(Engine::Screen::height());
    float x = 600.0f;
    auto spread = [&](float fraction) {
        x += fraction * h;
        context->OnTouchMoved(Touch(1, {x, 400.0f}, {fraction * h, 0.0f}));
    };
    spread(0.01f);
    spread(0.01f);
    EXPECT_FLOAT_EQ(target->localPosition().x, 30.0f);
    // Past it: the zoom moves by d of the range (20 units), nearer when spreading.
    spread(0.05f);
    EXPECT_NEAR(target->localPosition().x, 30.0f - 0.05f * 20.0f, 1e-3f);
    // A spread that would reach the near end is ignored, not clamped; a squeeze past the far end too.
    spread(0.5f);
    EXPECT_NEAR(target->localPosition().x, 29.0f, 1e-3f);
    spread(-0.6f);
    EXPECT_NEAR(target->localPosition().x, 29.0f, 1e-3f);
    spread(-0.1f);
    EXPECT_NEAR(target->localPosition().x, 31.0f, 1e-3f) << "a squeeze within the range zooms out";

    context->OnTouchEnded(Touch(1, {x, 400.0f}));
    EXPECT_EQ(State(handler), "IDLE") << "fewer than two fingers";
    handler->CleanUp();
}

TEST_F(CameraModeTest, TheTrackCameraDolliesAtOnceSwipesAlongThePathAndATapLeaves) {
    CameraModeTouchHandler* handler =
        MakeHandler<TrackCameraModeContext, TrackCameraModeSwipeState, TrackCameraModeIdleState>();
    auto* context = dynamic_cast<TrackCameraModeContext*>(handler->Context());
    auto* dolly = handler->gameObject()->AddComponent<TrackCameraModeDollyState>();
    dolly->SetCameraModeStateID(eCameraModeStateID::DOLLY);
    context->AddState(dolly);
    auto* path = Engine::GameObject::Create("Path")->AddComponent<Engine::Rig::SmoothPath>();
    path->m_Looped = true;
    path->m_Waypoints = {{{0, 0, 0}}, {{100, 0, 0}}, {{100, 0, 100}}, {{0, 0, 100}}};
    auto* cart = Engine::GameObject::Create("Cart")->AddComponent<Engine::Rig::DollyCart>();
    cart->m_Path = path;
    context->m_SmoothPath = path;
    context->m_DollyCart = cart;
    auto* trackSwipe = static_cast<TrackCameraModeSwipeState*>(swipe);
    trackSwipe->m_MaxTopDownAngle = {0.0f, 10.0f, 0.0f};
    trackSwipe->m_MinTopDownAngle = {0.0f, 50.0f, 0.0f};
    rotation->setLocalPosition({0.0f, 30.0f, 0.0f});

    // The owner: the builder's context going back to its previous state.
    auto* ownerNode = Engine::GameObject::Create("Owner");
    auto* owner = ownerNode->AddComponent<MachineContext>();
    owner->SetUseEngineUpdate(false);
    auto* play = ownerNode->AddComponent<OwnerState>();
    play->SetStateID("PLAY");
    auto* trackCamera = ownerNode->AddComponent<OwnerState>();
    trackCamera->SetStateID("TRACK_CAMERA");
    owner->AddState(play);
    owner->AddState(trackCamera);
    owner->SetInitialState(play);
    owner->Initialize();
    owner->SetState("TRACK_CAMERA");
    context->SetOwnerContext(owner);

    handler->Initialize();
    handler->SetEnabled(true);
    EXPECT_EQ(State(handler), "DOLLY") << "switched on: the dolly starts at once";
    EXPECT_FLOAT_EQ(cart->m_Speed, 10.0f);

    // A drag swipes: a full screen width moves the cart by half the path, up moves the anchor.
    const float length = path->PathLength();
    ASSERT_GT(length, 0.0f);
    context->OnTouchMoved(Touch(0, {500.0f, 400.0f}, {1.0f, 0.0f}));
    ASSERT_EQ(State(handler), "SWIPE");
    EXPECT_FLOAT_EQ(cart->m_Speed, 0.0f) << "the dolly stops";
    const float before = cart->m_Position;
    context->OnTouchMoved(Touch(0, {500.0f, 400.0f}, {1000.0f, 80.0f}));
    EXPECT_NEAR(cart->m_Position - before, length * 0.5f, 1e-3f);
    const float up = 80.0f / static_cast<float>(Engine::Screen::height());
    EXPECT_NEAR(rotation->localPosition().y, 30.0f + 40.0f * 2.0f * up, 1e-3f);
    context->OnTouchEnded(Touch(0, {500.0f, 400.0f}));
    ASSERT_EQ(State(handler), "IDLE") << "the release waits again";

    // Ten idle seconds start the dolly again; a tap leaves the track camera.
    handler->UpdateHandler(9.9f);
    EXPECT_EQ(State(handler), "IDLE");
    handler->UpdateHandler(0.2f);
    EXPECT_EQ(State(handler), "DOLLY");
    context->OnTouchBegan(Touch(0, {500.0f, 400.0f}));
    context->OnTouchEnded(Touch(0, {500.0f, 400.0f}));
    EXPECT_EQ(owner->CurrentState(), play);
    handler->CleanUp();
}

}  // namespace
}  // namespace Tamsel::Racing
