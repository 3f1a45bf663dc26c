// The video screen behind "PLAY_VIDEO" and its controls: the first viewing
// cannot be skipped by a tap, the skip button or the back button, a later
// one is skipped by a tap anywhere, and the skipped intro logs its two events
// with the screen closing before the caller hears of the skip; the pause
// button switches its look; the slider pauses while dragged and plays on
// only when the video was playing; a hide delay of 0 keeps the controls up.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoPlayerControls.h"
#include "framework/device/videos/VideoPlayerView.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/device/videos/VideoView.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/graphics/GraphicFader.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Videos::TamselVideoPlayer;
using Tamsel::Videos::VideoPlayerCallbacks;
using Tamsel::Videos::Assets::VideoResource;
using Tamsel::Videos::UI::VideoPlayerButton;
using Tamsel::Videos::UI::VideoPlayerControls;
using Tamsel::Videos::UI::VideoPlayerSlider;
using Tamsel::Videos::Views::VideoPlayerView;
using Tamsel::Videos::Views::VideoResourceReference;
using Tamsel::Videos::Views::VideoView;

constexpr const char* kGraph = R"(<flow>
  <action key="PLAY_VIDEO" view="VIDEO_PLAYER" popup="true"/>
  <action key="CLOSE"/>
  <action key="PLAY_CLIP" view="CLIP"/>
  <action key="AFTER_CLIP" view="AFTER"/>
  <view key="HOME" name="Home"/>
  <view key="VIDEO_PLAYER" name="VideoPlayer"/>
  <view key="CLIP" name="Clip"/>
  <view key="AFTER" name="After"/>
</flow>)";

class VideoPlayerViewTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Tamsel::Videos::RegisterVideosTypes();
        WriteFlow(kGraph);
        AddViewScene("Home");
        AddViewScene("After");
        // A video view without a player of its own: the video screen plays its video.
        Engine::SceneManager::RegisterSceneBuilder("Clip", [](Engine::Scene scene) {
            auto* view = Engine::GameObject::Create("Clip", scene)->AddComponent<VideoView>();
            view->m_FlowActionOnClosed = "AFTER_CLIP";
        });
        Engine::SceneManager::RegisterSceneBuilder("VideoPlayer", [](Engine::Scene scene) {
            auto* root = Engine::GameObject::Create("VideoPlayer", scene);
            root->SetActive(false);
            auto* engine = root->AddComponent<Engine::VideoPlayer>();
            engine->playOnAwake = false;
            auto* player = root->AddComponent<TamselVideoPlayer>();
            player->_player = engine;
            VideoPlayerControls* controls = MakeControls(root);
            auto* view = root->AddComponent<VideoPlayerView>();
            view->Player = player;
            view->Controls = controls;
            root->SetActive(true);
        });
    }

    static VideoPlayerControls* MakeControls(Engine::GameObject* parent) {
        auto* object = Engine::GameObject::Create("Controls");
        object->transform()->SetParent(parent->transform());
        auto* controls = object->AddComponent<VideoPlayerControls>();
        auto button = [object](const char* name) {
            auto* child = Engine::GameObject::Create(name);
            child->transform()->SetParent(object->transform());
            return child->AddComponent<VideoPlayerButton>();
        };
        controls->_fullscreenButton = button("Fullscreen");
        controls->_skipButton = button("Skip");
        controls->_pauseButton = button("Pause");
        auto* slider = Engine::GameObject::Create("Slider");
        slider->transform()->SetParent(object->transform());
        controls->_videoSlider = slider->AddComponent<VideoPlayerSlider>();
        return controls;
    }

    static std::shared_ptr<VideoResource> Resource(const char* name, int viewsBeforeSkip) {
        auto resource = std::make_shared<VideoResource>();
        resource->SetClip(std::make_shared<Engine::VideoClip>(name, 2.0, 30.0, 60, 32, 18,
                                                              std::vector<Engine::VideoClip::AudioTrack>{}));
        resource->ViewsBeforeSkipEnabled = viewsBeforeSkip;
        resource->IsUIVisibleOnPlaybackStart = true;
        return resource;
    }

    static VideoPlayerView* Screen() { return dynamic_cast<VideoPlayerView*>(Flow().CurrentView()); }

    /// Opens the screen over home and runs frames until its video plays (bounded).
    VideoPlayerView* Open(const std::shared_ptr<VideoResource>& resource,
                          std::shared_ptr<VideoPlayerCallbacks> callbacks = {}) {
        EXPECT_TRUE(TamselVideoPlayer::TriggerVideoView(resource, std::move(callbacks)));
        for (int i = 0; i < 30 && !(Screen() && Screen()->Player->VideoPlaying()); ++i) Frame();
        VideoPlayerView* screen = Screen();
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr) {
            EXPECT_TRUE(screen->Player->VideoPlaying());
        }
        return screen;
    }
};

