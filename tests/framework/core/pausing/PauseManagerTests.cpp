#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Tweens.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/states/Context.h"
#include "framework/core/pausing/AnimationPauseHandler.h"
#include "framework/core/pausing/PausableBehaviour.h"
#include "framework/core/pausing/PausableComponent.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/pausing/TweenPauseHandler.h"
#include "framework/core/pausing/WaitIfPaused.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Pausing;

class RecordingOwner : public IPausable {
public:
    RecordingOwner(std::vector<std::string>& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    bool throwOnPause = false;
    void OnPause() override {
        m_Log.push_back(m_Name + ".pause");
        if (throwOnPause) throw std::runtime_error(m_Name + " failed to pause");
    }
    void OnResume() override { m_Log.push_back(m_Name + ".resume"); }

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
};

class PauseManagerTest : public EngineTesting::EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(PauseManagerTest, PauseAndResumeRunTheirStepsInOrderOnce) {
    RecordingOwner a(log, "a"), b(log, "b");
    PausableComponent first(&a), second(&b);
    PausableComponent again(&a);  // a listener of the same owner is told twice
    PauseManager::Paused().Add(Tamsel::Delegate<void()>(&log, [&] {
        log.push_back(PauseManager::Instance().IsPaused() ? "paused-event(flag on)" : "paused-event(flag off)");
    }));
    PauseManager::Resumed().Add(Tamsel::Delegate<void()>(&log, [&] {
        log.push_back(PauseManager::Instance().IsPaused() ? "resumed-event(flag on)" : "resumed-event(flag off)");
    }));
    auto& manager = PauseManager::Instance();
    manager.Resume();  // not paused: nothing
    manager.Pause();
    EXPECT_TRUE(Tamsel::Patterns::States::Context::IsPaused());
    manager.Pause();  // already paused: nothing
    manager.Resume();
    EXPECT_FALSE(Tamsel::Patterns::States::Context::IsPaused());
    EXPECT_EQ(log, (std::vector<std::string>{"paused-event(flag off)", "a.pause", "b.pause", "a.pause", "a.resume",
                                             "b.resume", "a.resume", "resumed-event(flag off)"}));
    EXPECT_TRUE(first.IsPaused() == false && second.IsPaused() == false);
}

TEST_F(PauseManagerTest, ThrowingHandlerOrListenerDoesNotStopTheOthers) {
    RecordingOwner a(log, "a"), b(log, "b");
    a.throwOnPause = true;
    PausableComponent first(&a), second(&b);
    int laterHandler = 0;
    PauseManager::Paused().Add(Tamsel::Delegate<void()>(&log, [] { throw std::runtime_error("handler failed"); }));
    PauseManager::Paused().Add(Tamsel::Delegate<void()>(&laterHandler, [&] { ++laterHandler; }));
    Engine::ScopedLogCapture capture;
    PauseManager::Instance().Pause();
    EXPECT_EQ(laterHandler, 1);
    EXPECT_TRUE(PauseManager::Instance().IsPaused());
    EXPECT_TRUE(second.IsPaused());
    EXPECT_TRUE(capture->Contains(Engine::LogType::Exception, "handler failed"));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Exception, "a failed to pause"));
}

TEST_F(PauseManagerTest, ListenersLeaveWhenUnregisteredOrDestroyed) {
    RecordingOwner a(log, "a");
    auto listener = std::make_unique<PausableComponent>(&a, "first");
    EXPECT_EQ(listener->GetIdentifier(), "first");
    EXPECT_EQ(PauseManager::Instance().ListenerCount(), 1u);
    listener.reset();
    EXPECT_EQ(PauseManager::Instance().ListenerCount(), 0u);
    PauseManager::Instance().Pause();
    EXPECT_TRUE(log.empty());
}

TEST_F(PauseManagerTest, UnregisterWithoutAManagerCreatesNone) {
    RecordingOwner a(log, "a");
    PausableComponent listener(&a);
    PauseManager::Instance().Clear();
    EXPECT_TRUE(PauseManager::IsInstanceNull());
    listener.Unregister();
    EXPECT_TRUE(PauseManager::IsInstanceNull());
    EXPECT_EQ(listener.PausableObj(), nullptr);
}

