// The steering popups: the onboarding choice shows its text once both videos
// are prepared (or have failed, or took too long), can be left only after a
// choice, and leaving it announces the chosen scheme and resumes the race
// through the countdown; the hints show the saved scheme with their hands.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/video/VideoPlayer.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "game/racing/mode/SteeringWheelHandHints.h"
#include "game/racing/mode/SteeringWheelHintUIManagers.h"
#include "tests/game/racing/RaceTestScene.h"
#include "tests/support/FlowActionRecorder.h"

namespace RaceTesting {
namespace {

using Tamsel::UI::UIButton;
using Tamsel::Videos::TamselVideoPlayer;
using Tamsel::Videos::Assets::VideoResource;
using Keys = std::vector<std::string>;
using Status = EliteUIPanel::ePanelStatus;

// Fixture for the steering popups. Make and its helpers build a manager with its panels, buttons
// and players but leave Initialize to the test, since further fields have to be set before it.
// Flow actions go to the recorder and announced settings to `settings`, which lets a test tell
// what was merely saved from what was announced.
class SteeringPopupTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        recorder = StartRecordingFlow([this] { Frames(3); });
        ASSERT_NE(recorder, nullptr);
        // The handler is registered with this fixture's address, so TearDown has to remove the
        // same pair, or the dispatcher would go on calling a fixture that no longer exists.
        Utilities::GameEventDispatcher::AddEventHandler<RaceControlsSettingsGameEvent>(
            {this, &SteeringPopupTest::OnSettings});
    }
    void TearDown() override {
        Utilities::GameEventDispatcher::RemoveEventHandler<RaceControlsSettingsGameEvent>(
            {this, &SteeringPopupTest::OnSettings});
        RaceTest::TearDown();
    }
    // Keeps a copy, because the event is only lent by reference for the length of the call.
    void OnSettings(RaceControlsSettingsGameEvent& e) { settings.push_back(e); }