TEST_F(VideoPlayerViewTest, TheFirstViewingCannotBeSkippedAndALaterOneIsSkippedByATap) {
    StartFlow("HOME");
    auto resource = Resource("Intro", 1);
    resource->SetViewCount(0);
    VideoPlayerView* screen = Open(resource);
    ASSERT_NE(screen, nullptr);
    VideoPlayerControls* controls = screen->Controls.get();
    EXPECT_FALSE(controls->IsFullscreenButtonEnabled());
    EXPECT_FALSE(controls->IsSkipButtonEnabled());
    controls->FullscreenButton()->Released.Invoke();
    controls->SkipButton()->Released.Invoke();
    Frames(3);
    EXPECT_EQ(Screen(), screen) << "the first viewing plays on";
    // It plays to its end, counting a viewing and closing the screen.
    for (int i = 0; i < 200 && Screen() != nullptr; ++i) Frame();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(resource->ViewCount(), 1);

    auto recorder = Tamsel::Analytics::RecordingEventHandler::Install();
    auto callbacks = std::make_shared<VideoPlayerCallbacks>();
    bool closingWhenSkipped = false;
    int skipped = 0;
    callbacks->PlaybackSkipped.Add([&](VideoResource* r) {
        ++skipped;
        EXPECT_EQ(r, resource.get());
        closingWhenSkipped = Flow().IsBusy() || Screen() == nullptr;
    });
    screen = Open(resource, callbacks);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Controls->IsFullscreenButtonEnabled());
    screen->Controls->FullscreenButton()->Released.Invoke();
    RunUntilIdle();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(skipped, 1);
    EXPECT_TRUE(closingWhenSkipped) << "the screen starts closing before the caller hears of the skip";
    std::vector<std::string> seen;
    for (const auto& event : recorder->Events()) {
        seen.push_back(event.Name);
        if (const std::string* result = event.Parameters.Find("result")) seen.push_back(*result);
    }
    Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(recorder);
    EXPECT_EQ(seen, (std::vector<std::string>{"Intro.Game_Started", "Intro.Game_Completed", "skipped"}));
}

TEST_F(VideoPlayerViewTest, ThePauseButtonSwitchesItsLookAndTheSliderPausesWhileDragged) {
    StartFlow("HOME");
    auto resource = Resource("Demo", 0);
    resource->UIControlsMask = Tamsel::Videos::Assets::VideoResourceControlFlags::PauseButton;
    auto sprite = [] {
        return std::make_shared<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 1, 1), Engine::Vector2(0.5f, 0.5f), 100.0f);
    };
    auto pause = sprite();
    auto play = sprite();
    resource->PauseButtonSprite = pause;
    resource->PlayButtonSprite = play;
    VideoPlayerView* screen = Open(resource);
    ASSERT_NE(screen, nullptr);
    VideoPlayerControls* controls = screen->Controls.get();
    EXPECT_FALSE(controls->IsSkipButtonEnabled());
    EXPECT_FALSE(controls->IsFullscreenButtonEnabled());
    EXPECT_TRUE(controls->IsPauseButtonEnabled());
    EXPECT_FALSE(controls->IsVideoSliderEnabled());

    // A pause button over a real styled button, so its look can be read.
    auto* buttonObject = controls->PauseButton()->gameObject();
    auto* image = buttonObject->AddComponent<Engine::Image>();
    auto* styled = buttonObject->AddComponent<Tamsel::UI::TUIButton>();
    styled->setTargetGraphic(image);
    controls->PauseButton()->_button = styled;
    controls->PauseButton()->SetIdleSprite(pause);
    TamselVideoPlayer* player = screen->Player.get();
    const std::shared_ptr<Engine::Sprite>* looks[] = {&play, &pause, &play};
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        controls->PauseButton()->Released.Invoke();
        EXPECT_EQ(image->sprite(), *looks[press]);
        EXPECT_EQ(player->IsPaused(), press != 1);
    }
    player->Resume();

    // Dragging while playing: paused, sought on release, playing on.
    VideoPlayerSlider* slider = controls->VideoSlider();
    struct Case {
        bool pausedBefore;
        float seekTo;
    };
    for (const Case& c : {Case{false, 0.5f}, Case{true, 0.25f}}) {
        SCOPED_TRACE(c.pausedBefore ? "paused" : "playing");
        if (c.pausedBefore) player->Pause();
        slider->DragStarted.Invoke();
        EXPECT_TRUE(player->IsPaused());
        slider->ValueUpdated.Invoke(c.seekTo);
        Frame();
        slider->DragEnded.Invoke();
        EXPECT_NEAR(player->NormalizedTime(), c.seekTo, 0.02);
        EXPECT_EQ(player->IsPaused(), c.pausedBefore);
    }
}

