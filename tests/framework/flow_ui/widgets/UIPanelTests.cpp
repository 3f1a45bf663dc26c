// The sliding panel: its slides and their reports (a show cutting a hide
// short, instant hides, HideImmediate with and without stopping), the start
// options, the easing, the three kinds of position and its sounds.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/animations/interpolation/InterpolationAnimation.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using Tamsel::Animations::Interpolation::InterpolationEaseInOutType;
using Tamsel::UI::UIPanel;

// Panels are built in code, stepped in frames of fixed length, and judged by their position and by
// the reports they send when a slide ends. MakePanel configures a panel and gives it its first
// frame, in which the start options take effect and the displayed position is read; a test then
// calls Hide, Show or Toggle and steps on. The hidden position is the displayed one plus
// HiddenPositionDiff. A report carries the panel's hidden flag, and the panels made by one test
// share one list of reports.
constexpr float kQuarter = 0.25f;  // a frame of these tests: a one-second slide takes four

// Panels made by MakePanel are not destroyed by it. A test that makes several destroys the earlier
// ones or lets them settle first, since each frame moves every running slide and may add to the
// shared reports.
class UIPanelTest : public EngineTesting::EngineTest {
protected:
    /// A panel at `at` that hides 10 units down over a second (linear), told
    /// to `reports`, configured before it starts.
    UIPanel* MakePanel(Vector3 at = {2, 3, 0}, const std::function<void(UIPanel&)>& configure = {}) {
        Engine::GameObject* go = Engine::GameObject::Create("Panel");
        go->transform()->setLocalPosition(at);
        auto* panel = go->AddComponent<UIPanel>();
        // From the default place (2, 3, 0) this gives the hidden position (2, -7, 0).
        panel->HiddenPositionDiff = {0, -10, 0};
        panel->AnimationDuration = 1.0f;
        panel->SetEaseType(InterpolationEaseInOutType::Linear);
        panel->SetPanelAnimationComplete([this](bool hidden) { reports.push_back(hidden); });
        // Runs after the defaults, so a test can override any of them, and before the first frame,
        // because start options set later would miss the start.
        if (configure) configure(*panel);
        Frame(kQuarter);  // it starts
        return panel;
    }

    /// Frames until the running slide ends (at most 20).
    static void Settle(UIPanel* panel) {
        // The limit keeps a slide that never ends from hanging the run: the loop gives up and the
        // test's own expectations fail. A full slide needs about four of the 20 frames.
        for (int i = 0; i < 20 && panel->CurrentAnimation() != nullptr; ++i) Frame(kQuarter);
    }

    static float Y(UIPanel* panel) { return panel->transform()->localPosition().y; }

    // One entry for each report, oldest first: true when the panel counts as hidden at that
    // moment, false when it counts as shown.
    std::vector<bool> reports;
};

TEST_F(UIPanelTest, AHideSlidesToTheOffsetAndReportsOnceAtTheEnd) {
    UIPanel* panel = MakePanel();
    EXPECT_EQ(panel->DisplayedPosition, Vector3(2, 3, 0));
    panel->Hide(false, true, false);
    EXPECT_TRUE(panel->IsHidden()) << "hidden from the moment the slide begins";
    Frames(2, kQuarter);
    // Two frames of 0.25 s are half of the one-second slide, so a linear hide has covered 5 of its
    // 10 units: 3 - 5 = -2.
    EXPECT_FLOAT_EQ(Y(panel), 3.0f - 5.0f) << "halfway";
    EXPECT_TRUE(reports.empty());
    Settle(panel);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(2, -7, 0));
    EXPECT_EQ(reports, (std::vector<bool>{true}));
}