    static EliteUIPanel* Panel(const char* name) {
        auto* panel = Engine::GameObject::Create(name)->AddComponent<EliteUIPanel>();
        panel->SetHiddenPositionDiff({0, -400, 0});
        panel->SetAnimationDuration(0.25f);
        panel->Initialize();
        // Since every panel starts hidden, a panel found SHOWN later was brought up by the manager
        // under test.
        panel->HideImmediate(false);  // popups start with their panels away
        return panel;
    }
    static Engine::Transform* At(const char* name, Engine::Vector3 position) {
        Engine::Transform* t = Engine::GameObject::Create(name)->transform();
        t->setLocalPosition(position);
        return t;
    }
    // The swipe ends lie at 100 to either side and the tap positions at 300, so a hand's x tells
    // which spot it was sent to: -300 is the left tap.
    static SteeringWheelPopupHandHint* Hand(const char* name) {
        auto* hand = Engine::GameObject::Create(name)->AddComponent<SteeringWheelPopupHandHint>();
        hand->m_HandHintTransform = Engine::GameObject::Create("Hand")->transform();
        hand->m_SwipeLeftEndPosition = At("SwipeLeft", {-100, 0, 0});
        hand->m_SwipeRightEndPosition = At("SwipeRight", {100, 0, 0});
        hand->m_LeftTapPosition = At("TapLeft", {-300, 0, 0});
        hand->m_RightTapPosition = At("TapRight", {300, 0, 0});
        hand->m_SteeringWheelRotationAnchor = Engine::GameObject::Create("Wheel")->transform();
        return hand;
    }
    // Fills the fields that all the steering managers share. The caller adds those of its own
    // manager type and then calls Initialize.
    template <typename Manager>
    Manager* Make() {
        auto* manager = Engine::GameObject::Create("Popup")->AddComponent<Manager>();
        manager->m_TextPanel = Panel("Text");
        manager->m_SteeringWheelPanel = Panel("WheelPanel");
        manager->m_ScreenButton = Engine::GameObject::Create("Screen")->AddComponent<UIButton>();
        return manager;
    }
    /// A player over an engine player that prepares in `prepareFrames` frames (none: it never answers).
    static TamselVideoPlayer* Player(const char* name, int prepareFrames) {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        // The node stays inactive while it is put together, so the video player does not wake
        // before `_player` is set.
        node->SetActive(false);
        auto* player = node->AddComponent<TamselVideoPlayer>();
        // With 0 no engine player is added and `_player` stays unset, which stands for a video
        // that never reports back.
        if (prepareFrames > 0) {
            auto* engine = node->AddComponent<Engine::VideoPlayer>();
            engine->playOnAwake = false;
            engine->prepareFrames = prepareFrames;
            player->_player = engine;
        }
        node->SetActive(true);
        return player;
    }
    /// The choice with the demonstration `clip` on both sides (none: a resource without a clip).
    SteeringWheelOnboardingUIManager* Onboarding(int prepareFrames, const char* clip = "Videos/SteeringDemonstration") {
        auto* manager = Make<SteeringWheelOnboardingUIManager>();
        manager->m_EdgeTapButton = Engine::GameObject::Create("EdgeTap")->AddComponent<UIButton>();
        manager->m_SteeringButton = Engine::GameObject::Create("Steer")->AddComponent<UIButton>();
        manager->m_EdgeTapAnchor = Engine::GameObject::Create("EdgeTapAnchor")->transform();
        manager->m_FingerSteeringAnchor = Engine::GameObject::Create("FingerAnchor")->transform();
        // A null `clip` gives an empty resource, so that preparing fails, unlike the player
        // without an engine, which gives no answer at all.
        manager->m_CarVideoResource = clip != nullptr ? Engine::Content::LoadAsset<VideoResource>(clip)
                                                      : Engine::DataAsset::CreateInstance<VideoResource>();
        // This cannot be an ASSERT, which returns without a value and so works only in void
        // functions.
        EXPECT_NE(manager->m_CarVideoResource, nullptr) << clip;
        manager->m_LeftVideoPlayer = Player("Left", prepareFrames);
        manager->m_RightVideoPlayer = Player("Right", prepareFrames);
        return manager;
    }
    // The manager blocks leaving by switching the whole screen button object off, so its active
    // state tells whether the popup can be closed.
    static bool ScreenPressable(const SteeringWheelHintUIManager* manager) {
        return manager->m_ScreenButton->gameObject()->activeSelf();
    }

    ActionRecordingView* recorder = nullptr;
    std::vector<RaceControlsSettingsGameEvent> settings;
};

