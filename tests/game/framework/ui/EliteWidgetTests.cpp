// The game's buttons and sliding panel: the elite button's icons and extra
// nodes through a press, the held button's kept look, the elite toggle's
// nodes, and the elite panel's statuses, tweens, buttons and callbacks.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/motion/Ease.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/framework/ui/EliteUIToggleButton.h"
#include "tests/framework/flow_ui/buttons/ButtonTestScreen.h"

namespace {

using ButtonTesting::Log;
using ButtonTesting::NotificationLog;
using Engine::Vector3;
using Tamsel::Racing::EliteUIButton;
using Tamsel::Racing::EliteUIPanel;
using Tamsel::Racing::EliteUIToggleButton;
using Tamsel::Racing::HeldStateUIButton;
using Tamsel::UI::UIButton;
using Status = EliteUIPanel::ePanelStatus;

// Holds the two extra nodes of the button made last, so each test can ask which one is showing
// without keeping them itself.
class EliteButtonTest : public ButtonTesting::ButtonScreenTest {
protected:
    /// A game button with a down icon and the two extra nodes.
    template <typename T = EliteUIButton>
    T* MakeEliteButton(const std::string& name, Vector3 at) {
        // The two nodes are created as children of the button and kept in the fixture as well. A
        // second call points the fixture at the newer button's nodes, and Shown() then no longer
        // speaks of the first button.
        return MakeButton<T>(name, at, [this](T& button) {
            button.SetIconUpSpriteName("Icon_Play");
            button.SetIconDownSpriteName("Icon_Play_Disabled");
            button.IconEnableSpriteName.clear();  // so the up icon is the elite button's own
            upNode = Engine::GameObject::Create("UpLook", button.transform());
            downNode = Engine::GameObject::Create("DownLook", button.transform());
            button.m_ButtonUpAdditionalVisual = upNode;
            button.m_ButtonDownAdditionalVisual = downNode;
        });
    }

    /// "up" or "down": which extra node is showing ("both"/"none" when broken).
    std::string Shown() const {
        // Each node's own active flag is read, so the answer does not depend on whether the
        // parents are active. The two broken states get names of their own, so a failed check
        // tells which one occurred.
        const bool up = upNode->activeSelf();
        const bool down = downNode->activeSelf();
        return up && !down ? "up" : down && !up ? "down" : up ? "both" : "none";
    }

    // Null until MakeEliteButton has run, so Shown() may only be called after it.
    Engine::GameObject* upNode = nullptr;
    Engine::GameObject* downNode = nullptr;
};

TEST_F(EliteButtonTest, APressShowsTheDownIconAndNodeAndTheFireTheUpOnes) {
    EliteUIButton* button = MakeEliteButton("Undo", {0, 0, 0});
    // The observer writes into the fixture's own log, among the button's entries, so one
    // comparison checks both what was sent and in which order.
    NotificationLog observer(log);
    button->RegisterObserver(&observer);
    Frame();
    EXPECT_EQ(Icon(button), "Icon_Play");
    EXPECT_EQ(Shown(), "up");
    // Only the touch is played here and the lift waits for a second Play, which leaves the button
    // pressed while its look is checked.
    Play({{Finger(0, Pixel(0, 0))}});
    EXPECT_EQ(Icon(button), "Icon_Play_Disabled");
    EXPECT_EQ(Shown(), "down");
    Play({{Finger(0, Pixel(0, 0), Engine::TouchPhase::Ended)}});
    EXPECT_EQ(Icon(button), "Icon_Play");
    EXPECT_EQ(Shown(), "up");
    // The down pair comes before the fire pair, and within each pair the button's own entry
    // precedes the notification.
    EXPECT_EQ(log, (Log{"Undo:down", "Undo:ButtonDown", "Undo:fire", "Undo:ButtonFire"}));
    EXPECT_EQ(Sounds(), (Log{"RXNA_UI_ButtonDown", "RXNA_UI_ButtonFire"})) << "the down sound plays once";

    button->SetEnabled(false);
    // Cleared after the disabling, so neither the first press nor anything logged by SetEnabled
    // can be mistaken for an answer to the tap.
    log.clear();
    Tap(Pixel(0, 0));
    EXPECT_TRUE(log.empty()) << "a disabled button refuses the press";
    EXPECT_EQ(Shown(), "up");
}

TEST_F(EliteButtonTest, AHeldButtonKeepsItsPressedLookUntilRefreshed) {
    HeldStateUIButton* button = MakeEliteButton<HeldStateUIButton>("Held", {0, 0, 0});
    Frame();
    // The tap holds both the touch and the lift, so what is checked next is the look that remains
    // after the fire.
    Tap(Pixel(0, 0));
    EXPECT_EQ(Face(button), "Button_Down");
    EXPECT_EQ(Icon(button), "Icon_Play_Disabled");
    EXPECT_FLOAT_EQ(button->IconObject->localPosition().y, -0.25f) << "the icon stays lowered";
    EXPECT_EQ(Shown(), "up") << "the fire itself showed the up node";
    // The fire leaves the face and icon pressed, and this call is what brings both back to their
    // up sprites.
    button->RefreshVisualStartState();
    EXPECT_EQ(Face(button), "Button_Up");
    EXPECT_EQ(Icon(button), "Icon_Play");

    // Without its icon parts it fires, keeps the face it has, and logs what is missing.
    HeldStateUIButton* bare = MakeButton<HeldStateUIButton>("Bare", {3, 0, 0}, [](HeldStateUIButton& b) {
        b.IconSprite = nullptr;
        b.IconObject = nullptr;
    });
    Frame();
    // Opened after the frame, so the two errors have to come from the tap and not from the
    // button's start.
    Engine::ScopedLogCapture capture;
    Tap(Pixel(3, 0));
    EXPECT_EQ(Face(bare), "Button_Down");
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "has no icon sprite"));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "has no icon node"));
}

