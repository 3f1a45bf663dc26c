// The world-space button pressed with scripted fingers: the order of its
// responses and notifications, its looks, sounds and tap events, refused
// presses, overlapping buttons, cancels, the settings that reach its touch
// handler, buttons that wake before the touch manager, buttons destroyed
// by their own responses, and the action button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/buttons/ActionUIButton.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/buttons/UIButtonExtensions.h"
#include "framework/flow_ui/input/TouchHandlerBehaviour.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/flow_ui/buttons/ButtonTestScreen.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace ButtonTesting;
using Engine::TouchPhase;
using Engine::Vector3;
using Tamsel::Input::ButtonComponentState;
using Tamsel::Input::TouchPriority;
using Tamsel::UI::ActionUIButton;
namespace UIButtonExtensions = Tamsel::UI::UIButtonExtensions;
namespace Telemetry = Tamsel::Analytics;

// Presses world-space buttons with scripted fingers and compares one shared log of responses and
// notifications with the exact order expected. Most tests make buttons through MakeButton, which
// configures them before they wake, then play finger frames and check faces, sounds or telemetry
// beside the log. Tests that run several cases reset the engine and call SetUp again for each, and
// clear the log where they compare it, as it outlives the reset. The last test leaves the touch
// screen behind and fires an action button directly inside a running flow.
class UIButtonTest : public ButtonScreenTest {};

TEST_F(UIButtonTest, ATapPressesThenFiresWithLooksSoundsAndOneNotificationPerTransition) {
    UIButton* button = MakeButton("Play", {0, 0, 0});
    NotificationLog observer(log);
    // The observer writes to the same log as the responses, which is what makes their relative
    // order visible.
    button->RegisterObserver(&observer);
    std::vector<std::string> looks;
    std::vector<float> iconY;
    // Records what is showing at the moment of the response; the same values are read again after
    // the frame, and the two readings differ for the icon.
    button->ButtonDownResponse.Add([&] {
        looks.push_back(Face(button));
        iconY.push_back(button->IconObject->localPosition().y);
    });
    Frame();
    EXPECT_EQ(Face(button), "Button_Up") << "the face is the first sprite below the button";
    EXPECT_EQ(Icon(button), "Icon_Play");

    // Press and lift are played apart so that the held look can be checked in between.
    Play({{Finger(0, Pixel(0, 0))}});
    EXPECT_EQ(Face(button), "Button_Down");
    EXPECT_FLOAT_EQ(button->IconObject->localPosition().y, -0.25f) << "the icon moves by its offset while pressed";
    // The state is readable as down or fire only while observers are being told, and it is back to
    // idle once the frame is over.
    EXPECT_EQ(button->ButtonComponentState(), ButtonComponentState::ButtonIdle) << "outside a notification";
    Play({{Finger(0, Pixel(0, 0), TouchPhase::Ended)}});

    EXPECT_EQ(log, (Log{"Play:down", "Play:ButtonDown", "Play:fire", "Play:ButtonFire"}))
        << "each response comes just before its one notification, which reads its own state";
    EXPECT_EQ(looks, (std::vector<std::string>{"Button_Down"})) << "the face changes before the response";
    // The response still reads 0, while the check after the frame reads -0.25, so the icon moved
    // in between.
    EXPECT_EQ(iconY, (std::vector<float>{0.0f})) << "the icon moves after the notification";
    EXPECT_EQ(Face(button), "Button_Up");
    EXPECT_FLOAT_EQ(button->IconObject->localPosition().y, 0.0f);
    EXPECT_EQ(Sounds(), (Log{"RXNA_UI_ButtonDown", "RXNA_UI_ButtonFire"}));
    const auto& played = Tamsel::Audio::AudioManager::Instance()->PlayedSounds();
    EXPECT_EQ(played.front().Channel, Tamsel::Audio::AudioManager::eSoundChannel::UISFX);
    EXPECT_TRUE(played.front().PlayOneShot);
    EXPECT_EQ(button->ButtonComponentState(), ButtonComponentState::ButtonIdle);
    EXPECT_EQ(button->State, Tamsel::Input::BaseTouchableState::IsDeactive) << "a fire leaves the button deactive";
}