TEST_F(SteeringPopupTest, TheOnboardingTextWaitsForBothVideosAndTheScreenForAChoice) {
    SteeringWheelOnboardingUIManager* manager = Onboarding(6);
    // The edge-tap side gets a clip of its own here. When this field is unset, as in the other
    // tests, both sides use the car video.
    manager->m_EdgeTapVideoResource = Engine::Content::LoadAsset<VideoResource>("Videos/EdgeTapDemonstration");
    ASSERT_NE(manager->m_EdgeTapVideoResource, nullptr);
    manager->Initialize();
    // Four frames are fewer than the six the players need, so both videos are still preparing.
    Frames(4, 0.05f);
    EXPECT_NE(manager->m_TextPanel->CurrentStatus(), Status::SHOWING) << "videos still preparing";
    EXPECT_FALSE(ScreenPressable(manager)) << "nothing chosen";
    // Fourteen frames have now passed. Six went into preparing, and the other eight make 0.4 s,
    // enough for the text panel's 0.25 s slide.
    Frames(10, 0.05f);
    EXPECT_FALSE(manager->IsWaitingForVideos());
    EXPECT_TRUE(manager->m_LeftVideoPlayer->VideoPlaying());
    EXPECT_TRUE(manager->m_RightVideoPlayer->VideoPlaying());
    EXPECT_EQ(manager->m_LeftVideoPlayer->Resource(), manager->m_EdgeTapVideoResource) << "the edge-tap side's own";
    EXPECT_EQ(manager->m_RightVideoPlayer->Resource(), manager->m_CarVideoResource);
    EXPECT_EQ(manager->m_TextPanel->CurrentStatus(), Status::SHOWN);
    EXPECT_FALSE(ScreenPressable(manager)) << "still nothing chosen";

    manager->m_EdgeTapButton->OnButtonFire();
    EXPECT_TRUE(ScreenPressable(manager));
    EXPECT_TRUE(manager->IsEdgeTapSelected());
    // The scheme is saved the moment it is chosen, long before the popup is left.
    EXPECT_FALSE(RaceControlsSettings::LoadUseFingerControlScheme(eRaceControlsPlayerMode::SINGLEPLAYER));
    Frames(10, 0.05f);
    // The chosen side's value runs up to 1 and the other side's settles at 0.5. Choosing the other
    // scheme below swaps the two.
    EXPECT_FLOAT_EQ(manager->LeftUpdateValue(), 1.0f);
    EXPECT_FLOAT_EQ(manager->RightUpdateValue(), 0.5f);
    // At the full value of 1 the chosen anchor is drawn 1.4 times as large in x and y.
    EXPECT_EQ(manager->m_EdgeTapAnchor->localScale(), Engine::Vector3(1.4f, 1.4f, 1.0f));
    manager->m_SteeringButton->OnButtonFire();  // the other scheme re-animates
    Frames(10, 0.05f);
    EXPECT_FLOAT_EQ(manager->LeftUpdateValue(), 0.5f);
    EXPECT_FLOAT_EQ(manager->RightUpdateValue(), 1.0f);
    EXPECT_EQ(manager->m_FingerSteeringAnchor->localScale(), Engine::Vector3(1.4f, 1.4f, 1.0f));
    EXPECT_TRUE(RaceControlsSettings::HasChosenControlScheme());
    // Two choices have been saved by now, but no event has been sent; that happens on leaving.
    EXPECT_TRUE(settings.empty()) << "announced when leaving";
}

TEST_F(SteeringPopupTest, AVideoThatNeverPreparesOrFailsStillLetsTheTextShow) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "fails" : "never prepares");
        // A failing video needs a real engine player, which answers after one frame, and a
        // resource without a clip. The silent one needs no engine at all.
        SteeringWheelOnboardingUIManager* manager = fails ? Onboarding(1, nullptr) : Onboarding(0);
        manager->Initialize();
        // Fifty frames make 2.5 s, past the 2 s limit. The failing case gets just 0.1 s, so there
        // the waiting must end through the failure and not through the limit.
        Frames(fails ? 2 : 50, 0.05f);  // the limit is 2 s
        EXPECT_FALSE(manager->IsWaitingForVideos());
        Frames(10, 0.05f);
        EXPECT_EQ(manager->m_TextPanel->CurrentStatus(), Status::SHOWN);
        EXPECT_FALSE(manager->m_LeftVideoPlayer->VideoPlaying());
        // The choice works without any video playing, so missing clips do not trap the player in
        // the popup.
        manager->m_SteeringButton->OnButtonFire();
        EXPECT_TRUE(ScreenPressable(manager)) << "the popup can be left";
    }
}

TEST_F(SteeringPopupTest, LeavingAnnouncesTheChoiceAndResumesTheRaceThroughTheCountdown) {
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    race->SetState(eRacingModeStateID::PLAY);
    // Drops whatever starting the race asked of the flow, so that the CLOSE below is the popup's
    // own.
    recorder->asked.clear();
    SteeringWheelOnboardingUIManager* manager = Onboarding(1);
    manager->Initialize();
    Frames(2, 0.05f);
    manager->m_EdgeTapButton->OnButtonFire();
    manager->m_ScreenButton->OnButtonFire();
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"});
    // Fatal on purpose, because the next lines read the first element.
    ASSERT_EQ(settings.size(), 1u);
    // False stands for edge taps, the scheme picked above.
    EXPECT_FALSE(settings[0].m_UseFingerSteeringControlScheme);
    EXPECT_EQ(settings[0].m_PlayerMode, eRaceControlsPlayerMode::SINGLEPLAYER);
    // The race was in PLAY before, so leaving the popup has taken it back to the countdown.
    EXPECT_EQ(race->RaceStateId(), "COUNTDOWN");
    EXPECT_EQ(telemetry->Race().InitialControl, "edge_tap");
    // Empties the field again so that this choice does not stay in the telemetry.
    telemetry->Race().InitialControl.clear();
}

