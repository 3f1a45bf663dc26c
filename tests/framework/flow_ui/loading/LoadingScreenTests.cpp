// Loading screens: the base screen, the clip-timed animated screen and the
// frozen-frame screen, alone and as the flow drives them.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/flow_ui/loading/AnimatedLoadingScreen.h"
#include "framework/flow_ui/loading/ScreenBufferLoadingScreen.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Flow::LoadingScreens;
using FlowTesting::RecordingView;

// Each test makes a screen, calls Show or Hide with a callback that sets a flag or counter, then
// steps frames by hand and checks when the callback ran. Frame lengths are chosen so that checks
// fall clearly before or after a clip's end rather than on it. The later tests go through Flow(),
// which makes a screen from a template or is handed one, and check which object it holds. An
// Engine::Ref taken beforehand tells whether a screen was really destroyed, which shows only after
// a further frame.
class LoadingScreenTest : public FlowTesting::FlowTest {
protected:
    /// An animated screen whose clips have these lengths (a missing name: no clip).
    AnimatedLoadingScreen* MakeAnimated(float start, float cycle, float end, float startSpeed = 1.0f) {
        // The object stays inactive while it is put together, so the screen wakes at
        // SetActive(true) with its animation and clips in place. Adding the screen to an active
        // object without an Animation logs a warning at once, as the "Bare" case below shows.
        Engine::GameObject* object = Engine::GameObject::Create("Loading");
        object->SetActive(false);
        auto* animation = object->AddComponent<Engine::Animation>();
        // No clip may start by itself; the tests expect Show to start "Start".
        animation->setPlayAutomatically(false);
        // A length of 0 leaves the clip out altogether instead of adding an empty one, which is
        // how the missing-clip test gets its screen.
        if (start > 0) animation->AddClip(std::make_shared<Engine::AnimationClip>("Start", start));
        if (cycle > 0) animation->AddClip(std::make_shared<Engine::AnimationClip>("Cycle", cycle, true));
        if (end > 0) animation->AddClip(std::make_shared<Engine::AnimationClip>("End", end));
        // The state is null when "Start" was left out. The speed divides the playing time: 2 s at
        // speed 2 lasts 1 s.
        if (Engine::AnimationState* state = animation->GetState("Start")) state->setSpeed(startSpeed);
        auto* screen = object->AddComponent<AnimatedLoadingScreen>();
        object->SetActive(true);
        return screen;
    }
};

