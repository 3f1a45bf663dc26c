// The sandbox's utilities: the manual timer, the material duplicator and the
// sequence stepping and binding.
#include <memory>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ShotClip.h"
#include "framework/core/Exceptions.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"
#include "game/stadium/sandbox/utilities/MaterialDuplicator.h"
#include "game/stadium/sandbox/utilities/TimelineUtility.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using KOVA::Utilities::ManualUpdateTimer;
using KOVA::Utilities::MaterialDuplicator;
using KOVA::Utilities::TimelineUtility;

class SandboxUtilitiesTest : public EngineTesting::EngineTest {
protected:
    // The null check keeps the teardown from creating a pause manager just to clear it. Clearing
    // stops a pause left by one test from holding up the next.
    void TearDown() override {
        if (!Tamsel::Pausing::PauseManager::IsInstanceNull()) Tamsel::Pausing::PauseManager::Instance().Clear();
        EngineTest::TearDown();
    }

    // The material is built on a null shader, since these tests compare names and identity and
    // render nothing.
    static std::shared_ptr<Engine::Material> NewMaterial(const char* name) {
        auto material = std::make_shared<Engine::Material>(std::shared_ptr<Engine::Shader>());
        material->setName(name);
        return material;
    }
    static Engine::MeshRenderer* RendererWith(const std::shared_ptr<Engine::Material>& material) {
        auto* renderer = GameObject::Create("Renderer")->AddComponent<Engine::MeshRenderer>();
        renderer->setSharedMaterial(material);
        return renderer;
    }

    /// A playing, manually stepped director over a sequence of one second.
    static Engine::Director* PlayingDirector() {
        auto asset = std::make_shared<Engine::SequenceAsset>("Step");
        asset->setFixedDuration(1.0);
        auto* director = GameObject::Create("Director")->AddComponent<Engine::Director>();
        // In manual mode engine frames do not move the director, so its time changes just by the
        // steps a test makes.
        director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        director->Play(asset);
        return director;
    }
};

TEST_F(SandboxUtilitiesTest, AManualTimerCountsDownByItsOwnersStepsAndReportsTheOvershoot) {
    ManualUpdateTimer timer(1.0f);
    int updates = 0, done = 0, timerDone = 0;
    timer.OnUpdate = [&] { ++updates; };
    timer.OnDone = [&] { ++done; };
    timer.OnTimerDone = [&](Tamsel::Utilities::Timer& which) {
        ++timerDone;
        EXPECT_EQ(&which, &timer);
    };
    timer.UpdateTimer(0.4f);  // not started: nothing
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 1.0f);

    timer.Start();
    // The time left goes 1.0, 0.6, 0.2 and then below zero. The first two steps call OnUpdate and
    // the third calls the done callbacks instead, which gives two updates and one done.
    for (int i = 0; i < 3; ++i) timer.UpdateTimer(0.4f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(timerDone, 1);
    float left = 1.0f;
    // The expected overshoot is worked out by the same three float subtractions as in the timer,
    // because the check is for exact equality and a literal 0.2 could differ in the last bits.
    for (int i = 0; i < 3; ++i) left -= 0.4f;
    EXPECT_EQ(timer.DoneTimeOver(), -left);
    // The time left is held at zero, and the overshoot is kept apart in DoneTimeOver, so an owner
    // can carry the remainder over.
    EXPECT_EQ(timer.TimeLeft(), 0.0f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.CurrentDeltaTime(), 0.4f);

    timer.UpdateTimer(0.4f);
    // A step after the end calls nothing: the total stays at two updates plus one done.
    EXPECT_EQ(updates + done, 3);
    // Starting again restores the full second, so 0.5 is left after a step of 0.5.
    timer.Start();
    timer.UpdateTimer(0.5f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.5f);
}

TEST_F(SandboxUtilitiesTest, AManualTimerThatHandlesThePauseStandsStillInIt) {
    ManualUpdateTimer timer(1.0f);
    // Standing still during a pause is switched on per timer. With it on, the step made while
    // paused is dropped and not caught up: 0.75 before and after it, then 0.5.
    timer.SetIsHandlingPauseManager(true);
    timer.Start();
    timer.UpdateTimer(0.25f);
    Tamsel::Pausing::PauseManager::Instance().Pause();
    timer.UpdateTimer(0.25f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.75f);
    Tamsel::Pausing::PauseManager::Instance().Resume();
    timer.UpdateTimer(0.25f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.5f);
}