TEST_F(VideoPlayerViewTest, AHideDelayOfZeroKeepsTheControlsUpAndAPositiveOneHidesThem) {
    for (const float delay : {0.0f, 0.2f}) {
        SCOPED_TRACE(delay);
        auto* object = Engine::GameObject::Create("Holder");
        VideoPlayerControls* controls = MakeControls(object);
        controls->SetIsSkipButtonEnabled(true);
        controls->SetAutoHideDelay(delay);
        controls->Show();
        for (int i = 0; i < 30; ++i) Frame();  // half a second at 60 frames a second
        EXPECT_EQ(controls->AreControlsVisible(), delay == 0.0f);
        Engine::Object::DestroyImmediate(object);
    }
}

// A video view with nothing to play moves on at once, passing its own
// parameters on: no reference, or one that names nothing in the catalog.
TEST_F(VideoPlayerViewTest, AVideoViewWithNothingToPlayMovesOnAtOnceWithItsParameters) {
    struct Case {
        const char* name;
        std::any reference;  // empty: none
    };
    const Case cases[] = {
        {"no reference", std::any()},
        {"not a reference", std::any(std::string("Videos/Clip"))},
        {"an unknown key", std::any(std::make_shared<VideoResourceReference>("NoSuchVideo"))},
    };
    StartFlow("HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tamsel::Flow::ParameterDictionary parameters{{"MARK", std::any(std::string(c.name))}};
        if (c.reference.has_value()) parameters.emplace("VIDEO_RESOURCE_REFERENCE", c.reference);
        ASSERT_TRUE(Flow().TriggerAction("PLAY_CLIP", parameters));
        RunUntilIdle();
        RunUntilIdle();
        RecordingView* after = Top();
        ASSERT_NE(after, nullptr) << "the flow went on past the clip";
        EXPECT_EQ(after->gameObject()->name(), "After");
        ASSERT_NE(after->GetParameter("MARK"), nullptr);
        EXPECT_EQ(std::any_cast<std::string>(*after->GetParameter("MARK")), c.name);
    }
}

// A catalog reference is loaded and played on the video screen; skipping it
// there ends the video view too.
TEST_F(VideoPlayerViewTest, AVideoViewPlaysItsCatalogReferenceOnTheScreenAndMovesOnWhenItIsSkipped) {
    WriteResource("Videos/Clips/Short.json", R"({"length": 2, "frameRate": 30, "width": 32, "height": 18})");
    WriteResource("Videos/Clip.json", R"({"type": "Tamsel.Videos.Assets.VideoResource",
        "fields": {"_clip": "Videos/Clips/Short", "_viewsBeforeSkipEnabled": 0}})");
    WriteResource("Catalog/Videos.json", R"({"entries": [{"key": "ClipVideo", "path": "Videos/Clip",
        "type": "Tamsel.Videos.Assets.VideoResource"}]})");
    StartFlow("HOME");
    Tamsel::Flow::ParameterDictionary parameters{
        {"VIDEO_RESOURCE_REFERENCE", std::any(std::make_shared<VideoResourceReference>("ClipVideo"))}};
    ASSERT_TRUE(Flow().TriggerAction("PLAY_CLIP", parameters));
    for (int i = 0; i < 40 && !(Screen() && Screen()->Player->VideoPlaying()); ++i) Frame();
    VideoPlayerView* screen = Screen();
    ASSERT_NE(screen, nullptr) << "the video screen plays the referenced video";
    ASSERT_NE(screen->Resource, nullptr);
    EXPECT_EQ(screen->Resource->Name(), "Short");
    auto* clip = Engine::FindObjectOfType<VideoView>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Video(), screen->Resource);
    EXPECT_FALSE(clip->IsVideoOver());

    screen->Skip();
    for (int i = 0; i < 40 && !(Top() && Top()->gameObject()->name() == "After"); ++i) Frame();
    ASSERT_NE(Top(), nullptr) << "the flow went on past the clip once the screen closed";
    EXPECT_EQ(Top()->gameObject()->name(), "After");
}

