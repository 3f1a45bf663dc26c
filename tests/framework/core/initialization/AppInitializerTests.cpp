/*
 * Tests the start-up sequence: the app initializer works through its module list over successive
 * frames, then runs the game step, then the post-initialization actions, and raises Initialized
 * last. The modules are scripted, record the frames they start in and report success or failure
 * when told to. The tests step the engine frame by frame and compare order, timing and log. Run
 * counters of the game step are static and outlive a single engine, so SetUp clears them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/initialization/AppInitializer.h"
#include "framework/core/initialization/GameInitializer.h"
#include "framework/core/initialization/InitializationScreen.h"
#include "framework/core/initialization/ModuleInitializer.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"

namespace {

using namespace Tamsel::Initialization;

// A module whose start is scripted by the test.
class ScriptedModule : public ModuleInitializer {
public:
    // Later leaves the start open until a test calls Report. Throw leaves InitializeModule with an
    // exception, which has to end up as a logged failure instead of escaping into the frame loop.
    enum class Outcome { Succeed, Fail, Later, Throw };
    Outcome outcome = Outcome::Succeed;
    bool serviceExists = true;  // what IsModuleInitialized answers
    // One entry per start: the size tells how often the module was started, the values in which
    // frames.
    std::vector<int> startFrames;

    // Plays the part of a service that answers some frames after its start, and lets a test send
    // the same report twice.
    void Report(bool success) { success ? OnSuccess() : OnFailure(); }

protected:
    void InitializeModule() override {
        // Recorded before the outcome is played, so a start that throws is counted as well.
        startFrames.push_back(Engine::Time::frameCount());
        switch (outcome) {
            case Outcome::Succeed:
                OnSuccess();
                break;
            case Outcome::Fail:
                OnFailure();
                break;
            case Outcome::Later:
                break;
            case Outcome::Throw:
                throw std::runtime_error("the service could not be built");
        }
    }
    bool IsModuleInitialized() const override { return serviceExists; }
};

// Separate types are needed because log messages name a module by its type, as in "FlowModule:
// Uninitialized dependencies (AudioModule)."
class AudioModule : public ScriptedModule {};
class FlowModule : public ScriptedModule {};
class SavingModule : public ScriptedModule {};

template <typename T>
std::shared_ptr<T> Make(ScriptedModule::Outcome outcome = ScriptedModule::Outcome::Succeed, bool halt = false) {
    auto module = Engine::DataAsset::CreateInstance<T>();
    module->outcome = outcome;
    module->SetHaltOnFailure(halt);
    return module;
}

// The game's step, recording that it ran.
class RecordingGameInitializer : public GameInitializer {
public:
    // Static because the instance is created from a resource document and the tests hold no
    // pointer to it.
    static inline int s_Runs = 0;
    static inline bool s_Throw = false;

protected:
    void InitializeGame() override {
        ++s_Runs;
        if (s_Throw) throw std::runtime_error("game start-up failed");
    }
};

class CountingAction : public ScriptableAction {
public:
    int runs = 0;
    bool throws = false;
    void Invoke() override {
        // Counted before the throw, so a failing action still shows one run.
        ++runs;
        if (throws) throw std::runtime_error("action failed");
    }
};

class AppInitializerTest : public CoreSpineTesting::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        RecordingGameInitializer::s_Runs = 0;
        RecordingGameInitializer::s_Throw = false;
        // SetUp leaves initializedCount alone. Tests that call SetUp again between their cases
        // therefore reset the count themselves.
        AppInitializer::Initialized().Add(Tamsel::Delegate<void()>(this, [this] { ++initializedCount; }));
    }

    // Registers the type and writes the document that names it; both are needed to find the game
    // step. Tests that skip this call take the path that warns about a missing GameInitializer.
    void UseGameInitializer() {
        Engine::TypeRegistry::Register<RecordingGameInitializer, GameInitializer>("RecordingGameInitializer");
        WriteResource("Initialization/GameInitializer.json", R"({"type": "RecordingGameInitializer"})");
    }

    AppInitializer* StartUp(std::vector<std::shared_ptr<ModuleInitializer>> modules,
                            std::vector<std::shared_ptr<ScriptableAction>> actions = {}) {
        auto* object = Engine::GameObject::Create("AppInitializer");
        // The object stays inactive while the lists are filled, so the component cannot wake with
        // an empty queue. SetActive(true) comes last and starts it with both lists in place.
        object->SetActive(false);
        auto* app = object->AddComponent<AppInitializer>();
        app->SetModuleInitializers(std::move(modules));
        app->SetPostInitializationActions(std::move(actions));
        object->SetActive(true);
        return app;
    }

    int initializedCount = 0;
};

TEST_F(AppInitializerTest, EmptyListRunsTheGameStepInTheFirstFrameAndRaisesInitializedOnce) {
    UseGameInitializer();
    StartUp({});
    Frame();
    EXPECT_EQ(RecordingGameInitializer::s_Runs, 1);
    EXPECT_EQ(initializedCount, 1);
    // Further frames pass to show that the event is not raised again.
    Frames(3);
    EXPECT_EQ(initializedCount, 1);
}

TEST_F(AppInitializerTest, SynchronousModulesStartInConsecutiveFrames) {
    UseGameInitializer();
    auto audio = Make<AudioModule>();
    auto flow = Make<FlowModule>();
    StartUp({audio, flow});
    // The first frame starts audio and the second starts flow, although each reports success at
    // once: one list entry is handled per frame.
    Frames(2);
    ASSERT_EQ(audio->startFrames.size(), 1u);
    ASSERT_EQ(flow->startFrames.size(), 1u);
    EXPECT_EQ(flow->startFrames[0], audio->startFrames[0] + 1);
    EXPECT_TRUE(audio->IsInitialized());
    EXPECT_EQ(initializedCount, 0);  // the game step comes in the frame after the last module
    Frame();
    EXPECT_EQ(initializedCount, 1);
}

TEST_F(AppInitializerTest, DependencyListedLaterFailsNamingItAndStillRunsLater) {
    UseGameInitializer();
    Engine::ScopedLogCapture log;
    auto audio = Make<AudioModule>();
    auto flow = Make<FlowModule>();
    flow->Dependencies = {nullptr, audio};  // a null dependency is ignored and not named
    StartUp({flow, audio});
    // Frame one refuses flow because audio has not run yet, frame two starts audio, frame three
    // runs the game step. Flow is not tried again once audio is up.
    Frames(3);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "FlowModule: Uninitialized dependencies (AudioModule)."));
    EXPECT_TRUE(flow->startFrames.empty());
    EXPECT_FALSE(flow->IsInitialized());
    EXPECT_EQ(audio->startFrames.size(), 1u);
    EXPECT_EQ(initializedCount, 1);  // not halting: start-up goes on
}

TEST_F(AppInitializerTest, HaltingFailureStopsStartUp) {
    UseGameInitializer();
    Engine::ScopedLogCapture log;
    auto audio = Make<AudioModule>(ScriptedModule::Outcome::Throw, /*halt=*/true);
    auto flow = Make<FlowModule>();
    auto* app = StartUp({audio, flow});
    // Two modules and the game step would need three frames, so after five the zero counts below
    // mean that start-up stopped and is not merely late.
    Frames(5);
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "the service could not be built"));
    EXPECT_FALSE(app->enabled());
    // The failed module stays the current one, so it can still be seen where start-up stopped.
    EXPECT_EQ(app->CurrentInitializer(), audio.get());
    EXPECT_TRUE(flow->startFrames.empty());
    EXPECT_EQ(RecordingGameInitializer::s_Runs, 0);
    EXPECT_EQ(initializedCount, 0);
}

