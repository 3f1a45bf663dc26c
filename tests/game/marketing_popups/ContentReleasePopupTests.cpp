// The what's-new popup in its shipped scene, opened as the main menu opens
// it (the content's name, the opening kind and the close callback): it
// starts once loaded and configured, plays the content's video and
// voice-over, fades its close button in when the clip has 5 s left, and
// leaves by play, close or back with the callback once. Content it cannot
// show is logged and closed without the callback.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/audio/VOController.h"
#include "game/marketing_popups/ContentReleaseVideoPlayer.h"
#include "game/marketing_popups/MarketingPopupsTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using eFlowType = ContentReleaseData::eFlowType;
using eTrayTheme = ThemeTray::eTrayTheme;
using Tamsel::Input::TouchManager;

// Drives one popup through its whole life and records what it hands back. SetUp loads the scene
// and finds the popup, Open feeds it the opening parameters, RunUntilPlaying steps frames until
// the close timer starts, and Press or the back button ends it. An answer lands in the fixture's
// list through the callback given to Open, so the length of that list shows how often the popup
// replied. Timings are counted in frames of 1/60 s from the moment RunUntilPlaying returns, so
// frames added earlier in a test shift the later checks.
struct Answer {
    bool toContent = false;
    eFlowType flow = eFlowType::NONE;
    eTrayTheme theme = eTrayTheme::NONE;
};

class ContentReleasePopupTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The types are registered before the scene loads, because the scene's components are
        // created from them, and one frame passes before the popup is looked up.
        RegisterMarketingPopupsTypes();
        TouchManager::PrewarmInstance();
        Engine::SceneManager::LoadScene("NewContentPopup", Engine::LoadSceneMode::Additive);
        Frame();
        popup = Engine::FindObjectOfType<ContentReleaseVideoPlayer>();
        ASSERT_NE(popup, nullptr);
    }

    /// Opens the popup for the content, as the menu's button (or by itself).
    void Open(const std::string& content, bool autoShown = false) {
        Tamsel::Flow::ParameterDictionary parameters;
        // The lambda goes into a variable of the callback's own type first. std::any keeps the
        // exact type it is given, so passing the lambda directly would store the closure type, and
        // a cast to OnCloseCallback would fail.
        ContentReleaseVideoPlayer::OnCloseCallback callback = [this](bool toContent, eFlowType flow, eTrayTheme theme) {
            answers.push_back({toContent, flow, theme});
        };
        parameters.emplace(std::string(ContentReleaseVideoPlayer::ON_CLOSE_EVENT), std::any(callback));
        parameters.emplace(std::string(ContentReleaseVideoPlayer::CONTENT_RELEASE_CONTENT_SHOWN), std::any(content));
        parameters.emplace(std::string(ContentReleaseVideoPlayer::AUTO_SHOWN), std::any(autoShown));
        // Both calls get the same parameters, loading first and loaded second. The popup is
        // configured by the first and can start in the second.
        popup->OnViewLoading(parameters);
        popup->OnViewLoaded(parameters);
    }
    /// Frames until the close timer runs (the video prepared and playing).
    bool RunUntilPlaying(int limit = 120) {
        // The loop ends on the first frame with a started timer, so later frame counts begin close
        // to the start of the clip. At the limit it returns false instead of hanging.
        for (int i = 0; i < limit && !popup->CloseTimer().IsStarted(); ++i) Frame();
        return popup->CloseTimer().IsStarted();
    }
    static Engine::GameObject* Node(const char* path) {
        // The path is relative to the popup's root object. A path with no match gives null, which
        // Press does not check, so it needs a path that exists in the scene.
        Engine::Transform* found = Engine::GameObject::Find("NewContentPopup")->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static void Press(const char* path) {
        // This invokes the button's response directly, with no touch involved. A press that has no
        // effect was therefore refused behind the button, not by touch handling.
        Node(path)->GetComponent<Tamsel::UI::UIButton>()->ButtonFiredResponse.Invoke();
    }
    static bool VoiceOverPlayed(const std::string& name) {
        for (const auto& played : VOController::PlayedVoiceOvers())
            if (played.Name == name) return true;
        return false;
    }

    ContentReleaseVideoPlayer* popup = nullptr;
    std::vector<Answer> answers;
};