// A video that cannot be played closes the video screen, as its end does: the
// screen opened over home for a resource without a clip goes back to home
// rather than staying up black for ever; through a video view the flow then
// moves on.
TEST_F(VideoPlayerViewTest, AVideoThatCannotPlayClosesTheScreen) {
    StartFlow("HOME");
    Engine::ScopedLogCapture log;
    auto callbacks = std::make_shared<VideoPlayerCallbacks>();
    int errors = 0;
    callbacks->ErrorReceived.Add(
        {&errors, [&errors](VideoResource*, Tamsel::Videos::VideoPlayerErrorType) { ++errors; }});
    ASSERT_TRUE(TamselVideoPlayer::TriggerVideoView(std::make_shared<VideoResource>(), callbacks));
    for (int i = 0; i < 40 && (Screen() != nullptr || errors == 0); ++i) Frame();
    EXPECT_EQ(errors, 1) << "the caller hears of the error";
    EXPECT_EQ(Screen(), nullptr) << "the video screen closed";
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->gameObject()->name(), "Home");
    EXPECT_TRUE(log->Contains("cannot be played; the video screen closes"));

    WriteResource("Videos/NoClip.json", R"({"type": "Tamsel.Videos.Assets.VideoResource", "fields": {}})");
    WriteResource("Catalog/Videos.json", R"({"entries": [{"key": "NoClipVideo", "path": "Videos/NoClip",
        "type": "Tamsel.Videos.Assets.VideoResource"}]})");
    Tamsel::Flow::ParameterDictionary parameters{
        {"VIDEO_RESOURCE_REFERENCE", std::any(std::make_shared<VideoResourceReference>("NoClipVideo"))}};
    ASSERT_TRUE(Flow().TriggerAction("PLAY_CLIP", parameters));
    for (int i = 0; i < 40 && !(Top() && Top()->gameObject()->name() == "After"); ++i) Frame();
    ASSERT_NE(Top(), nullptr) << "the flow went on past the clip";
    EXPECT_EQ(Top()->gameObject()->name(), "After");
    EXPECT_FALSE(Flow().IsViewOnTheStack("VIDEO_PLAYER"));
}

// The view's own player: an error ends the view as the end of the video does.
TEST_F(VideoPlayerViewTest, AVideoViewOnItsOwnPlayerMovesOnWhenThePlayerReportsAnError) {
    StartFlow("HOME");
    auto* object = Engine::GameObject::Create("Own");
    object->SetActive(false);
    auto* engine = object->AddComponent<Engine::VideoPlayer>();
    engine->playOnAwake = false;
    auto* player = object->AddComponent<TamselVideoPlayer>();
    player->_player = engine;
    auto* view = object->AddComponent<VideoView>();
    view->m_VideoPlayer = player;
    object->SetActive(true);
    WriteResource("Videos/Own.json", R"({"type": "Tamsel.Videos.Assets.VideoResource", "fields": {}})");
    view->OpenView({{"VIDEO_RESOURCE", std::any(std::string("Videos/Own"))}});
    ASSERT_NE(view->Video(), nullptr);
    EXPECT_FALSE(view->IsVideoOver());
    Frames(3);  // the player has no clip: the engine reports it
    EXPECT_TRUE(view->IsVideoOver()) << "nothing waits for a video that cannot play";
}

}  // namespace