TEST_F(AppInitializerTest, DisabledModuleFailsAsWarningOrHaltsByItsFlag) {
    struct Case {
        bool halt;
        bool completes;
    };
    // The flag decides both results: without it the module logs a warning and start-up completes,
    // with it the module logs an exception and start-up ends.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.halt);
        class DisabledModule : public ScriptedModule {
            bool IsEnabled() const override { return false; }
        };
        UseGameInitializer();
        initializedCount = 0;
        Engine::ScopedLogCapture log;
        auto module = Engine::DataAsset::CreateInstance<DisabledModule>();
        module->SetHaltOnFailure(c.halt);
        module->serviceExists = false;
        StartUp({module});
        Frames(3);
        const auto type = c.halt ? Engine::LogType::Exception : Engine::LogType::Warning;
        EXPECT_TRUE(log->Contains(type, "DisabledModule: Module is disabled."));
        EXPECT_TRUE(module->startFrames.empty());
        EXPECT_EQ(initializedCount, c.completes ? 1 : 0);
        SetUp();  // a fresh engine for the next case
    }
}

TEST_F(AppInitializerTest, NullEntryCostsOneFrame) {
    UseGameInitializer();
    auto audio = Make<AudioModule>();
    auto flow = Make<FlowModule>();
    StartUp({audio, nullptr, flow});
    // If audio starts in frame 1, the null entry uses up frame 2 and flow starts in frame 3.
    Frames(3);
    ASSERT_EQ(flow->startFrames.size(), 1u);
    EXPECT_EQ(flow->startFrames[0], audio->startFrames[0] + 2);
}

TEST_F(AppInitializerTest, ModuleThatReportsLaterHoldsTheQueue) {
    UseGameInitializer();
    auto audio = Make<AudioModule>(ScriptedModule::Outcome::Later);
    auto flow = Make<FlowModule>(ScriptedModule::Outcome::Later);
    auto* app = StartUp({audio, flow});
    Frames(10);
    EXPECT_TRUE(flow->startFrames.empty());
    EXPECT_EQ(app->CurrentInitializer(), audio.get());
    audio->Report(true);
    // The report only frees the slot; the next module starts in the following frame.
    Frame();
    ASSERT_EQ(flow->startFrames.size(), 1u);
    EXPECT_EQ(app->CurrentInitializer(), flow.get());
    // A stray second report of the first module does not free the running module's slot.
    audio->Report(true);
    EXPECT_EQ(app->CurrentInitializer(), flow.get());
    flow->Report(true);
    Frame();
    EXPECT_EQ(initializedCount, 1);
}

