// The toggle button pressed with scripted fingers: taps flip it with the
// sound of the new state, the pressed look of an off toggle and its undoing,
// the touch lock, the animated face, silent SetButtonOn and a refused press.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "framework/flow_ui/sprites/animations/TamselAnimatedSprite.h"
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationClip.h"
#include "framework/flow_ui/widgets/UIToggleButton.h"
#include "tests/framework/flow_ui/buttons/ButtonTestScreen.h"

namespace {

using ButtonTesting::Log;
using Engine::TouchPhase;
using Engine::Vector3;
using Tamsel::Input::ButtonComponentState;
using Tamsel::Sprites::Animations::TamselAnimatedSprite;
using Tamsel::UI::UIToggleButton;

/// Logs the state of every notification and whether the toggle read it too.
class ToggleLog : public Tamsel::Patterns::Observer::IObserver {
public:
    // Holds a reference, so the log must outlive this observer. The fixture inherits its log from
    // a base class, which is built before and destroyed after its own members.
    explicit ToggleLog(Log& log) : m_Log(log) {}
    void OnNotify(Tamsel::Patterns::Observer::ISubject* subject, const std::any& args) override {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // notification that carries no button state is logged as "other".
        const auto* state = std::any_cast<ButtonComponentState>(&args);
        auto* toggle = dynamic_cast<UIToggleButton*>(subject);
        std::string entry = state ? std::string(Engine::EnumToString(*state)) : "other";
        // The toggle must already be in the new state when it notifies. If it lags, the entry
        // becomes for example "ButtonDown(state differs)" and the exact log comparisons in the
        // tests fail.
        if (toggle && state && toggle->ButtonComponentState() != *state) entry += "(state differs)";
        m_Log.push_back(entry);
    }

private:
    Log& m_Log;
};

// Builds toggles on the scripted button screen. MakeToggle hooks the shared observer to the
// toggle, so the inherited log holds its notifications in order, while Face and Icon read which
// sprite names are showing.
class UIToggleButtonTest : public ButtonTesting::ButtonScreenTest {
protected:
    // Also called by hand inside a test's loop after the engine is reset, so it has to work more
    // than once on the same fixture object.
    void SetUp() override {
        ButtonScreenTest::SetUp();
        widgets = Engine::Content::LoadAsset<Tamsel::Sprites::TamselSpriteAtlasData>("UI/Atlases/Widgets");
        ASSERT_TRUE(widgets);
    }

    /// A toggle with its face on its own node and a sound icon child,
    /// configured before it wakes, its notifications logged.
    UIToggleButton* MakeToggle(Vector3 at, const std::function<void(UIToggleButton&)>& configure = {},
                               Engine::GameObject* go = nullptr) {
        if (go == nullptr) {
            go = Engine::GameObject::Create("Toggle");
            // Stays inactive until the fields are filled in; activation further down is what wakes
            // the components.
            go->SetActive(false);
            auto* face = go->AddComponent<Tamsel::Sprites::TamselSprite>();
            face->SetCurrentSprite("Toggle_On");
            face->SetAtlasData(widgets);
        } else {
            // A node handed in brings its own face, so no plain sprite is added. It is switched
            // off for the same reason as a new one.
            go->SetActive(false);
        }
        go->transform()->setPosition(at);
        go->AddComponent<Engine::BoxCollider>();
        Engine::GameObject* iconNode = Engine::GameObject::Create("Icon", go->transform());
        auto* icon = iconNode->AddComponent<Tamsel::Sprites::TamselSprite>();
        icon->SetCurrentSprite("Icon_Sound_On");
        icon->SetAtlasData(widgets);
        auto* toggle = go->AddComponent<UIToggleButton>();
        toggle->ButtonOnSpriteName = "Toggle_On";
        toggle->ButtonOffSpriteName = "Toggle_Off";
        toggle->IconSprite = icon;
        toggle->ButtonOnIconSpriteName = "Icon_Sound_On";
        toggle->ButtonOffIconSpriteName = "Icon_Sound_Off";
        toggle->ButtonFireSFX = fireSound;
        toggle->ButtonIsDownSFX = downSound;
        toggle->TouchPriority = Tamsel::Input::TouchPriority::Medium;
        // Runs after the defaults above, so a test can override them, and before activation, so
        // the toggle wakes with the test's values.
        if (configure) configure(*toggle);
        go->SetActive(true);
        // Registered after activation: a notification sent while waking would not reach the log.
        toggle->RegisterObserver(&observer);
        return toggle;
    }