TEST_F(SteeringPopupTest, OutsideARaceLeavingOnlyCloses) {
    // No race is made in this test, and m_SteerText is left unset, so the manager must manage
    // without either.
    auto* manager = Make<SteeringWheelIdleUIManager>();
    manager->m_HandHint = Hand("HandHint");
    manager->Initialize();
    // The hint closes on the press itself and asks for no choice first, whereas the onboarding
    // screen button acts on OnButtonFire and only after one.
    manager->m_ScreenButton->OnButtonDown();
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"});
}

TEST_F(SteeringPopupTest, TheHintsShowTheSavedSchemeAndTheTwoPlayerHintAlwaysSwipes) {
    // Saved before Initialize, which already picks the text: with edge taps it is the key ending
    // in 3.
    RaceControlsSettings::SaveUseFingerControlScheme(eRaceControlsPlayerMode::SINGLEPLAYER, false);
    auto* idle = Make<SteeringWheelIdleUIManager>();
    idle->m_HandHint = Hand("HandHint");
    idle->m_SteerText =
        Engine::GameObject::Create("SteerText")->AddComponent<Tamsel::UI::Components::Text::LocalizedText>();
    idle->Initialize();
    EXPECT_EQ(idle->m_SteerText->LocalizedKey, "RACE_HAND_HINT_POPUP_3");
    // Six frames make 0.3 s, just over the 0.25 s the text panel takes. The hand appears only
    // after that.
    Frames(6, 0.05f);  // the text has shown: the edge-tap lesson
    SteeringWheelPopupHandHint* hand = idle->m_HandHint.get();
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->m_HandHintTransform->localPosition(), Engine::Vector3(-300, 0, 0)) << "at the left edge";
    // The 20 frames so far make 1.0 s. Less 0.25 s for the text and 0.65 s for the fade and the
    // wait, about 0.1 s of turning is left, enough to pass one degree.
    Frames(14, 0.05f);  // 0.5 s fade in, 0.15 s wait, then the wheel turns left
    EXPECT_GT(hand->m_SteeringWheelRotationAnchor->localEulerAngles().z, 1.0f);
    EXPECT_EQ(idle->m_SteeringWheelPanel->CurrentStatus(), Status::HIDDEN) << "no wheel panel with edge taps";
    idle->m_ScreenButton->OnButtonDown();
    // The hand is gone at once, with no frame in between.
    EXPECT_FALSE(hand->IsShowing());

    auto* two = Make<SteeringWheelIdleMultiplayerUIManager>();
    two->m_LeftHandHint = Hand("LeftHand");
    two->m_RightHandHint = Hand("RightHand");
    // Each player has a wheel panel of their own. The shared m_SteeringWheelPanel from Make serves
    // one side, and this is the other.
    two->m_RightSteeringWheelPanel = Panel("RightWheelPanel");
    two->Initialize();
    // Thirty frames make 1.5 s, which covers the panels, the hands' appearance and their wait, and
    // leaves time for the swipe to begin.
    Frames(30, 0.05f);  // shown, grown in, waited, and on the way to the left swipe end
    for (SteeringWheelPopupHandHint* h : {two->m_LeftHandHint.get(), two->m_RightHandHint.get()}) {
        EXPECT_TRUE(h->IsShowing());
        EXPECT_LT(h->m_HandHintTransform->localPosition().x, -1.0f) << "swiping, though both use edge taps";
    }
    // The single-player hint kept its wheel panel hidden for edge taps, so a shown panel here
    // marks the swipe lesson.
    EXPECT_EQ(two->m_RightSteeringWheelPanel->CurrentStatus(), Status::SHOWN);
}

}  // namespace
}  // namespace RaceTesting
