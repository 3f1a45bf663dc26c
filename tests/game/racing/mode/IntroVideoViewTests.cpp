// The intro video: its view plays its clip on the video player when it
// opens and moves on once the clip has played (at once when it cannot play),
// and the main camera clears to black while the view is up.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoCameraOverlay.h"
#include "engine/video/VideoPlayer.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/mode/IntroVideoView.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Videos::TamselVideoPlayer;

class IntroVideoViewTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRacingTypes();
    }
    static Tamsel::Flow::FlowManager& Flow() { return *Tamsel::Flow::FlowManager::Instance(); }
    /// The intro video of the shipped flow, opened as its first view, once it is up.
    static IntroVideoView* OpenIntro() {
        Flow().Initialize("XML/Flow", "", "INTRO_VIDEO");
        Flow().Launch();
        for (int i = 0; i < 30; ++i) {
            Frame();
            if (auto* view = dynamic_cast<IntroVideoView*>(Flow().CurrentView())) return view;
        }
        return nullptr;
    }
};

TEST_F(IntroVideoViewTest, TheMainCameraClearsToBlackWhileTheViewIsUpAndGetsItsColourBack) {
    auto* camera = Engine::GameObject::Create("Main")->AddComponent<Engine::Camera>();
    const Engine::Color own(0.2f, 0.4f, 0.6f, 0.0f);
    camera->backgroundColor = own;
    Tamsel::Cameras::CameraManager::Instance()->SetMainCamera(camera);
    auto* object = Engine::GameObject::Create("Player");
    object->SetActive(false);
    auto* engine = object->AddComponent<Engine::VideoPlayer>();
    engine->playOnAwake = false;
    auto* player = object->AddComponent<TamselVideoPlayer>();
    player->_player = engine;
    object->SetActive(true);
    auto* view = Engine::GameObject::Create("IntroVideo")->AddComponent<IntroVideoView>();
    view->m_VideoPlayer = player;
    view->m_VideoResource = "Videos/Intro";

    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace("VIDEO_RESOURCE", std::any(std::string("Videos/Resources/TestPattern")));
    view->OpenView(parameters);
    ASSERT_TRUE(view->Video());
    EXPECT_EQ(view->Video()->Name(), "TestPattern") << "the change's video wins over the view's";
    EXPECT_EQ(camera->backgroundColor, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Frames(3);
    EXPECT_TRUE(player->VideoPlaying());
    // The clip is drawn as the main camera's background.
    EXPECT_EQ(engine->renderMode, Engine::VideoRenderMode::CameraFarPlane);
    EXPECT_EQ(engine->targetCamera.get(), camera);
    EXPECT_NE(camera->GetComponent<Engine::VideoCameraOverlay>(), nullptr);

    Engine::Object::DestroyImmediate(view->gameObject());
    EXPECT_EQ(camera->backgroundColor, own);
}

TEST_F(IntroVideoViewTest, TheIntroMovesOnOnceItsClipHasPlayed) {
    IntroVideoView* view = OpenIntro();
    ASSERT_NE(view, nullptr) << "the intro video is up";
    EXPECT_EQ(view->FlowActionOnClosed(), "GO_TO_TIER_INITIALIZATION") << "the graph names where it goes";
    const Engine::Ref<IntroVideoView> shown(view);
    Frames(100);
    EXPECT_FALSE(view->IsVideoOver()) << "the two-second clip still plays";
    Frames(40);
    EXPECT_TRUE(!shown || shown->IsVideoOver());
    EXPECT_TRUE(Flow().IsBusy() || Flow().CurrentView() != view) << "the flow moves on to the tier check";
}

TEST_F(IntroVideoViewTest, AClipThatCannotPlayMovesOnAtOnce) {
    // A resource that is not there ends the view as it opens (here the intro
    // asked to play another clip as it stands open).
    IntroVideoView* view = OpenIntro();
    ASSERT_NE(view, nullptr) << "the intro video is up";
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace("VIDEO_RESOURCE", std::any(std::string("Videos/NoSuchClip")));
    const Engine::Ref<IntroVideoView> shown(view);
    view->OpenView(parameters);
    Frames(3);
    EXPECT_TRUE(!shown || shown->IsVideoOver()) << "nothing waits for a video that is not there";
    EXPECT_TRUE(!shown || shown->Video() == nullptr);
    EXPECT_EQ(dynamic_cast<IntroVideoView*>(Flow().CurrentView()), nullptr);
}

}  // namespace