TEST_F(PauseManagerTest, OwnerThatIsNotPausableIsRefused) {
    Engine::GameObject* object = Engine::GameObject::Create("Plain");
    try {
        PausableComponent listener(object);
        FAIL();
    } catch (const Tamsel::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "SceneNode must implement a PausableInterface to use a PausableComponent.");
    }
    EXPECT_EQ(PauseManager::Instance().ListenerCount(), 0u);
}

// A pausable scene object: the listener must not call it once it is destroyed.
class PausableObject : public Engine::Behaviour, public IPausable {
public:
    int pauses = 0;
    void OnPause() override { ++pauses; }
    void OnResume() override {}
};

TEST_F(PauseManagerTest, DestroyedOwnerIsNotCalled) {
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<PausableObject>();
    PausableComponent listener(owner);
    Engine::Object::DestroyImmediate(owner->gameObject());
    PauseManager::Instance().Pause();
    EXPECT_TRUE(listener.IsPaused());
    EXPECT_EQ(listener.PausableObj(), nullptr);
}

class CountingPausable : public PausableBehaviour {
public:
    int paused = 0;
    int resumed = 0;

protected:
    void OnPaused() override { ++paused; }
    void OnResumed() override { ++resumed; }
};

TEST_F(PauseManagerTest, PausableBehaviourFollowsThePauseWhileEnabled) {
    auto* component = Engine::GameObject::Create("Pausable")->AddComponent<CountingPausable>();
    auto& manager = PauseManager::Instance();
    manager.Pause();
    component->setEnabled(false);
    manager.Resume();
    EXPECT_EQ(component->paused, 1);
    EXPECT_EQ(component->resumed, 0);
    component->setEnabled(true);
    component->setEnabled(false);
    component->setEnabled(true);
    manager.Pause();
    EXPECT_EQ(component->paused, 2);
}

TEST_F(PauseManagerTest, ResumeReplaysOnlyTheTweensThePauseStopped) {
    using Engine::Tweening::Tweens;
    float a = 0.0f, b = 0.0f;
    auto running = Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 10.0f);
    auto ownerPaused = Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 10.0f);
    ownerPaused.Pause();
    TweenPauseHandler::Install();
    PauseManager::Instance().Pause();
    EXPECT_FALSE(running.IsPlaying());
    PauseManager::Instance().Resume();
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_FALSE(ownerPaused.IsPlaying());
}

TEST_F(PauseManagerTest, PlayingClipAnimationsStopAndComeBackButDestroyedOnesAreSkipped) {
    auto make = [](const char* name) {
        auto* animation = Engine::GameObject::Create(name)->AddComponent<Engine::Animation>();
        animation->setPlayAutomatically(false);
        animation->AddClip(std::make_shared<Engine::AnimationClip>("Spin", 2.0f, true));
        return animation;
    };
    auto* playing = make("Playing");
    auto* idle = make("Idle");
    auto* doomed = make("Doomed");
    playing->Play("Spin");
    doomed->Play("Spin");
    AnimationPauseHandler::Install();
    PauseManager::Instance().Pause();
    EXPECT_FALSE(playing->enabled());
    EXPECT_TRUE(idle->enabled());
    Engine::Object::DestroyImmediate(doomed->gameObject());
    PauseManager::Instance().Resume();
    EXPECT_TRUE(playing->enabled());
    EXPECT_TRUE(playing->IsPlaying("Spin"));
}

class Waiter : public Engine::Behaviour {
public:
    int steps = 0;
    Engine::Routine Run() {
        ++steps;
        WaitIfPaused wait;
        co_await wait;
        ++steps;
    }
};

TEST_F(PauseManagerTest, WaitIfPausedHoldsOnlyDuringThePause) {
    auto* waiter = Engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Run());
    Frame();
    EXPECT_EQ(waiter->steps, 2);  // no pause manager: goes on at once
    EXPECT_TRUE(PauseManager::IsInstanceNull());

    PauseManager::Instance().Pause();
    waiter->steps = 0;
    waiter->StartCoroutine(waiter->Run());
    Frames(3);
    EXPECT_EQ(waiter->steps, 1);
    PauseManager::Instance().Resume();
    Frame();
    EXPECT_EQ(waiter->steps, 2);
}

}  // namespace