TEST_F(ContentReleasePopupTest, TheCloseButtonsDelayIsTheConfiguredOneOrTheClipsLengthLessFiveSeconds) {
    struct Case {
        float configured;
        double clip;
        float delay;
    };
    // A negative setting means the clip's length less 5 s, never below zero: 30 gives 25, 8 gives
    // 3, and 3 would give -2, so 0. Zero counts as a configured delay and shows the button at
    // once.
    for (const Case c : {Case{-1.0f, 30.0, 25.0f}, Case{-0.5f, 8.0, 3.0f}, Case{-1.0f, 3.0, 0.0f},
                         Case{2.5f, 30.0, 2.5f}, Case{0.0f, 30.0, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.configured << " on " << c.clip << " s");
        EXPECT_FLOAT_EQ(ContentReleaseVideoPlayer::CloseButtonDelay(c.configured, c.clip), c.delay);
    }
}

TEST_F(ContentReleasePopupTest, ItGrowsOutOfItsAnchorPlaysTheVideoAndVoiceOverAndFadesTheCloseButtonIn) {
    Engine::Transform* panel = Node("Content")->transform();
    Open("NewTheme");
    EXPECT_TRUE(popup->HasStarted()) << "configured before it loaded: it starts as it loads";
    EXPECT_EQ(popup->ActiveContent().m_ContentType, ContentReleaseData::eContentType::NEW_THEME);
    EXPECT_EQ(panel->localScale(), Engine::Vector3::zero);
    EXPECT_EQ(Node("Content/Message")->GetComponent<Tamsel::UI::Components::Text::LocalizedText>()->LocalizedKey,
              ContentReleaseVideoPlayer::CONTENT_TEXT_KEY);
    EXPECT_TRUE(Node("Content/NewTag")->activeSelf());
    EXPECT_EQ(popup->CloseButtonAlpha(), 0.0f);

    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_FLOAT_EQ(popup->CloseTimer().StartTime(), 3.0f) << "the 8 s clip less 5 s (a manual opening, delay -1)";
    Frames(30);
    EXPECT_EQ(panel->localScale(), Engine::Vector3::one);
    EXPECT_EQ(panel->localPosition(), Engine::Vector3::zero);
    EXPECT_TRUE(VoiceOverPlayed("WHATSNEW_DINO_THEME"));

    // With the 30 frames above this makes 170 frames, about 2.83 s, just short of the 3 s delay.
    Frames(140);  // 2.8 s after the clip started
    EXPECT_EQ(popup->CloseButtonAlpha(), 0.0f);
    Press("Content/CloseButton");
    EXPECT_TRUE(answers.empty()) << "the close button takes no tap before it shows";
    // Now 210 frames, 3.5 s, so the fade has run for about half a second. The wide alpha band
    // tolerates a few frames of drift.
    Frames(40);  // past 3 s, half into the fade
    EXPECT_GT(popup->CloseButtonAlpha(), 0.2f);
    EXPECT_LT(popup->CloseButtonAlpha(), 0.8f);
    Frames(40);
    EXPECT_FLOAT_EQ(popup->CloseButtonAlpha(), 1.0f);
}

TEST_F(ContentReleasePopupTest, PlayCloseAndBackEachAnswerTheOpenerOnceAfterTheShrink) {
    struct Case {
        const char* name;
        bool waitForClose;  // the close button has shown
        bool back;          // the device's back button (else the named button)
        const char* button;
        bool toContent;
    };
    // Back follows the state of the close button: before it shows, back answers like play, and
    // afterwards like close.
    for (const Case c : {Case{"play", false, false, "Content/PlayButton", true},
                         Case{"close", true, false, "Content/CloseButton", false},
                         Case{"back before the close button", false, true, nullptr, true},
                         Case{"back after the close button", true, true, nullptr, false}}) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once and will run TearDown once more at the end, so
        // tearing down first keeps the pairs matched while each case gets a fresh popup.
        TearDown();
        SetUp();
        // SetUp does not empty the list, so the previous case's answer would otherwise be counted
        // here.
        answers.clear();
        Open("NewTheme");
        ASSERT_TRUE(RunUntilPlaying());
        // 250 frames are about 4.2 s, past both the 3 s delay and the fade.
        if (c.waitForClose) Frames(250);
        if (c.back) {
            // Leaving twice in a row checks that the second request is ignored while the panel is
            // still shrinking.
            popup->AndroidBackButtonPressed();
            popup->AndroidBackButtonPressed();
        } else {
            Press(c.button);
            Press(c.button);
        }
        EXPECT_TRUE(answers.empty()) << "the panel shrinks back first";
        EXPECT_EQ(TouchManager::Instance()->IsHandlingTouches(), !c.toContent) << "play stops the touches";
        Frames(40);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].toContent, c.toContent);
        EXPECT_EQ(answers[0].flow, eFlowType::STADIUM);
        EXPECT_EQ(answers[0].theme, eTrayTheme::DINO);
        EXPECT_EQ(popup->BackButtonPressed(), c.back);
        EXPECT_EQ(Node("Content")->transform()->localScale(), Engine::Vector3::zero);
        // Closing the view must restore touches after play stopped them, and must not send a
        // second answer in the frames that follow.
        popup->CloseView({});
        EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches()) << "the popup gives the touches back as it closes";
        Frames(10);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(ContentReleasePopupTest, ContentItCannotShowIsLoggedAndClosedWithoutTheCallback) {
    for (const char* content : {"", "NoSuchContent", "NewCars"}) {
        SCOPED_TRACE(content);
        TearDown();
        SetUp();
        // The capture starts after the scene has loaded and before Open, so the error it finds
        // comes from this opening.
        Engine::ScopedLogCapture log;
        Open(content);
        EXPECT_TRUE(log->Contains(ContentReleaseVideoPlayer::NO_CONTENT_ERROR));
        EXPECT_FALSE(popup->HasStarted());
        // Neither way out may answer for content that never started, even after enough frames for
        // a shrink to finish.
        Press("Content/PlayButton");
        popup->AndroidBackButtonPressed();
        Frames(60);
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches());
    }
}

}  // namespace