TEST_F(UIPanelTest, TheEaseTypeShapesTheSlide) {
    struct Case {
        InterpolationEaseInOutType ease;
        float halfway;  // share of the way covered at half the duration
    };
    // Over a way of -10 units the halfway marks are -5, -2.5 and -7.5. The last follows from
    // easing out by a square: 1 - 0.5 * 0.5 = 0.75.
    for (const Case& c : {Case{InterpolationEaseInOutType::Linear, 0.5f}, Case{InterpolationEaseInOutType::Expo, 0.25f},
                          Case{InterpolationEaseInOutType::QuadEaseOut, 0.75f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        UIPanel* panel = MakePanel({0, 0, 0}, [&](UIPanel& p) { p.SetEaseType(c.ease); });
        panel->Hide(false, true, false);
        Frames(2, kQuarter);
        EXPECT_NEAR(Y(panel), -10.0f * c.halfway, 1e-4f);
        // The slide is only half done; a panel left alive would go on sliding during the next
        // case's frames.
        Engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(UIPanelTest, AShowDuringAHideReportsAtOnceAndAgainAtItsEnd) {
    UIPanel* panel = MakePanel();
    panel->Hide(false, true, false);
    Frames(3, kQuarter);
    // Three of four frames of the hide have run, so the panel is near 3 - 7.5 = -4.5 when the show
    // takes over.
    const float stoppedAt = Y(panel);
    panel->Show(false, true, false);
    EXPECT_EQ(reports, (std::vector<bool>{false})) << "the cut-short hide reports the new direction";
    EXPECT_FALSE(panel->IsHidden());
    EXPECT_FLOAT_EQ(Y(panel), stoppedAt) << "the show slides from where the hide stopped";
    Frames(2, kQuarter);
    // Only the direction is checked here, so the test does not fix how long a show takes over a
    // shortened way.
    EXPECT_GT(Y(panel), stoppedAt);
    Settle(panel);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(2, 3, 0));
    // Both entries are false: one from the hide that was cut short, one from the show's own end.
    // The hide never reports true, because the flag had already changed when it was stopped.
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
}

TEST_F(UIPanelTest, AnInstantHideJumpsAndReportsNothing) {
    UIPanel* panel = MakePanel();
    // This overload takes the duration first; zero makes the move within the call itself, with no
    // animation left behind.
    panel->Hide(0.0f, false, true, false);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(2, -7, 0));
    EXPECT_TRUE(panel->IsHidden());
    EXPECT_EQ(panel->CurrentAnimation(), nullptr);
    // As long as a full slide would take, so a late report would be caught.
    Frames(4, kQuarter);
    EXPECT_TRUE(reports.empty());
}

TEST_F(UIPanelTest, HideImmediateStopsTheShowOrLetsItRun) {
    {
        SCOPED_TRACE("stopping");
        // Hidden at start, the panel's place (0, 0, 0) is its hidden position and (0, 10, 0) the
        // displayed one, so a show moves up from 0 to 10.
        UIPanel* panel = MakePanel({0, 0, 0}, [](UIPanel& p) { p.IsHiddenAtStart = true; });
        panel->Show(false, true, false);
        Frames(2, kQuarter);
        panel->HideImmediate(true);
        // The entry is false although the panel is hidden right after: the show is stopped while
        // the panel still counts as shown.
        EXPECT_EQ(reports, (std::vector<bool>{false})) << "the stopped show reports once";
        EXPECT_TRUE(panel->IsHidden());
        EXPECT_EQ(panel->transform()->localPosition(), Vector3(0, 0, 0)) << "at the hidden position";
        // More than the half second the show had left, so a slide that was not really stopped
        // would move the panel or report again.
        Frames(6, kQuarter);
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_EQ(panel->transform()->localPosition(), Vector3(0, 0, 0));
        Engine::Object::DestroyImmediate(panel->gameObject());
    }
    // The list is shared by both blocks, so the first one's entry has to go.
    reports.clear();
    {
        SCOPED_TRACE("not stopping");
        UIPanel* panel = MakePanel({0, 0, 0}, [](UIPanel& p) { p.IsHiddenAtStart = true; });
        panel->Show(false, true, false);
        Frames(2, kQuarter);
        panel->HideImmediate(false);
        // The jump to the hidden position happens at once, but the running show overwrites it in
        // the frames that follow.
        EXPECT_EQ(Y(panel), 0.0f);
        Settle(panel);
        EXPECT_EQ(panel->transform()->localPosition(), Vector3(0, 10, 0)) << "the show goes on and moves it after";
        EXPECT_EQ(reports, (std::vector<bool>{true})) << "it ends while the panel counts as hidden";
    }
}

TEST_F(UIPanelTest, StartOptionsPlaceTheDisplayedPosition) {
    UIPanel* hiddenAtStart = MakePanel({0, 0, 0}, [](UIPanel& p) { p.IsHiddenAtStart = true; });
    EXPECT_TRUE(hiddenAtStart->IsHidden());
    // Hidden is displayed plus offset, so displayed is 0 - (-10) = 10.
    EXPECT_EQ(hiddenAtStart->DisplayedPosition, Vector3(0, 10, 0)) << "where it was placed minus the offset";
    EXPECT_EQ(hiddenAtStart->transform()->localPosition(), Vector3(0, 0, 0)) << "it stays where it was placed";
    hiddenAtStart->Show(false, true, false);
    Settle(hiddenAtStart);
    EXPECT_EQ(hiddenAtStart->transform()->localPosition(), Vector3(0, 10, 0));

    // The opposite reading of the same place: here it is the displayed position, and the hidden
    // one lies 10 below it.
    UIPanel* hideOnStart = MakePanel({0, 0, 0}, [](UIPanel& p) { p.ShouldHideOnStart = true; });
    EXPECT_TRUE(hideOnStart->IsHidden());
    EXPECT_EQ(hideOnStart->DisplayedPosition, Vector3(0, 0, 0));
    EXPECT_EQ(hideOnStart->transform()->localPosition(), Vector3(0, -10, 0)) << "it jumps there at start";
    EXPECT_EQ(reports, (std::vector<bool>{false})) << "only the show reported; the start's hide is instant";
}

TEST_F(UIPanelTest, PositionsAreLocalWorldOrAnchored) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform()->setPosition({100, 0, 0});
    auto* canvasRect = parent->AddComponent<Engine::RectTransform>();
    // Half of this size, 100 by 50, is the way from the parent's centre to its top right corner,
    // which the anchored case measures from.
    canvasRect->sizeDelta = {200.0f, 100.0f};

    struct Case {
        const char* name;
        bool isLocal;
        bool isAnchored;
        Vector3 displayed;  // what the panel reads as its displayed position
    };
    // The panel is at local (0, 5, 0) each time. World adds the parent's x: (100, 5, 0). Anchored
    // counts from the corner at (100, 50): 0 - 100 = -100 and 5 - 50 = -45.
    for (const Case& c : {Case{"local", true, false, {0, 5, 0}}, Case{"world", false, false, {100, 5, 0}},
                          Case{"anchored", true, true, {-100, -45, 0}}}) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* go = Engine::GameObject::Create("Panel", parent->transform());
        go->SetActive(false);
        go->transform()->setLocalPosition({0, 5, 0});
        if (c.isAnchored) {
            auto* rect = go->AddComponent<Engine::RectTransform>();
            rect->anchorMin = rect->anchorMax = {1.0f, 1.0f};  // the parent's top-right corner
            // Set again once the rect and its anchors are in place, so that this case starts from
            // the same local point as the others.
            go->transform()->setLocalPosition({0, 5, 0});
        }
        auto* panel = go->AddComponent<UIPanel>();
        panel->IsLocal = c.isLocal;
        panel->SetIsAnchored(c.isAnchored);
        panel->HiddenPositionDiff = {0, -10, 0};
        panel->AnimationDuration = 0.5f;
        // Activated only now, so the panel starts with its kind of position already chosen.
        go->SetActive(true);
        Frame(kQuarter);
        EXPECT_EQ(panel->DisplayedPosition, c.displayed);
        panel->Hide(false, true, false);
        Settle(panel);
        // The offset is applied in the panel's own kind of position; as nothing here is scaled or
        // rotated, it means the same 10 units down in all three.
        EXPECT_EQ(panel->Position(), c.displayed + Vector3(0, -10, 0));
        EXPECT_EQ(go->transform()->localPosition(), Vector3(0, -5, 0)) << "the same place, read three ways";
    }

    Engine::Ref<Engine::Transform> none;
    EXPECT_THROW(UIPanel::GetPosition(nullptr, none, false, Engine::Space::Self), Tamsel::ArgumentNullException);
}

