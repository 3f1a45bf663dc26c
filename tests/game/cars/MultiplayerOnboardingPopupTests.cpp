// The two-player explainer popup: its panel slides in and its video plays
// once prepared; a video that cannot be prepared leaves the popup up
// without it (logged), and the full-screen button still closes it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/video/VideoPlayer.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/cars/MultiplayerOnboardingPopupView.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "tests/game/cars/CarsTestSupport.h"
#include "tests/support/FlowActionRecorder.h"

namespace {

using namespace CarsTesting;
using Tamsel::Videos::TamselVideoPlayer;
using Tamsel::Videos::Assets::VideoResource;
using Status = EliteUIPanel::ePanelStatus;

// Opens the two-player popup twice, once with a loadable clip and once with a video resource that
// has none, and follows it from opening to the close request. Each round builds its own node with
// panel, button and video player, wires them by hand, runs frames and then fires the button. One
// recorder serves both rounds, so its list is emptied before each press.
class MultiplayerOnboardingPopupTest : public CarsTest {};

TEST_F(MultiplayerOnboardingPopupTest, TheVideoPlaysOncePreparedAndAFailedOneLeavesThePopupUpAndClosable) {
    struct Case {
        const char* what;
        const char* clip;
        bool plays;
    };
    RaceTesting::ActionRecordingView* recorder = RaceTesting::StartRecordingFlow([] { Frames(3); });
    ASSERT_NE(recorder, nullptr);
    for (const Case& c : {Case{"a clip", "Videos/TwoPlayerExplainer", true}, Case{"no clip", nullptr, false}}) {
        SCOPED_TRACE(c.what);
        Engine::GameObject* node = Engine::GameObject::Create("MultiplayerOnboardingPopup");
        // The node stays inactive while its components are added and wired, so nothing that runs
        // on activation meets a field that is still unset.
        node->SetActive(false);
        auto* popup = node->AddComponent<MultiplayerOnboardingPopupView>();
        auto* panel = Engine::GameObject::Create("Panel", node->transform())->AddComponent<EliteUIPanel>();
        auto* button = Engine::GameObject::Create("Screen", node->transform())->AddComponent<Tamsel::UI::UIButton>();
        auto* video = Engine::GameObject::Create("Video", node->transform());
        auto* engine = video->AddComponent<Engine::VideoPlayer>();
        engine->playOnAwake = false;
        auto* player = video->AddComponent<TamselVideoPlayer>();
        player->_player = engine;
        // The second case gets a real but blank resource, not null: the popup then fails at
        // preparing the video, and the assertion below still catches a clip that did not load.
        popup->m_VideoResource = c.clip ? Engine::Content::LoadAsset<VideoResource>(c.clip)
                                        : Engine::DataAsset::CreateInstance<VideoResource>();
        ASSERT_NE(popup->m_VideoResource, nullptr);
        popup->m_UIPanel = panel;
        popup->m_ScreenButton = button;
        popup->m_VideoPlayer = player;
        node->SetActive(true);

        Engine::ScopedLogCapture log;
        popup->OnViewOpened();
        Frames(30);
        EXPECT_EQ(popup->VideoPlayed(), c.plays);
        EXPECT_EQ(player->VideoPlaying(), c.plays);
        EXPECT_EQ(log->Contains("cannot be played; the popup shows without it"), !c.plays);
        // Both states pass, because the slide may still be running after 30 frames; the hide check
        // after the button allows for the same.
        EXPECT_TRUE(panel->CurrentStatus() == Status::SHOWN || panel->CurrentStatus() == Status::SHOWING);

        // Emptied so that Keys() holds only what the button causes, exactly one CLOSE.
        recorder->asked.clear();
        button->OnButtonFire();
        EXPECT_EQ(recorder->Keys(), std::vector<std::string>{"CLOSE"}) << "the button closes the popup";
        EXPECT_TRUE(panel->CurrentStatus() == Status::HIDING || panel->CurrentStatus() == Status::HIDDEN);
        Engine::Object::DestroyImmediate(node);
    }
}

}  // namespace