TEST_F(EliteButtonTest, TheEliteToggleShowsTheNodeOfItsState) {
    Engine::GameObject* go = Engine::GameObject::Create("Toggle");
    // The object stays inactive until its sprite and both nodes are assigned, so they are in place
    // when the toggle is activated.
    go->SetActive(false);
    go->AddComponent<Engine::BoxCollider>();
    Sprite(go, "Face", "Button_Up");
    auto* toggle = go->AddComponent<EliteUIToggleButton>();
    // Child 0 is the face only because the On and Off nodes are created further down. Creating
    // them earlier would change which child this finds.
    toggle->Sprite = go->transform()->GetChild(0)->GetComponent<Tamsel::Sprites::TamselSprite>();
    Engine::GameObject* on = Engine::GameObject::Create("On", go->transform());
    Engine::GameObject* off = Engine::GameObject::Create("Off", go->transform());
    toggle->m_ButtonOnAdditionalVisual = on;
    toggle->m_ButtonOffAdditionalVisual = off;
    go->SetActive(true);
    Frame();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Nothing has set the state before this, so the checks above show that a toggle starts on. The
    // nodes are then checked with no frame in between: SetButtonOn has to swap them itself.
    toggle->SetButtonOn(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // The toggle is off here, so the tap has to turn it on, and a finger must swap the nodes just
    // as the direct call did.
    Tap(Pixel(0, 0));
    EXPECT_TRUE(toggle->ButtonOn);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

/// Exposes the editor's settings of the panel to the tests.
class SettablePanel : public EliteUIPanel {
public:
    using EliteUIPanel::m_EaseType;
    using EliteUIPanel::m_EnableButtonsWhileMovingIn;
    using EliteUIPanel::m_HiddenAtStart;
    using EliteUIPanel::m_HideOnStart;
    using EliteUIPanel::m_SFXHide;
    using EliteUIPanel::m_SFXShow;
    using EliteUIPanel::m_UIButtons;
};

// Collects what the panel reports at the end of its slides. The vector keeps one entry for each
// call, so comparing it whole checks the number of reports as well as their order.
class ElitePanelTest : public ButtonTesting::ButtonScreenTest {
public:
    // Public because each TEST_F body is a class derived from this one, and C++ would not let it
    // form &ElitePanelTest::OnComplete for a protected member. The flag is true for a finished
    // hide and false for a finished show.
    void OnComplete(bool hidden, EliteUIPanel* panel) {
        completions.push_back(hidden);
        lastPanel = panel;
    }

protected:
    /// A panel at (0, 2) hiding 4 units down over 0.3 s (linear) with one button.
    SettablePanel* MakePanel(const std::function<void(SettablePanel&)>& configure = {}) {
        Engine::GameObject* go = Engine::GameObject::Create("Panel");
        // Kept inactive until everything is set, so the panel is activated with its offset,
        // button, sounds and the test's own settings in place.
        go->SetActive(false);
        go->transform()->setLocalPosition({0, 2, 0});
        auto* panel = go->AddComponent<SettablePanel>();
        // The offset is added to the shown place: y 2 with -4 gives the hidden y of -2 that the
        // tests look for.
        panel->SetHiddenPositionDiff({0, -4, 0});
        // The button is not made under the panel. It is only listed in it, which is enough for the
        // panel to turn it on and off.
        button = MakeButton("InPanel", {5, 5, 0});
        panel->m_UIButtons.emplace_back(button);
        panel->m_SFXShow = Engine::AudioClip::Create("PanelIn", 4800, 1, 48000);
        panel->m_SFXHide = Engine::AudioClip::Create("PanelOut", 4800, 1, 48000);
        // Has to run before the activation, since start settings such as m_HiddenAtStart and
        // m_HideOnStart would otherwise come too late.
        if (configure) configure(*panel);
        go->SetActive(true);
        // Added after the activation, so a report raised during the activation itself would not be
        // recorded.
        panel->OnCompleteCallback.Add({this, &ElitePanelTest::OnComplete});
        Frame();
        return panel;
    }

    static float Y(const EliteUIPanel* panel) { return panel->transform()->localPosition().y; }
    static void Slide() { Frames(30); }  // half a second: every 0.3 s slide has ended

    UIButton* button = nullptr;
    std::vector<bool> completions;
    EliteUIPanel* lastPanel = nullptr;
};

TEST_F(ElitePanelTest, AHideAndAShowPassThroughTheirStatusesAndReportTheirEnds) {
    SettablePanel* panel = MakePanel();
    EXPECT_EQ(panel->CurrentStatus(), Status::SHOWN);
    EXPECT_FLOAT_EQ(panel->AnimationDuration(), 0.3f);
    panel->Hide();
    EXPECT_EQ(panel->CurrentStatus(), Status::HIDING);
    EXPECT_FALSE(button->IsEnabled) << "the buttons are off for the whole slide";
    // Nine frames are 0.15 s, half of the slide, so the panel must be strictly between its two
    // ends at y 2 and -2.
    Frames(9);
    EXPECT_GT(Y(panel), -2.0f);
    EXPECT_LT(Y(panel), 2.0f);
    Slide();
    EXPECT_EQ(panel->CurrentStatus(), Status::HIDDEN);
    EXPECT_FLOAT_EQ(Y(panel), -2.0f);
    EXPECT_FLOAT_EQ(panel->AnimationDuration(), 0.0f) << "a hidden panel reads no duration";
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_EQ(lastPanel, panel);

    panel->Show();
    EXPECT_EQ(panel->CurrentStatus(), Status::SHOWING);
    EXPECT_FALSE(button->IsEnabled) << "enabled only when the show ends";
    Slide();
    EXPECT_EQ(panel->CurrentStatus(), Status::SHOWN);
    EXPECT_TRUE(button->IsEnabled);
    EXPECT_FLOAT_EQ(Y(panel), 2.0f);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    std::vector<std::string> sounds;
    // The list covers the whole test, so it also shows that each slide played its sound just once,
    // the hide's before the show's.
    for (const auto& s : Tamsel::Audio::AudioManager::Instance()->PlayedSounds()) sounds.push_back(s.Clip->name());
    EXPECT_EQ(sounds, (std::vector<std::string>{"PanelOut", "PanelIn"}));
}

TEST_F(ElitePanelTest, ATimedShowOfAShownPanelDoesNothingAndAnInstantOneRunsTheCompletion) {
    SettablePanel* panel = MakePanel();
    panel->Show();
    EXPECT_EQ(panel->CurrentStatus(), Status::SHOWN);
    EXPECT_FALSE(panel->Tweener().IsActive());
    // Turned off by hand so that the next call leaves a trace: the panel is shown already, and
    // only the completion of the instant show can turn the button on again.
    button->SetEnabled(false);
    panel->Show(0.0f, false, false);
    EXPECT_TRUE(button->IsEnabled);
    EXPECT_TRUE(completions.empty()) << "no callback when not asked";
    // Differs from the call before it in the last argument alone, which decides whether the
    // callback is raised.
    panel->Show(0.0f, false, true);
    EXPECT_EQ(completions, (std::vector<bool>{false}));
    EXPECT_TRUE(Tamsel::Audio::AudioManager::Instance()->PlayedSounds().empty());
}

TEST_F(ElitePanelTest, AHideDuringAShowTakesOverAndOnlyItsEndIsReported) {
    // With m_HiddenAtStart the place in the scene, y 2, counts as the hidden one. The shown place
    // is found by taking the offset away: 2 - (-4) = 6.
    SettablePanel* panel = MakePanel([](SettablePanel& p) { p.m_HiddenAtStart = true; });
    ASSERT_EQ(panel->CurrentStatus(), Status::HIDDEN);
    EXPECT_EQ(panel->DefaultLocalPosition(), Vector3(0, 6, 0)) << "placed hidden: the default lies above";
    panel->Show();
    Frames(9);
    const float reached = Y(panel);
    panel->Hide();
    EXPECT_FLOAT_EQ(Y(panel), reached) << "the hide starts where the show was";
    // The hide ends at y 2, the hidden place here. The show it replaced must not add a false to
    // the reports.
    Slide();
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_FLOAT_EQ(Y(panel), 2.0f);
}

TEST_F(ElitePanelTest, ButtonsCanComeOnAsTheShowStarts) {
    SettablePanel* panel = MakePanel([](SettablePanel& p) {
        // Unlike m_HiddenAtStart, this keeps the placed y 2 as the shown position and moves the
        // panel down by the offset to -2.
        p.m_HideOnStart = true;
        p.m_EnableButtonsWhileMovingIn = true;
    });
    EXPECT_EQ(panel->CurrentStatus(), Status::HIDDEN);
    EXPECT_FLOAT_EQ(Y(panel), -2.0f) << "hidden at once when it started";
    EXPECT_FALSE(button->IsEnabled);
    panel->Show();
    // Checked before a frame has passed, so Show itself has to enable the button and not the end
    // of the slide.
    EXPECT_TRUE(button->IsEnabled);
    Slide();
    EXPECT_TRUE(button->IsEnabled);
}

TEST_F(ElitePanelTest, CompletingWithoutTheCallbackKeepsTheSlidingStatus) {
    SettablePanel* panel = MakePanel();
    panel->Hide();
    Frames(3);
    // Jumps to the end position but leaves out the completion, so the panel stands at y -2 while
    // its status still reads HIDING.
    panel->CompleteAnimation(false);
    EXPECT_FLOAT_EQ(Y(panel), -2.0f);
    EXPECT_EQ(panel->CurrentStatus(), Status::HIDING);
    // Gives a leftover tween the time to end, which would show up as a late report.
    Slide();
    EXPECT_TRUE(completions.empty());
    panel->Hide();
    EXPECT_FALSE(panel->Tweener().IsActive()) << "a timed hide of a hiding panel is ignored";
    panel->Show();
    EXPECT_EQ(panel->CurrentStatus(), Status::SHOWING) << "a timed show is accepted";
    // With true the completion does run: the status moves on to SHOWN and the show is reported at
    // once.
    panel->CompleteAnimation(true);
    EXPECT_EQ(panel->CurrentStatus(), Status::SHOWN);
    EXPECT_FLOAT_EQ(Y(panel), 2.0f);
    EXPECT_EQ(completions, (std::vector<bool>{false}));

    // A timed show of a SHOWN panel is ignored, so without the reset the next Show would leave the
    // status as it is.
    panel->ResetPanelStatus();
    panel->Show();
    EXPECT_EQ(panel->CurrentStatus(), Status::SHOWING) << "after a reset a timed show is accepted again";
}

TEST_F(ElitePanelTest, TheEaseShapesTheSlideAndACallbackIsRegisteredOnce) {
    SettablePanel* panel = MakePanel([](SettablePanel& p) { p.m_EaseType = Engine::Tweening::Ease::InQuad; });
    // The same object and method that MakePanel has added already. Were the pair kept twice, the
    // single hide below would be reported twice.
    panel->OnCompleteCallback.Add({this, &ElitePanelTest::OnComplete});
    panel->Hide(0.4f, false, true);
    Frames(12);  // about half the slide
    // The share of the 4 units travelled so far. Half way in time an in-quad ease gives 0.5 * 0.5
    // = 0.25, so y is about 1, where a linear slide would be at 0.5. The tolerance leaves room for
    // one frame more or less: 11 of 24 frames give 0.21 and 13 give 0.29.
    const float covered = (2.0f - Y(panel)) / 4.0f;
    EXPECT_NEAR(covered, 0.25f, 0.05f) << "an in-quad ease covers a quarter by half time";
    Slide();
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

}  // namespace