    // The toggle finds Sprite by itself, as MakeToggle never assigns it. Both helpers dereference
    // without a check and so need a toggle that has its sprites.
    static std::string Face(const UIToggleButton* toggle) { return toggle->Sprite->CurrentSprite(); }
    static std::string Icon(const UIToggleButton* toggle) { return toggle->IconSprite->CurrentSprite(); }

    std::shared_ptr<Tamsel::Sprites::TamselSpriteAtlasData> widgets;
    ToggleLog observer{log};
};

// Press and release are played separately first, so that the look and the lock can be checked
// while the finger is still down.
TEST_F(UIToggleButtonTest, TapsFlipTheStateWithTheSoundOfWhatItTurns) {
    UIToggleButton* toggle = MakeToggle({0, 0, 0});
    Frame();
    ASSERT_TRUE(toggle->ButtonOn);
    Play({{Finger(0, Pixel(0, 0))}});
    EXPECT_EQ(Face(toggle), "Toggle_On") << "an on toggle has no pressed look";
    EXPECT_TRUE(toggle->IsTouchLocked());
    Play({{Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
    EXPECT_FALSE(toggle->ButtonOn);
    EXPECT_FALSE(toggle->IsTouchLocked());
    EXPECT_EQ(Face(toggle), "Toggle_Off");
    EXPECT_EQ(Icon(toggle), "Icon_Sound_Off");
    EXPECT_EQ(log, (Log{"ButtonDown", "ButtonFire"}));
    // The list covers both press and release, so its single entry also shows that the press alone
    // made no sound.
    EXPECT_EQ(Sounds(), (Log{"RXNA_UI_ButtonDown"})) << "turning off plays ButtonIsDownSFX";
    // The return to idle is not announced: the log above ends with ButtonFire.
    EXPECT_EQ(toggle->ButtonComponentState(), ButtonComponentState::ButtonIdle);

    Tap(Pixel(0, 0));
    EXPECT_TRUE(toggle->ButtonOn);
    EXPECT_EQ(Face(toggle), "Toggle_On");
    EXPECT_EQ(Icon(toggle), "Icon_Sound_On");
    // Sounds() keeps adding up over the test, so the first tap's entry is still in front of the
    // new one.
    EXPECT_EQ(Sounds(), (Log{"RXNA_UI_ButtonDown", "RXNA_UI_ButtonFire"})) << "turning on plays ButtonFireSFX";
    const auto& played = Tamsel::Audio::AudioManager::Instance()->PlayedSounds();
    EXPECT_EQ(played.back().Channel, Tamsel::Audio::AudioManager::eSoundChannel::UISFX);
    EXPECT_TRUE(played.back().PlayOneShot);
}

TEST_F(UIToggleButtonTest, AnOffToggleDraggedOffShowsItsPressedLookThenItsOffLookAgain) {
    struct Case {
        bool switchIcon;
        const char* pressedIcon;
    };
    for (const Case& c : {Case{false, "Icon_Sound_Off"}, Case{true, "Icon_Sound_On"}}) {
        SCOPED_TRACE(c.switchIcon ? "switching the icon" : "keeping the icon");
        // Both cases run in one test body, so the engine is reset, the atlas loaded again and the
        // log emptied. Otherwise the second case would find the first one's toggle and log
        // entries.
        Engine::Application::Reset();
        SetUp();
        log.clear();
        UIToggleButton* toggle = MakeToggle({0, 0, 0}, [&](UIToggleButton& t) {
            t.ButtonOn = false;
            t.SwitchIconOnButtonPress = c.switchIcon;
        });
        Frame();
        ASSERT_EQ(Face(toggle), "Toggle_Off") << "the start shows the state the scene set";
        Play({{Finger(0, Pixel(0, 0))}});
        EXPECT_EQ(Face(toggle), "Toggle_On");
        EXPECT_EQ(Icon(toggle), c.pressedIcon);
        // Three units to the side of the toggle's centre, which is outside its collider.
        Play({{Finger(0, Pixel(3, 0), TouchPhase::Moved)}});
        EXPECT_EQ(Face(toggle), "Toggle_Off") << "off the button";
        EXPECT_EQ(Icon(toggle), "Icon_Sound_Off");
        EXPECT_TRUE(toggle->IsTouchLocked()) << "moving off keeps the lock";
        Play({{Finger(0, Pixel(3, 0), TouchPhase::Ended)}});
        // No ButtonFire after a release outside, which is why neither the state nor the sounds
        // change below.
        EXPECT_EQ(log, (Log{"ButtonDown", "ButtonUp", "ButtonCancel"}));
        EXPECT_FALSE(toggle->ButtonOn);
        EXPECT_FALSE(toggle->IsTouchLocked());
        EXPECT_TRUE(Sounds().empty());
    }
}

TEST_F(UIToggleButtonTest, AnAnimatedFaceRulesOverSpriteNames) {
    Engine::GameObject* clips = Engine::Content::LoadTemplate("Templates/UI/Sprites/ToggleAnimations");
    ASSERT_NE(clips, nullptr);
    // The template's copy carries the animated face, so MakeToggle adds only the collider, the
    // icon and the toggle to it.
    UIToggleButton* toggle = MakeToggle({0, 0, 0}, {}, Engine::Instantiate(clips));
    Frame();
    auto* animated = toggle->AnimatedSprite.get();
    ASSERT_NE(animated, nullptr);
    // The toggle starts on, so this tap turns it off and starts the "Off" clip.
    Tap(Pixel(0, 0));
    ASSERT_NE(animated->CurrentClip(), nullptr);
    EXPECT_EQ(animated->CurrentClip()->ClipName(), "Off");
    EXPECT_EQ(animated->CurrentSprite(), "Toggle_Mid") << "the off clip plays from its first frame";
    // Enough frames for the clip to move on from Toggle_Mid to its last look.
    Frames(10);
    EXPECT_EQ(animated->CurrentSprite(), "Toggle_Off");
    EXPECT_EQ(Icon(toggle), "Icon_Sound_Off") << "the icon still follows its names";

    // Only pressed, not released: the "On" clip shows while the toggle is still off, and dragging
    // away brings "Off" back.
    Play({{Finger(0, Pixel(0, 0))}});
    EXPECT_EQ(animated->CurrentClip()->ClipName(), "On") << "the pressed look of an off toggle";
    Play({{Finger(0, Pixel(3, 0), TouchPhase::Moved)}});
    EXPECT_EQ(animated->CurrentClip()->ClipName(), "Off");
}

TEST_F(UIToggleButtonTest, SetButtonOnIsSilentAndAStateSetBeforeStartStays) {
    UIToggleButton* toggle = MakeToggle({0, 0, 0});
    // The start must not put the default state back over this one.
    toggle->SetButtonOn(false);  // before its first frame
    Frame();
    EXPECT_FALSE(toggle->ButtonOn);
    EXPECT_EQ(Face(toggle), "Toggle_Off");
    EXPECT_EQ(Icon(toggle), "Icon_Sound_Off");
    // The face is checked without another frame, so the sprite has to change inside the call
    // itself.
    toggle->SetButtonOn(true);
    EXPECT_EQ(Face(toggle), "Toggle_On");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(UIToggleButtonTest, AnInactiveToggleRefusesThePressAndTheTouchGoesOn) {
    // Shares x and y with the Back button and differs only in depth, so one tap at the centre
    // concerns both.
    UIToggleButton* toggle = MakeToggle({0, 0, -1});
    MakeButton("Back", {0, 0, 1});
    Frame();
    toggle->SetActive(false);
    Tap(Pixel(0, 0));
    EXPECT_TRUE(toggle->ButtonOn);
    // Back writes to the same log under its own name; an entry without that prefix would have come
    // from the toggle.
    EXPECT_EQ(log, (Log{"Back:down", "Back:fire"}));
}

}  // namespace