// No frame is run between a call and its check, so the callbacks have to run before Show and Hide
// return. Only the destruction at the end needs a frame.
TEST_F(LoadingScreenTest, TheBaseScreenShowsAndHidesWithinTheCall) {
    auto* screen = Engine::GameObject::Create("Loading")->AddComponent<LoadingScreen>();
    // Switched off first, so that activeSelf() being true afterwards proves that Show activates
    // the object.
    screen->gameObject()->SetActive(false);
    int shown = 0, hidden = 0;
    screen->Show([&] { ++shown; }, {{"K", std::string("v")}});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(FlowTesting::Text(screen->FlowParameters, "K"), "v");
    screen->Hide([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf()) << "deactivated after loading";
    // An empty callback is accepted, and the count staying at 1 shows that the first Show's
    // callback was not kept and run again.
    screen->Show({}, {});
    EXPECT_EQ(shown, 1) << "callbacks run once";
    screen->SetDestroyOnHidden(true);
    // The handle turns false once the screen is destroyed. The raw pointer must not be used after
    // the frame below.
    Engine::Ref<LoadingScreen> handle(screen);
    screen->Hide({});
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(LoadingScreenTest, ClipsTimeTheSequenceAtTheirSpeed) {
    AnimatedLoadingScreen* screen = MakeAnimated(2.0f, 0.5f, 0.3f, 2.0f);
    bool shown = false, hidden = false;
    screen->Show([&] { shown = true; }, {});
    EXPECT_TRUE(screen->IsBusy());
    EXPECT_EQ(screen->CurrentAnimation(), "Start");
    // 0.9 s have passed of the 1 s that the start takes; the two frames after it bring 1.1 s, past
    // the end without resting on an exact float sum.
    Frames(9, 0.1f);
    EXPECT_FALSE(shown) << "a 2 s clip at speed 2 takes 1 s";
    Frames(2, 0.1f);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_EQ(screen->CurrentAnimation(), "Cycle");
    EXPECT_TRUE(screen->Animation()->IsPlaying("Cycle"));

    // The scene loaded before one cycle: the hide still waits for a full one.
    screen->Hide([&] { hidden = true; });
    EXPECT_TRUE(screen->IsBusy());
    EXPECT_EQ(screen->CurrentAnimation(), "Cycle");
    // 0.4 s after Hide the 0.5 s cycle is still running; three more frames make 0.7 s, enough to
    // complete it and move on to "End".
    Frames(4, 0.1f);
    EXPECT_EQ(screen->CurrentAnimation(), "Cycle");
    Frames(3, 0.1f);
    EXPECT_EQ(screen->CurrentAnimation(), "End");
    EXPECT_EQ(screen->NumberOfLoops(), 1);
    // Another 0.5 s covers the whole 0.3 s end clip, wherever in the previous frames it began.
    Frames(5, 0.1f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(LoadingScreenTest, TheGlobalPauseStopsTheClipTimer) {
    AnimatedLoadingScreen* screen = MakeAnimated(0.5f, 0.5f, 0.5f);
    bool shown = false;
    screen->Show([&] { shown = true; }, {});
    Tamsel::Pausing::PauseManager::Instance().Pause();
    // 2 s go by, four times the length of the start clip, so a timer that ignored the pause would
    // have finished.
    Frames(20, 0.1f);
    EXPECT_FALSE(shown);
    Tamsel::Pausing::PauseManager::Instance().Resume();
    // 0.7 s after resuming is enough for the full 0.5 s clip. The manager is a shared instance, so
    // the pause has to be lifted again in any case.
    Frames(7, 0.1f);
    EXPECT_TRUE(shown);
}

TEST_F(LoadingScreenTest, AMissingClipEndsItsPartAtOnceWithAWarning) {
    Engine::ScopedLogCapture log;
    // All three lengths are 0: the Animation component exists but holds no clips. Show and Hide
    // then call back before they return, with no frame run.
    AnimatedLoadingScreen* screen = MakeAnimated(0.0f, 0.0f, 0.0f);
    bool shown = false, hidden = false;
    screen->Show([&] { shown = true; }, {});
    EXPECT_TRUE(shown) << "the flow must not wait for a clip that is not there";
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "has no clip 'Start'"));
    screen->Hide([&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(screen->IsBusy());

    // Without an animation component at all: the wake warning, then the same.
    log.log().Clear();
    // This object is active, so the screen wakes inside AddComponent and its warning is logged
    // before Show is called.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<AnimatedLoadingScreen>();
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Make sure to add an Animation component"));
    shown = false;
    bare->Show([&] { shown = true; }, {});
    EXPECT_TRUE(shown);
}

// Two cameras with different clear flags are frozen, and one is destroyed before Hide, so
// restoring has to cope with a remembered camera that no longer exists.
TEST_F(LoadingScreenTest, TheFrozenFrameScreenStopsTheCamerasAndRestoresThem) {
    auto* first = Engine::GameObject::Create("First")->AddComponent<Engine::Camera>();
    first->clearFlags = Engine::CameraClearFlags::SolidColor;
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Engine::Camera>();
    second->clearFlags = Engine::CameraClearFlags::Depth;
    Engine::Screen::SetResolution(64, 36);
    auto* screen = Engine::GameObject::Create("Freeze")->AddComponent<ScreenBufferLoadingScreen>();
    // With both settings off the object outlives Hide and stays active, which the last check
    // confirms.
    EXPECT_FALSE(screen->DestroyOnHidden());
    EXPECT_FALSE(screen->DeactivateAfterLoading);
    bool shown = false;
    screen->Show([&] { shown = true; }, {});
    EXPECT_TRUE(screen->IsBusy());
    Frames(2);
    ASSERT_TRUE(shown) << "shown on the next frame";
    EXPECT_FALSE(first->enabled());
    EXPECT_EQ(first->clearFlags, Engine::CameraClearFlags::Nothing);
    // Destroyed at once rather than at the end of a frame, so the camera is already gone when Hide
    // runs.
    Engine::Object::DestroyImmediate(second->gameObject());
    bool hidden = false;
    screen->Hide([&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(first->enabled());
    EXPECT_EQ(first->clearFlags, Engine::CameraClearFlags::SolidColor);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
}

TEST_F(LoadingScreenTest, InRenderTextureModeItsOwnCameraCapturesOneFrame) {
    Engine::Screen::SetResolution(32, 32);
    Engine::GameObject* object = Engine::GameObject::Create("Freeze");
    object->SetActive(false);
    auto* screen = object->AddComponent<ScreenBufferLoadingScreen>();
    // The mode is set before the object wakes, because the camera and texture are expected right
    // after activation, before any Show.
    screen->SetMode(LoadingScreenMode::RenderTexture);
    object->SetActive(true);
    Engine::Camera* own = screen->OwnCamera();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(own->depth, 100.0f);
    // A culling mask of 0 draws no layers and the clear flag erases nothing, so this camera adds
    // nothing to the picture itself. Its depth of 100 places it after cameras of lower depth.
    EXPECT_EQ(own->cullingMask, 0);
    EXPECT_EQ(own->clearFlags, Engine::CameraClearFlags::Nothing);
    ASSERT_NE(screen->CapturedTexture(), nullptr);
    // The texture is 1024 wide although the screen is only 32, so its width does not follow the
    // resolution.
    EXPECT_EQ(screen->CapturedTexture()->width(), 1024);
    bool shown = false;
    screen->Show([&] { shown = true; }, {});
    EXPECT_TRUE(own->enabled());
    Frames(2);
    EXPECT_TRUE(shown);
    screen->Hide({});
    EXPECT_FALSE(own->enabled());
}

TEST_F(LoadingScreenTest, TheShippedLoadingScreenPlaysItsClips) {
    Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
    const auto* original = Engine::Content::LoadTemplate<AnimatedLoadingScreen>("Templates/Flow/LoadingScreen");
    ASSERT_NE(original, nullptr);
    AnimatedLoadingScreen* screen = Engine::Instantiate(original);
    ASSERT_NE(screen->Animation(), nullptr) << "the copy found its animation when it woke";
    EXPECT_EQ(screen->Animation()->GetClipCount(), 3);
    bool shown = false, hidden = false;
    screen->Show([&] { shown = true; }, {});
    // 20 frames of 0.05 s give the start clip 1 s, and the 30 after Hide give 1.5 s for the rest
    // of a cycle and the end clip. Longer clips in the template would need more frames here.
    Frames(20, 0.05f);
    EXPECT_TRUE(shown);
    screen->Hide([&] { hidden = true; });
    Frames(30, 0.05f);
    EXPECT_TRUE(hidden);
    // A lower bound, since the cycle may already have turned over before Hide was called.
    EXPECT_GE(screen->NumberOfLoops(), 1);
}

TEST_F(LoadingScreenTest, TheFlowMakesItsScreenFromTheTemplateAndForgetsOneThatGoes) {
    WriteResource("Templates/Loading.json", R"({"name": "Loading", "components": [
        {"type": "Tamsel.Flow.LoadingScreens.LoadingScreen", "fields": {"_destroyOnHidden": true}}]})");
    WriteFlow(R"(<flow><action key="A" view="A" loading="true"/><action key="B" view="B" loading="true"/>
                 <view key="A" name="A"/><view key="B" name="B"/></flow>)");
    AddViewScene("A");
    AddViewScene("B");
    Flow().SetLoadingScreenTemplate(Engine::Content::LoadTemplate<LoadingScreen>("Templates/Loading"));
    StartFlow("A");
    EXPECT_EQ(Flow().LoadingScreen(), nullptr) << "the first view needs none";
    Flow().TriggerAction("B");
    ASSERT_NE(Flow().LoadingScreen(), nullptr);
    Engine::Ref<LoadingScreen> first(Flow().LoadingScreen());
    // The name shows that the flow holds an instance and not the template itself, which has to
    // survive for the second screen.
    EXPECT_EQ(first->gameObject()->name(), "Loading (Clone)");
    RunUntilIdle();
    EXPECT_EQ(Top()->Key(), "B");
    EXPECT_EQ(Flow().LoadingScreen(), nullptr) << "destroyed on hiding, then forgotten";
    // The flow already returns null before this frame; the object itself is checked only after it.
    Frame();
    EXPECT_FALSE(first);
    Flow().TriggerAction("A");
    EXPECT_NE(Flow().LoadingScreen(), nullptr) << "a new one from the template";
    RunUntilIdle();
    EXPECT_EQ(Top()->Key(), "A");
}

TEST_F(LoadingScreenTest, SettingAnotherLiveScreenDestroysThePreviousOne) {
    auto* first = Engine::GameObject::Create("One")->AddComponent<LoadingScreen>();
    auto* second = Engine::GameObject::Create("Two")->AddComponent<LoadingScreen>();
    Flow().SetLoadingScreen(first);
    // Capturing starts after the first screen is set, so the warning can only come from replacing
    // it.
    Engine::ScopedLogCapture log;
    Engine::Ref<LoadingScreen> handle(first);
    Flow().SetLoadingScreen(second);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "Tried to set a new loading screen while the previous was not destroyed"));
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Flow().LoadingScreen(), second);
}

// The default screen steps aside (deactivates itself) when a change brings a
// screen of its own, which then sets itself: the hand-over is no leftover.
TEST_F(LoadingScreenTest, AScreenThatSteppedAsideIsReplacedWithoutAWarning) {
    auto* first = Engine::GameObject::Create("Default")->AddComponent<LoadingScreen>();
    auto* second = Engine::GameObject::Create("Custom")->AddComponent<LoadingScreen>();
    Flow().SetLoadingScreen(first);
    // This is what differs from the test before: the old screen is inactive when it is replaced,
    // and that alone silences the warning.
    first->gameObject()->SetActive(false);
    Engine::ScopedLogCapture log;
    Engine::Ref<LoadingScreen> handle(first);
    Flow().SetLoadingScreen(second);
    EXPECT_FALSE(log->Contains(Engine::LogType::Warning, "Tried to set a new loading screen"));
    Frame();
    EXPECT_FALSE(handle) << "still destroyed";
    EXPECT_EQ(Flow().LoadingScreen(), second);
}

}  // namespace
