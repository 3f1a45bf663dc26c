// The sandbox's touchable bases: a tap within the tolerance scaled to the
// screen, handling switched with the bounds collider and the auxiliary
// touch areas, the allowed touches, the fake tap and a second initialisation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/touches/AuxiliaryTouchable.h"
#include "game/stadium/sandbox/touches/BaseTouchHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using KOVA::Touches::AuxiliaryTouchable;
using KOVA::Touches::BaseTouchHandler;
using Tamsel::Input::TouchEvent;

// Sets only the position and the phase; everything else in the event keeps its default.
TouchEvent TouchAt(Engine::Vector2 position, Engine::TouchPhase phase) {
    TouchEvent touch;
    touch.Position = position;
    touch.Phase = phase;
    return touch;
}

class TouchHandlerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxTypes();
    }

    /// A handler on its own object with a bounds collider; not initialised.
    BaseTouchHandler* Handler(const std::string& name = "Touchable") {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        // Points at the collider of the handler made last, so a test that calls this more than
        // once can reach only the newest one through the member.
        m_Bounds = node->AddComponent<Engine::BoxCollider>();
        auto* handler = node->AddComponent<BaseTouchHandler>();
        // Has to be set before Initialize, which takes the handler's first state from this
        // collider.
        handler->SetBoundsCollider(m_Bounds);
        // Both callbacks write to the same log, so it records their order as well as their calls.
        // Each is paired with a different pointer, the fixture for one and the log for the other.
        handler->AddOnTappedCallback({this, [this] { m_Log.push_back("tapped"); }});
        handler->AddOnTouchEndedCallback({&m_Log, [this] { m_Log.push_back("ended"); }});
        return handler;
    }

    // Links the auxiliary to its main handler and leaves both uninitialised. The tests call this
    // before the main handler's Initialize, which then sets up the auxiliary too.
    AuxiliaryTouchable* Auxiliary(BaseTouchHandler* main) {
        Engine::GameObject* node = Engine::GameObject::Create("Auxiliary");
        auto* bounds = node->AddComponent<Engine::BoxCollider>();
        auto* auxiliary = node->AddComponent<AuxiliaryTouchable>();
        auxiliary->SetBoundsColliders({bounds});
        main->SetAuxiliaryTouchables({auxiliary});
        m_AuxiliaryBounds = bounds;
        return auxiliary;
    }

    Engine::BoxCollider* m_Bounds = nullptr;
    Engine::BoxCollider* m_AuxiliaryBounds = nullptr;
    std::vector<std::string> m_Log;
};