TEST_F(UIButtonTest, NotificationTestsTellTheButtonAndTheState) {
    UIButton* button = MakeButton("A", {0, 0, 0});
    UIButton* other = MakeButton("B", {3, 0, 0});
    const std::any fire = ButtonComponentState::ButtonFire;
    const std::any down = ButtonComponentState::ButtonDown;
    EXPECT_TRUE(button->IsFired(button, fire));
    EXPECT_FALSE(button->IsFired(other, fire)) << "another button's fire";
    // The any holds an int, and any_cast matches the exact type without converting, so a number
    // cannot pass for a state.
    EXPECT_FALSE(button->IsFired(button, std::any(4))) << "a number is no state";
    EXPECT_TRUE(button->IsDown(button, down));
    EXPECT_TRUE(button->IsUp(button, std::any(ButtonComponentState::ButtonUp)));
    EXPECT_TRUE(button->IsCanceled(button, std::any(ButtonComponentState::ButtonCancel)));
    EXPECT_TRUE(UIButtonExtensions::IsFired(button, button, fire));
    EXPECT_TRUE(UIButtonExtensions::IsDown(button, button, down));
    EXPECT_FALSE(UIButtonExtensions::IsUp(button, button, down));
    // The extension takes the button as an argument and answers false for null, even though the
    // state itself matches.
    EXPECT_FALSE(UIButtonExtensions::IsCanceled(nullptr, button, std::any(ButtonComponentState::ButtonCancel)));

    // Any other argument passes to the observers unchanged.
    NotificationLog observer(log);
    button->RegisterObserver(&observer);
    // The log writes "other" for an argument that is not a button state, so this entry shows the
    // string went through.
    button->NotifyObservers(std::string("hello"));
    EXPECT_EQ(log, (Log{"A:other"}));
}