TEST_F(UIPanelTest, EachDirectionPlaysItsOwnSound) {
    const auto showSound = Engine::AudioClip::Create("PanelShow", 4800, 1, 48000);
    const auto hideSound = Engine::AudioClip::Create("PanelHide", 4800, 1, 48000);
    // Only a hide sound is set, so its show must stay silent and not fall back on the other clip.
    UIPanel* silentShow = MakePanel({0, 0, 0}, [&](UIPanel& p) { p.SfxHide = hideSound; });
    UIPanel* panel = MakePanel({5, 0, 0}, [&](UIPanel& p) {
        p.SfxShow = showSound;
        p.SfxHide = hideSound;
    });
    auto* audio = Tamsel::Audio::AudioManager::Instance();
    silentShow->Show(true, true, false);
    // Checked before the second panel acts, because both add to the same manager's list.
    EXPECT_TRUE(audio->PlayedSounds().empty()) << "no show sound, whatever the hide sound is";
    panel->Toggle(false);
    panel->Hide(false, true, false);
    panel->Toggle(true);
    std::vector<std::string> played;
    for (const auto& sound : audio->PlayedSounds()) played.push_back(sound.Clip->name());
    // Three calls leave two sounds, one for each direction and in the order of the moves; a
    // repeated hide sound would make the list longer.
    EXPECT_EQ(played, (std::vector<std::string>{"PanelHide", "PanelShow"}));
    EXPECT_EQ(audio->PlayedSounds().front().Channel, Tamsel::Audio::AudioManager::eSoundChannel::SFX);
}

}  // namespace