TEST_F(SandboxUtilitiesTest, AManualTimersSelfTimedUpdateIsRefused) {
    ManualUpdateTimer timer(1.0f);
    timer.Start();
    try {
        timer.Update();
        FAIL() << "no error";
    } catch (const Tamsel::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(),
                     "[ManualUpdateTimer] An Update() has been called on a ManualUpdateTimer, this is not allowed.");
    }
    // The refused call leaves the countdown untouched, so the error costs the owner no time.
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 1.0f);
}

TEST_F(SandboxUtilitiesTest, TwoRenderersShareOneCopyThatGoesWithTheLastRevert) {
    MaterialDuplicator duplicator;
    auto paint = NewMaterial("Paint");
    Engine::MeshRenderer* first = RendererWith(paint);
    Engine::MeshRenderer* second = RendererWith(paint);
    duplicator.DuplicateRendererMaterials(first);
    duplicator.DuplicateRendererMaterials(second);
    const auto copy = first->sharedMaterial();
    ASSERT_NE(copy, paint);
    EXPECT_EQ(second->sharedMaterial(), copy);
    // A plain copy keeps its source's name, while a group copy has the group's key added to it.
    EXPECT_EQ(copy->name(), "Paint");
    EXPECT_EQ(duplicator.GetOriginalMaterial(copy), paint);
    EXPECT_EQ(duplicator.GetDuplicatedMaterial(paint), copy);
    EXPECT_TRUE(duplicator.IsRendererDuplicated(first));

    duplicator.RevertRenderer(first);
    EXPECT_EQ(first->sharedMaterial(), paint);
    EXPECT_FALSE(duplicator.IsRendererDuplicated(first));
    // The copy stays as long as one renderer still uses it. Dropping it at the first revert would
    // pull it from under the second.
    EXPECT_EQ(duplicator.GetDuplicatedMaterials().size(), 1u);

    duplicator.RevertRenderer(second);
    EXPECT_EQ(second->sharedMaterial(), paint);
    EXPECT_TRUE(duplicator.GetDuplicatedMaterials().empty());
    // With no copy to give, the lookup returns the material it was asked about, not null.
    EXPECT_EQ(duplicator.GetDuplicatedMaterial(paint), paint);
    const Engine::Ref<Engine::Material> destroyed(copy.get());
    // The local shared pointer still holds the copy, yet the reference turns empty after a frame.
    // The copy is therefore destroyed through the engine, and not by its last owner letting go.
    Frame();
    EXPECT_FALSE(destroyed);
}

TEST_F(SandboxUtilitiesTest, AGroupCopyIsMadeFromTheFirstSourceAskedFor) {
    MaterialDuplicator duplicator;
    auto red = NewMaterial("Red");
    auto blue = NewMaterial("Blue");
    const auto copy = duplicator.DuplicateMaterial(red, "MaterialBehaviour_7");
    // The group's key decides which copy is returned. Blue is ignored because the group already
    // has one made from red.
    EXPECT_EQ(duplicator.DuplicateMaterial(blue, "MaterialBehaviour_7"), copy);
    EXPECT_EQ(copy->name(), "Red_MaterialBehaviour_7");
    EXPECT_EQ(duplicator.GetOriginalMaterial("MaterialBehaviour_7"), red);
    EXPECT_EQ(duplicator.GetOriginalMaterial("other"), nullptr);

    duplicator.DeleteGroupMaterial("MaterialBehaviour_7");
    EXPECT_EQ(duplicator.GetOriginalMaterial("MaterialBehaviour_7"), nullptr);
    // The old copy is still held by the local, so its address cannot be reused, and a different
    // pointer does mean a new material.
    EXPECT_NE(duplicator.DuplicateMaterial(blue, "MaterialBehaviour_7"), copy);
}

TEST_F(SandboxUtilitiesTest, ACopyIsNotCopiedAgainAndClearingDestroysEveryCopy) {
    Engine::Application::setIsDevelopmentBuild(true);  // the messages read are a development build's
    MaterialDuplicator duplicator;
    auto paint = NewMaterial("Paint");
    const auto copy = duplicator.DuplicateMaterial(paint);
    EXPECT_EQ(duplicator.DuplicateMaterial(paint), copy);
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(duplicator.DuplicateMaterial(copy), copy);
    EXPECT_TRUE(
        capture->Contains(Engine::LogType::Error, "Attempting to duplicate an already duplicated material : Paint."));
    EXPECT_EQ(duplicator.GetDuplicatedMaterials().size(), 1u);

    // The same source gets a separate copy under a group key, so the clean-up has two kinds of
    // copy to destroy.
    const auto group = duplicator.DuplicateMaterial(paint, "g");
    const Engine::Ref<Engine::Material> copyRef(copy.get());
    const Engine::Ref<Engine::Material> groupRef(group.get());
    duplicator.CleanUp();
    EXPECT_TRUE(duplicator.GetDuplicatedMaterials().empty());
    EXPECT_EQ(duplicator.GetOriginalMaterial("g"), nullptr);
    Frame();
    EXPECT_FALSE(copyRef);
    EXPECT_FALSE(groupRef);
}