TEST_F(UIButtonTest, ARefusedPressLeavesTheTouchToTheNextHitWithNoLookSoundOrResponse) {
    struct Case {
        const char* name;
        bool disabled;
        const char* face;  // the face the refusing button keeps
    };
    const Case cases[] = {{"disabled", true, "Button_Disabled"}, {"set inactive", false, "Button_Up"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh screen, or the buttons of the case before would still lie under
        // the finger.
        Engine::Application::Reset();
        SetUp();
        log.clear();
        // The button at z = -1 is the nearer one, so it is offered the touch first and its refusal
        // is what lets the back button have it.
        UIButton* front = MakeButton("Front", {0, 0, -1});
        MakeButton("Back", {0, 0, 1});
        Frame();
        // The two ways of refusing look different: SetEnabled(false) switches to the disabled
        // face, SetActive(false) keeps the up face.
        if (c.disabled)
            front->SetEnabled(false);
        else
            front->SetActive(false);
        Tap(Pixel(0, 0));
        EXPECT_EQ(log, (Log{"Back:down", "Back:fire"}));
        EXPECT_EQ(Face(front), c.face);
        // A refusing button that still played its sounds would make this list longer than two.
        EXPECT_EQ(Sounds(), (Log{"RXNA_UI_ButtonDown", "RXNA_UI_ButtonFire"})) << "only the back button's";
    }
}

TEST_F(UIButtonTest, OverlappingButtonsGoByPriorityThenDistanceAndASwallowerEndsTheOffer) {
    struct Case {
        const char* name;
        TouchPriority near;
        TouchPriority far;
        bool nearSwallows;
        Log expected;
    };
    // The first case sets priority against distance, the second leaves distance to decide, and the
    // third lets the touch go on to the far button. There both are pressed in the order near, far,
    // but they fire in the order far, near.
    const Case cases[] = {
        {"the far one first by priority",
         TouchPriority::Low,
         TouchPriority::Interface1,
         true,
         {"Far:down", "Far:fire"}},
        {"equal priorities: the nearer",
         TouchPriority::Medium,
         TouchPriority::Medium,
         true,
         {"Near:down", "Near:fire"}},
        {"a near one that does not swallow",
         TouchPriority::Medium,
         TouchPriority::Medium,
         false,
         {"Near:down", "Far:down", "Far:fire", "Near:fire"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application::Reset();
        SetUp();
        log.clear();
        UIButton* nearButton = MakeButton("Near", {0, 0, -1});
        UIButton* farButton = MakeButton("Far", {0, 0, 1});
        // Set after the buttons have woken, so the changes must reach handlers that are already
        // registered.
        nearButton->SetTouchPriority(c.near);
        farButton->SetTouchPriority(c.far);
        nearButton->SetSwallowsTouches(c.nearSwallows);
        Tap(Pixel(0, 0));
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(UIButtonTest, AHeldFingerPressesOnEveryMoveOverTheButtonAndReleasesOffIt) {
    MakeButton("Play", {0, 0, 0});
    // The box reaches 0.5 to each side. The first three points are over it and press three times,
    // the step to x = 3 gives the up, and the lift out there gives a cancel instead of a fire.
    Play({{Finger(0, Pixel(0, 0))},
          {Finger(0, Pixel(0.1f, 0))},
          {Finger(0, Pixel(0.2f, 0))},
          {Finger(0, Pixel(3, 0))},
          {Finger(0, Pixel(3, 0), TouchPhase::Ended)}});
    EXPECT_EQ(log, (Log{"Play:down", "Play:down", "Play:down", "Play:up", "Play:cancel"}));
    EXPECT_EQ(Sounds(), (Log{"RXNA_UI_ButtonDown", "RXNA_UI_ButtonDown", "RXNA_UI_ButtonDown"}))
        << "the press sound on every move over it, no fire sound";
}

TEST_F(UIButtonTest, SoundsFollowMuteAndOneShotSettings) {
    // Both settings are made in the configure step, before the button wakes.
    UIButton* muted = MakeButton("Muted", {-3, 0, 0}, [](UIButton& b) { b.MuteSFX = true; });
    UIButton* plain = MakeButton("Plain", {3, 0, 0}, [](UIButton& b) { b.IsPlaySFXOneShot = false; });
    Tap(Pixel(-3, 0));
    EXPECT_TRUE(Sounds().empty());
    Tap(Pixel(3, 0));
    // The muted button was tapped first and added nothing, so both sounds are the plain button's,
    // and index 1 is its fire sound.
    ASSERT_EQ(Sounds().size(), 2u);
    EXPECT_FALSE(Tamsel::Audio::AudioManager::Instance()->PlayedSounds()[1].PlayOneShot);
    EXPECT_NE(muted, plain);
}

TEST_F(UIButtonTest, ATapEventNamesTheContextAndTheButtonNode) {
    struct Case {
        const char* context;  // nullptr: no context on the stack
        const char* expected;
    };
    const Case cases[] = {{"MainMenu", "MainMenu.PlayButton_Tapped"}, {nullptr, "PlayButton_Tapped"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Engine::Application::Reset();
        SetUp();
        // Installed after the reset and before the taps, so the recorder belongs to this case and
        // hears its events.
        const auto telemetry = Telemetry::RecordingEventHandler::Install();
        MakeButton("PlayButton", {0, 0, 0}, [](UIButton& b) { b.TelemetryEnabled = true; });
        // Tapped like the other button but with telemetry left off, so a single event shows that
        // the setting counts.
        MakeButton("Quiet", {3, 0, 0});
        if (c.context)
            Telemetry::TamselTelemetry::StartContext(std::make_shared<Telemetry::TelemetryContext>(c.context));
        // Begins before the taps, since the missing context is reported when the event is logged.
        Engine::ScopedLogCapture capture;
        Tap(Pixel(0, 0));
        Tap(Pixel(3, 0));
        const auto events = telemetry->Events();
        ASSERT_EQ(events.size(), 1u) << "buttons without telemetry log nothing";
        EXPECT_EQ(events[0].Name, c.expected);
        EXPECT_TRUE(events[0].Parameters.empty());
        EXPECT_TRUE(events[0].IsWhitelisted);
        // The error appears exactly in the case without a context; the event is still sent there,
        // with the bare button name.
        EXPECT_EQ(capture->Contains(Engine::LogType::Error, "There is no context on the stack"), c.context == nullptr);
    }
}

TEST_F(UIButtonTest, CancellingAPressShowsTheUpLookOnceAndTheLiftFiresNothing) {
    UIButton* button = MakeButton("Play", {0, 0, 0});
    Play({{Finger(0, Pixel(0, 0))}});
    // The finger is still down here, so the cancel comes from code and not from the touch.
    button->CancelButton();
    EXPECT_EQ(Face(button), "Button_Up");
    // The held finger rests and lifts over the button, yet neither frame adds to the log, as the
    // press has already ended.
    Play({{Finger(0, Pixel(0, 0), TouchPhase::Stationary)}, {Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
    EXPECT_EQ(log, (Log{"Play:down", "Play:cancel"}));
}

TEST_F(UIButtonTest, ADistanceCancelGivesCancelThenUpAndTheSettingsReachTheHandler) {
    // Set before the button wakes, unlike the three settings below, which are changed on a live
    // button; both routes must end at the handler.
    UIButton* button = MakeButton("Play", {0, 0, 0}, [](UIButton& b) { b.UseMultiTouches = false; });
    button->SetCancelThreshold(20.0f);
    button->SetTouchPriority(TouchPriority::Interface2);
    button->SetSwallowsTouches(false);
    // Reads the values from the objects that use them rather than from the button, so a setting
    // that stopped halfway would be noticed.
    EXPECT_EQ(button->ButtonCtrl->CancelThreshold, 20.0f);
    EXPECT_EQ(button->TouchHandler()->Priority(), TouchPriority::Interface2);
    EXPECT_FALSE(button->TouchHandler()->SwallowsTouches);
    EXPECT_FALSE(button->TouchHandler()->HandleMultipleTouch);
    // The finger moves exactly 20 pixels, so reaching the threshold is enough to cancel. That is a
    // third of a unit, still over the button, so distance ends the press and not leaving the box.
    // Lifting back at the start fires nothing.
    Play({{Finger(0, Pixel(0, 0))},
          {Finger(0, Pixel(0, 0) + Engine::Vector2(20, 0))},
          {Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
    // Unlike CancelButton, which logs a cancel alone, a cancel by distance is followed by an up.
    EXPECT_EQ(log, (Log{"Play:down", "Play:cancel", "Play:up"}));
}

TEST_F(UIButtonTest, AButtonWokenBeforeAnyTouchManagerStillHearsTouches) {
    // From here on the fixture's manager pointer leads to a destroyed object, so the test goes
    // through Instance() instead.
    Engine::Object::DestroyImmediate(manager->gameObject());
    ASSERT_TRUE(TouchManager::IsInstanceNull());
    UIButton* button = MakeButton("Early", {0, 0, 0});
    ASSERT_FALSE(TouchManager::IsInstanceNull()) << "the button made the manager";
    // The manager the button made does not have the fixture's camera, and without one the tap
    // would find no button.
    TouchManager::Instance()->AddCamera(camera);
    Tap(Pixel(0, 0));
    EXPECT_EQ(log, (Log{"Early:down", "Early:fire"}));
    EXPECT_NE(button, nullptr);
}

TEST_F(UIButtonTest, AButtonDestroyedByItsOwnFireOrNotificationIsNeverTouchedAgain) {
    struct Case {
        const char* name;
        bool inNotification;  // else in the fire response
    };
    for (const Case c : {Case{"in the fire response", false}, Case{"in a notification", true}}) {
        SCOPED_TRACE(c.name);
        Engine::Application::Reset();
        SetUp();
        log.clear();
        UIButton* button = MakeButton("Closer", {0, 0, 0});
        // The handlers hold the node's pointer by value, taken while the button is still alive.
        Engine::GameObject* node = button->gameObject();
        NotificationLog first(log);
        NotificationLog second(log);
        if (c.inNotification) {
            // Acts on the fire alone, so the press before it runs its normal course with both
            // observers.
            first.OnEach = [node](const std::any& args) {
                if (std::any_cast<ButtonComponentState>(args) == ButtonComponentState::ButtonFire)
                    Engine::Object::DestroyImmediate(node);
            };
        } else {
            // Sits between the logging handler added by MakeButton and the "after" handler below,
            // so the button goes away in the middle of the walk.
            button->ButtonFiredResponse.Add([node] { Engine::Object::DestroyImmediate(node); });
        }
        button->ButtonFiredResponse.Add([this] { log.push_back("after"); });
        // The order matters: the first observer destroys the node, so the second shows whether the
        // walk went on. The press logs ButtonDown twice, once per observer, while the fire logs
        // ButtonFire once.
        button->RegisterObserver(&first);
        button->RegisterObserver(&second);
        Tap(Pixel(0, 0));
        if (c.inNotification) {
            EXPECT_EQ(log, (Log{"Closer:down", "Closer:ButtonDown", "Closer:ButtonDown", "Closer:fire", "after",
                                "Closer:ButtonFire"}))
                << "the walk ends with the subject that went away";
        } else {
            EXPECT_EQ(log, (Log{"Closer:down", "Closer:ButtonDown", "Closer:ButtonDown", "Closer:fire", "after"}))
                << "the rest of the response walk runs; no notification follows";
        }
        // The fire sound comes after the response and the notifications, so a button destroyed in
        // either is gone before it would play.
        EXPECT_EQ(Sounds(), (Log{"RXNA_UI_ButtonDown"})) << "the fire sound of a button gone is not played";
        // One more frame runs with the node gone, so anything still holding the button would be
        // exercised.
        Frame();
    }
}

TEST_F(UIButtonTest, AnActionButtonWithoutAKeyIsAPlainButton) {
    auto* button = MakeButton<ActionUIButton>("Action", {0, 0, 0});
    EXPECT_EQ(button->_sceneMode, Engine::LoadSceneMode::Additive);
    // ActionKey is left unset, so the fire goes through the same response as a plain button's.
    Tap(Pixel(0, 0));
    EXPECT_EQ(log, (Log{"Action:down", "Action:fire"}));
    // Asking for the manager's instance could create one, so the test asks whether it is null.
    EXPECT_TRUE(Tamsel::Flow::FlowManager::IsInstanceNull()) << "no flow was asked for";
}

// The action button's action, through a flow of two screens.
class ActionUIButtonFlowTest : public FlowTesting::FlowTest {};

TEST_F(ActionUIButtonFlowTest, AFireTriggersTheActionWithTheButtonsSceneMode) {
    WriteFlow(R"(<flow>
  <action key="GO_TO_SHOP" view="SHOP"/>
  <view key="MENU" name="Menu"/>
  <view key="SHOP" name="Shop"/>
</flow>)");
    AddViewScene("Menu");
    AddViewScene("Shop");
    // The flow text and both scenes have to be in place before the start, which opens the menu.
    StartFlow("MENU");
    std::vector<std::pair<std::string, Engine::LoadSceneMode>> loaded;
    // Kept in a variable because the same delegate is needed again to remove the subscription.
    const Tamsel::Delegate<void(Engine::Scene, Engine::LoadSceneMode)> onLoaded(
        &loaded, [&](Engine::Scene scene, Engine::LoadSceneMode mode) { loaded.emplace_back(scene.name(), mode); });
    Engine::SceneManager::sceneLoaded.Add(onLoaded);
    // The event is static and outlives the test, while its handler writes to a local vector. The
    // destructor unsubscribes even when an ASSERT returns early, and being declared last it runs
    // before the vector and the delegate are destroyed.
    struct Unsubscribe {
        const Tamsel::Delegate<void(Engine::Scene, Engine::LoadSceneMode)>& handler;
        ~Unsubscribe() { Engine::SceneManager::sceneLoaded.Remove(handler); }
    } unsubscribe{onLoaded};

    // This button has no collider and gets no touch; the fire is called directly, which leaves the
    // action as the one thing tested.
    auto* button = Engine::GameObject::Create("Shop Button")->AddComponent<ActionUIButton>();
    button->ActionKey = "GO_TO_SHOP";
    button->OnButtonFire();
    // The key is recorded as soon as the button fires, whereas the scene is checked after the flow
    // has been run until idle.
    EXPECT_EQ(Flow().LastUsedActionKey(), "GO_TO_SHOP");
    RunUntilIdle();
    ASSERT_FALSE(loaded.empty());
    // Looks at the last load, so a scene loaded on the way to the shop would not upset the check.
    EXPECT_EQ(loaded.back().first, "Shop");
    EXPECT_EQ(loaded.back().second, Engine::LoadSceneMode::Additive) << "additive by default";
}

}  // namespace