TEST_F(AppInitializerTest, ModuleListedTwiceSucceedsAtOnceTheSecondTime) {
    UseGameInitializer();
    auto audio = Make<AudioModule>();
    StartUp({audio, audio});
    // Frame one starts audio, frame two finds the second entry already initialized, and frame
    // three runs the game step. InitializeModule must not run twice.
    Frames(3);
    EXPECT_EQ(audio->startFrames.size(), 1u);
    EXPECT_EQ(initializedCount, 1);
}

TEST_F(AppInitializerTest, MissingGameInitializerWarnsAndStartUpStillCompletes) {
    Engine::ScopedLogCapture log;
    auto action = std::make_shared<CountingAction>();
    StartUp({}, {action});
    // One frame is enough for the warning, the action and the event: a missing game step does not
    // hold up what comes after it.
    Frame();
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "Missing GameInitializer (\"Resources/Initialization/GameInitializer\")."));
    EXPECT_EQ(action->runs, 1);
    EXPECT_EQ(initializedCount, 1);
}

TEST_F(AppInitializerTest, FailingGameInitializerOrActionEndsStartUpWithoutInitialized) {
    // When the game step throws, no action runs at all. When the first action throws, it shows one
    // run and the second shows none. Either way exactly one exception is logged and Initialized is
    // not raised.
    for (bool gameThrows : {true, false}) {
        SCOPED_TRACE(gameThrows);
        UseGameInitializer();
        initializedCount = 0;
        RecordingGameInitializer::s_Throw = gameThrows;
        Engine::ScopedLogCapture log;
        auto first = std::make_shared<CountingAction>();
        first->throws = !gameThrows;
        auto second = std::make_shared<CountingAction>();
        StartUp({}, {first, nullptr, second});
        Frames(2);
        EXPECT_EQ(log->Count(Engine::LogType::Exception), 1u);
        EXPECT_EQ(first->runs, gameThrows ? 0 : 1);
        EXPECT_EQ(second->runs, 0);
        EXPECT_EQ(initializedCount, 0);
        SetUp();  // a fresh engine for the next case
    }
}

TEST_F(AppInitializerTest, InitializationScreenIsShownThenHiddenAndDestroyedOnSuccess) {
    UseGameInitializer();
    // A template outside every scene: the screen shown is a copy of it.
    auto screenTemplate = Engine::Content::BuildTemplate(
        nlohmann::json::parse(R"({"name": "InitializationScreen", "active": false, "components": [
            {"type": "Tamsel.Initialization.InitializationScreen", "fields": {"_root": {"ref": ""}}}]})"),
        "InitializationScreen");
    ASSERT_NE(screenTemplate, nullptr);
    AppInitializer::Show(screenTemplate->GetComponent<InitializationScreen>());
    // The Ref turns false once its object is destroyed, which the check after the frame relies on;
    // a raw pointer would dangle there.
    Engine::Ref<InitializationScreen> screen = AppInitializer::CurrentInitializationScreen();
    ASSERT_TRUE(screen);
    EXPECT_NE(screen->gameObject(), screenTemplate.get());
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "shown: its root switched on";
    EXPECT_FALSE(screenTemplate->activeSelf()) << "the template is left as it was";
    StartUp({});
    Frame();
    EXPECT_EQ(initializedCount, 1);
    EXPECT_FALSE(screen);  // destroyed at the end of that frame
    EXPECT_EQ(AppInitializer::CurrentInitializationScreen(), nullptr);
    EXPECT_THROW(AppInitializer::Show(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(AppInitializerTest, HandlersAndInvokeRefuseNull) {
    auto* app = StartUp({});
    EXPECT_THROW(app->OnInitializerSucceeded(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(app->OnInitializerFailed(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(AppInitializer::OnInitializationScreenHidden(nullptr), Tamsel::ArgumentNullException);
    try {
        // The type argument is spelled out because it cannot be deduced from nullptr.
        AppInitializer::Invoke<ScriptableAction>(nullptr);
        FAIL();
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "actions");
    }
}

TEST_F(AppInitializerTest, DestroyedAppInitializerLeavesTheModuleEvents) {
    UseGameInitializer();
    auto audio = Make<AudioModule>(ScriptedModule::Outcome::Later);
    auto* app = StartUp({audio});
    // Lets the module start, so the component is destroyed while it waits for the report.
    Frame();
    Engine::Object::DestroyImmediate(app->gameObject());
    audio->Report(true);  // must not reach the destroyed component
    // A count of zero shows that the handler was removed from the event, not merely that the late
    // report did no harm.
    EXPECT_EQ(audio->Succeeded.Count(), 0u);
}

}  // namespace