TEST_F(SandboxUtilitiesTest, AdvancingALoopingSequenceWrapsBothWays) {
    Engine::Director* director = PlayingDirector();
    // Starting at 0, a step of -0.25 would land before the beginning and wraps to 0.75 in the
    // sequence of one second. The next step reaches 1.25 and wraps to 0.25.
    EXPECT_TRUE(TimelineUtility::AdvanceTimeline(director, -0.25f, true, false));
    EXPECT_FLOAT_EQ(static_cast<float>(director->time()), 0.75f);
    EXPECT_TRUE(TimelineUtility::AdvanceTimeline(director, 0.5f, true, false));
    EXPECT_FLOAT_EQ(static_cast<float>(director->time()), 0.25f);
    EXPECT_TRUE(director->isPlaying());
}

TEST_F(SandboxUtilitiesTest, AdvancingToTheEndStopsOrHolds) {
    struct Case {
        bool hold;
        bool playingAtTheEnd;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        // Each case takes a new director, because the one before has already reached its end.
        Engine::Director* director = PlayingDirector();
        EXPECT_TRUE(TimelineUtility::AdvanceTimeline(director, 0.4f, false, c.hold));
        EXPECT_TRUE(TimelineUtility::AdvanceTimeline(director, 0.4f, false, c.hold));
        // The steps add up to 0.4, 0.8 and 1.2. The third passes the end, so the time is held at
        // 1.0 and the result is false, whether the director stops or holds there.
        EXPECT_FALSE(TimelineUtility::AdvanceTimeline(director, 0.4f, false, c.hold));
        EXPECT_FLOAT_EQ(static_cast<float>(director->time()), 1.0f);
        EXPECT_EQ(director->isPlaying(), c.playingAtTheEnd) << "hold " << c.hold;
    }
    EXPECT_FALSE(TimelineUtility::AdvanceTimeline(nullptr, 0.1f, true, false));
    Engine::Director* stopped = PlayingDirector();
    stopped->Stop();
    EXPECT_FALSE(TimelineUtility::AdvanceTimeline(stopped, 0.1f, true, false));
}

TEST_F(SandboxUtilitiesTest, CameraTracksAreBoundToTheSandboxRigBrainAndCleared) {
    auto asset = std::make_shared<Engine::SequenceAsset>("Shots");
    // The tracks are kept by reference because the director's bindings are looked up by the
    // track's address.
    auto& shots = asset->AddTrack<Engine::Rig::ShotTrack>("Shots");
    // A track of another kind, there to show that binding the brain leaves it alone.
    auto& flag = asset->AddTrack<Engine::ActivationTrack>("Flag");
    auto* director = GameObject::Create("Director")->AddComponent<Engine::Director>();
    director->setPlayableAsset(asset);

    TimelineUtility::BindFramerigBrain(director, false);  // no camera service: nothing
    EXPECT_EQ(director->GetGenericBinding(&shots), nullptr);

    GameObject* cameras = GameObject::Create("Cameras");
    auto* brain = cameras->AddComponent<Engine::Rig::CameraBrain>();
    auto* service = cameras->AddComponent<KOVA::SandboxCameraService>();
    service->SetFramerigBrain(brain);
    KOVA::Services::Locator::Set(service);
    TimelineUtility::BindFramerigBrain(director, false);
    EXPECT_EQ(director->GetGenericBinding(&shots), brain);
    EXPECT_EQ(director->GetGenericBinding(&flag), nullptr);
    // With true the same call takes the brain off the camera tracks again.
    TimelineUtility::BindFramerigBrain(director, true);
    EXPECT_EQ(director->GetGenericBinding(&shots), nullptr);

    // Bind finds its track by name, so it can bind a track of any kind, here the one the brain
    // binding passed over.
    TimelineUtility::Bind(director, "Flag", cameras);
    EXPECT_EQ(director->GetGenericBinding(&flag), cameras);
}

}  // namespace