TEST_F(TouchHandlerTest, ATapStaysWithinSevenAndAHalfPixelsOfA1024By768Screen) {
    struct Case {
        int width, height;
        Engine::Vector2 move;
        bool tap;
    };
    // The tolerance is 7.5 pixels at 1024 x 768 and grows with the screen: 15 at 2048 x 1536, and
    // 3.75 at 512 x 384, where a move of 4 is already too far. The other values sit just inside or
    // outside the limit, on either axis and in either direction.
    const Case cases[] = {
        {1024, 768, {7.0f, 0.0f}, true},    {1024, 768, {8.0f, 0.0f}, false},  {1024, 768, {0.0f, -7.4f}, true},
        {1024, 768, {0.0f, 7.6f}, false},   {2048, 1536, {14.9f, 0.0f}, true}, {2048, 1536, {15.1f, 0.0f}, false},
        {2048, 1536, {0.0f, 15.1f}, false}, {512, 384, {4.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Set before the handler is made and initialised, so the tolerance belongs to this screen
        // whether it is scaled then or at the touch.
        Engine::Screen::SetResolution(c.width, c.height);
        // A new handler for each case, so no touch or tap state carries over from the one before.
        BaseTouchHandler* handler = Handler();
        handler->Initialize();
        // Leaves only what this touch logs, without the entries of earlier cases.
        m_Log.clear();
        const Engine::Vector2 start{300.0f, 200.0f};
        ASSERT_TRUE(handler->OnTouchBegan(TouchAt(start, Engine::TouchPhase::Began)));
        handler->OnTouchMoved(TouchAt(start + c.move, Engine::TouchPhase::Moved));
        handler->OnTouchEnded(TouchAt(start, Engine::TouchPhase::Ended));  // back where it began: the move counts
        EXPECT_EQ(handler->IsTapped(), c.tap) << c.move.x << ", " << c.move.y;
        // The end callback runs for a tap and for a drag alike. For a tap it comes second, so code
        // that listens to both sees the tap first.
        EXPECT_EQ(m_Log, c.tap ? (std::vector<std::string>{"tapped", "ended"}) : (std::vector<std::string>{"ended"}));
        EXPECT_FALSE(handler->IsTouched());
    }
    EXPECT_FLOAT_EQ(BaseTouchHandler::MAX_DELTA_TAP_EDITOR, 10.0f);
}

TEST_F(TouchHandlerTest, ACancelledTouchIsNeverATap) {
    Engine::Screen::SetResolution(1024, 768);
    BaseTouchHandler* handler = Handler();
    handler->Initialize();
    handler->OnTouchBegan(TouchAt({100, 100}, Engine::TouchPhase::Began));
    // The finger has not moved at all, so the cancelled phase alone keeps this from being a tap.
    // The end callback still runs.
    handler->OnTouchEnded(TouchAt({100, 100}, Engine::TouchPhase::Canceled));
    EXPECT_FALSE(handler->IsTapped());
    EXPECT_EQ(m_Log, (std::vector<std::string>{"ended"}));
    // Needs no touch: the last one was cancelled, and the tap callback runs all the same.
    handler->FakeTap();
    EXPECT_EQ(m_Log.back(), "tapped") << "the fake tap runs the tap handling";
}

TEST_F(TouchHandlerTest, HandlingFollowsTheBoundsColliderAndSwitchesTheAuxiliaries) {
    BaseTouchHandler* handler = Handler();
    AuxiliaryTouchable* auxiliary = Auxiliary(handler);
    // Switched off before Initialize, which reads this state and passes it on to the auxiliary.
    m_Bounds->setEnabled(false);
    handler->Initialize();
    EXPECT_FALSE(handler->IsHandlingTouch()) << "initialised from the bounds collider's state";
    EXPECT_FALSE(auxiliary->IsEnabled());
    EXPECT_FALSE(handler->OnTouchBegan(TouchAt({}, Engine::TouchPhase::Began))) << "neither handles touches";
    EXPECT_FALSE(auxiliary->OnTouchBegan(TouchAt({}, Engine::TouchPhase::Began)));

    // Given one value, the call applies it to the bounds collider, to the auxiliary's flag and to
    // the auxiliary's own colliders.
    handler->SetIsHandlingTouch(true);
    EXPECT_TRUE(m_Bounds->enabled());
    EXPECT_TRUE(auxiliary->IsEnabled());
    EXPECT_TRUE(m_AuxiliaryBounds->enabled());
    EXPECT_TRUE(auxiliary->OnTouchBegan(TouchAt({}, Engine::TouchPhase::Began))) << "forwarded to the main handler";
    // The touch was given to the auxiliary, but the main handler is the one that holds the touched
    // state.
    EXPECT_TRUE(handler->IsTouched());

    // The third argument is the value for the auxiliaries: here the main collider goes off while
    // the auxiliary stays on.
    handler->SetIsHandlingTouch(false, false, true);
    EXPECT_FALSE(m_Bounds->enabled());
    EXPECT_TRUE(auxiliary->IsEnabled()) << "the auxiliaries' own value";
    // The main handler turns a touch down only when neither it nor an auxiliary handles touches.
    // Its own collider is off here, yet it still claims this one.
    EXPECT_TRUE(handler->OnTouchBegan(TouchAt({}, Engine::TouchPhase::Began))) << "an auxiliary still handles";

    // An auxiliary that does not handle touches claims none, whatever its main handler would say.
    handler->SetIsHandlingTouch(true, true, false);
    EXPECT_FALSE(auxiliary->IsEnabled());
    EXPECT_FALSE(auxiliary->OnTouchBegan(TouchAt({}, Engine::TouchPhase::Began)));
    // Changes the flag alone. The colliders were switched off by SetIsHandlingTouch above and stay
    // off, so the flag and the colliders can differ after this call.
    auxiliary->SetIsEnabled(true);
    EXPECT_FALSE(m_AuxiliaryBounds->enabled()) << "the flag's setter leaves the colliders";
}

TEST_F(TouchHandlerTest, TheTouchComponentIsRegisteredOnceAndLeavesWithTheCleanUp) {
    auto* manager = Tamsel::Input::TouchManager::Instance();
    BaseTouchHandler* handler = Handler();
    AuxiliaryTouchable* auxiliary = Auxiliary(handler);
    // Set before Initialize, so that the touch component made there starts with this priority.
    handler->SetTouchPriority(Tamsel::Input::TouchPriority::High);
    handler->Initialize();
    Tamsel::Input::TouchHandler* own = handler->TouchHandler();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Priority(), Tamsel::Input::TouchPriority::High);
    EXPECT_TRUE(own->SwallowsTouches);
    EXPECT_TRUE(own->HandleMultipleTouch);
    handler->SetIsSwallowingTouch(false);
    EXPECT_FALSE(own->SwallowsTouches) << "the live handler follows";

    // Opened after the first Initialize, so the entries come from the second one.
    Engine::ScopedLogCapture log;
    handler->Initialize();
    ASSERT_FALSE(log->Entries().empty());
    EXPECT_EQ(log->Entries().back().type, Engine::LogType::Error);
    // The object has no parent, so it is its own root and the same name appears twice in the
    // message.
    EXPECT_NE(log->Entries().back().message.find("TouchHandler is being initialized multiple times! Name: Touchable, "
                                                 "RootObject: Touchable."),
              std::string::npos)
        << log->Entries().back().message;
    // The second call must keep the existing component. A new one would leave the first registered
    // with the manager and no longer owned by the handler.
    EXPECT_EQ(handler->TouchHandler(), own) << "the first component stays";

    handler->AddToAllowableTouches();
    const auto& allowed = manager->AllowedTouchHandlers();
    EXPECT_EQ(allowed.size(), 2u) << "the handler and its auxiliary";
    handler->RemoveFromAllowableTouches();
    EXPECT_TRUE(manager->AllowedTouchHandlers().empty());

    // Added again so that CleanUp has entries to remove. The allowed list must empty without a
    // call to RemoveFromAllowableTouches.
    handler->AddToAllowableTouches();
    handler->CleanUp();
    EXPECT_TRUE(manager->AllowedTouchHandlers().empty());
    EXPECT_EQ(handler->TouchHandler(), nullptr);
    EXPECT_EQ(auxiliary->TouchComponent(), nullptr);
    const auto& handlers = manager->TouchHandlers();
    // The old pointer is only compared as an address and not read, because the handler has already
    // let go of the component.
    EXPECT_EQ(std::find(handlers.begin(), handlers.end(), own), handlers.end());
    m_Log.clear();
    // The same call logged a tap in the cancelled-touch test, so an empty log here means that
    // CleanUp dropped the callbacks.
    handler->FakeTap();
    EXPECT_TRUE(m_Log.empty()) << "the callbacks went with the clean-up";
}

}  // namespace
