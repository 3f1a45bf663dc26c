// The splash: once open it stays for its display time, then moves the flow
// on with its NEXT_ACTION, naming the view in the log; a popup over it holds
// its time, and a splash without a next action stays, saying so. Its video
// resource plays on its own player as the main camera's background while it
// is open, and leaves the camera when it closes.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoCameraOverlay.h"
#include "engine/video/VideoPlayer.h"
#include "framework/device/videos/SplashVideoView.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Videos::Views::SplashVideoView;

// Drives the splash through a running flow, frame by frame, and watches which view is on top. The
// graph names the views and actions, and SetUp ties a scene builder to each view's name, so a name
// here must match a builder there; tests and actions use the keys instead. SPLASH and MUTE_SPLASH
// differ only in the NEXT_ACTION parameter. Each splash is given a display time of one second, and
// the tests step about sixty frames to the second, so their frame counts are read against that.
constexpr const char* kSplashGraph = R"(<flow>
  <action key="GO_TO_HOME" view="HOME"/>
  <action key="GO_TO_NOTICE" view="NOTICE" popup="true"/>
  <action key="CLOSE"/>
  <view key="SPLASH" name="SplashScreen"><parameter key="NEXT_ACTION">GO_TO_HOME</parameter></view>
  <view key="MUTE_SPLASH" name="MuteSplashScreen"/>
  <view key="VIDEO_SPLASH" name="VideoSplashScreen"><parameter key="NEXT_ACTION">GO_TO_HOME</parameter></view>
  <view key="HOME" name="Home"/>
  <view key="NOTICE" name="Notice"/>
</flow>)";

class SplashVideoViewTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        WriteFlow(kSplashGraph);
        Tamsel::Videos::RegisterVideosTypes();
        // The clip lasts three seconds, longer than the splash's one, so the splash leaves because
        // its own time is up and not because the clip ended.
        WriteResource("Videos/Clips/Splash.json", R"({"length": 3, "frameRate": 30, "width": 32, "height": 18})");
        WriteResource("Videos/Splash.json",
                      R"({"type": "Tamsel.Videos.Assets.VideoResource", "fields": {"_clip": "Videos/Clips/Splash"}})");
        for (const char* name : {"SplashScreen", "MuteSplashScreen"})
            Engine::SceneManager::RegisterSceneBuilder(name, [name](Engine::Scene scene) {
                Engine::GameObject::Create(name, scene)->AddComponent<SplashVideoView>()->m_DisplaySeconds = 1.0f;
            });
        Engine::SceneManager::RegisterSceneBuilder("VideoSplashScreen", [](Engine::Scene scene) {
            auto* object = Engine::GameObject::Create("VideoSplashScreen", scene);
            // Kept inactive while its parts are joined, so the splash only comes to life once its
            // player, resource and time are set.
            object->SetActive(false);
            auto* engine = object->AddComponent<Engine::VideoPlayer>();
            // Leaves the start of playback to the splash; the engine's player must not begin by
            // itself when the object is activated.
            engine->playOnAwake = false;
            auto* player = object->AddComponent<Tamsel::Videos::TamselVideoPlayer>();
            // The chain runs from the splash to this player and from it to the engine's player, so
            // both links are needed for a picture.
            player->_player = engine;
            auto* splash = object->AddComponent<SplashVideoView>();
            splash->m_DisplaySeconds = 1.0f;
            splash->m_VideoPlayer = player;
            splash->m_VideoResource = "Videos/Splash";
            object->SetActive(true);
        });
        for (const char* name : {"Home", "Notice"}) AddViewScene(name);
    }

    // With no view open it gives an empty text, so a comparison fails with a readable message
    // instead of following a null pointer.
    static std::string TopKey() { return Flow().CurrentView() ? Flow().CurrentView()->Key() : std::string(); }
};

TEST_F(SplashVideoViewTest, TheSplashMovesOnWithItsNextActionOnceItsTimeIsUp) {
    Engine::ScopedLogCapture log;
    StartFlow("SPLASH");
    ASSERT_EQ(TopKey(), "SPLASH");
    // 50 frames are about 0.83 seconds; the 12 after them bring the total to 62, just past the
    // second.
    Frames(50);
    EXPECT_EQ(TopKey(), "SPLASH") << "still within its second";
    Frames(12);
    // Lets the change of view finish before the top key is read.
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "HOME");
    EXPECT_EQ(Flow().LastUsedActionKey(), "GO_TO_HOME");
    EXPECT_TRUE(log->Contains("The splash SPLASH moves on to the view HOME with the action GO_TO_HOME."));
}

TEST_F(SplashVideoViewTest, APopupOverTheSplashHoldsItsTime) {
    StartFlow("SPLASH");
    // Half of the display time passes before the popup opens.
    Frames(30);
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_NOTICE"));
    RunUntilIdle();
    // Two seconds under the popup, twice the display time, so a clock that kept running would have
    // moved the splash on.
    Frames(120);
    EXPECT_EQ(TopKey(), "NOTICE") << "the splash does not move on from under a popup";
    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
    RunUntilIdle();
    ASSERT_EQ(TopKey(), "SPLASH");
    // 30 frames before the popup and 20 now make 50, still short of the second; the 15 that follow
    // make 65. Had the time started again after the popup, those 35 frames would not be enough.
    Frames(20);
    EXPECT_EQ(TopKey(), "SPLASH");
    Frames(15);
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "HOME") << "the half second shown before the popup still counts";
}

TEST_F(SplashVideoViewTest, ASplashWithoutANextActionStaysAndSaysSo) {
    Engine::ScopedLogCapture log;
    StartFlow("MUTE_SPLASH");
    Frames(120);
    EXPECT_EQ(TopKey(), "MUTE_SPLASH");
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "has no NEXT_ACTION parameter"));
    // The time ran out about halfway through the 120 frames, so a warning repeated on each later
    // frame would be counted here.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u) << "said once";
}

TEST_F(SplashVideoViewTest, ItsVideoIsTheMainCamerasBackgroundWhileItIsOpen) {
    auto* camera = Engine::GameObject::Create("Main")->AddComponent<Engine::Camera>();
    // Set before the flow starts, so the splash finds this camera as the main one when it opens.
    Tamsel::Cameras::CameraManager::Instance()->SetMainCamera(camera);
    StartFlow("VIDEO_SPLASH");
    ASSERT_EQ(TopKey(), "VIDEO_SPLASH");
    Frames(10);
    // The camera was created without an overlay; showing the video is what adds it.
    auto* overlay = camera->GetComponent<Engine::VideoCameraOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->picture) << "the splash clip is drawn behind the camera's scene";
    // With the 10 frames before, this makes 70, past the splash's second.
    Frames(60);
    RunUntilIdle();
    ASSERT_EQ(TopKey(), "HOME");
    // The overlay itself stays on the camera after the splash has closed; only its picture is
    // taken away.
    EXPECT_FALSE(overlay->picture) << "the picture left the camera with the splash";
}

}  // namespace
