/*
 * Runs start-up as a small state machine advanced by Update. Awake fills the queue, Step moves its
 * front entry into the running slot, and the success and failure handlers free that slot so a
 * later frame can start the next module. Once the queue is empty Step discards it and runs the
 * game step, whose success handler finishes start-up. The static event and the live screen sit in
 * one shared state object, through which Show and the finishing handler meet.
 */
#include "framework/core/initialization/AppInitializer.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/core/initialization/GameInitializer.h"
#include "framework/core/initialization/InitializationScreen.h"

namespace Tamsel::Initialization {

namespace {
// Held outside the component because the static members reach it without an AppInitializer
// instance.
struct AppInitializerState {
    Tamsel::Event<> initialized;
    Engine::Ref<InitializationScreen> screen;
};
AppInitializerState& AppInitializerStatics() {
    static AppInitializerState s_Statics;
    // Initialized on the first call only, so the reset hook is added once however often the
    // accessor runs. The hook drops the event's handlers and the screen reference, so neither
    // carries over a reset.
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.AppInitializer", [] {
            s_Statics.initialized.Clear();
            s_Statics.screen.reset();
        });
        return true;
    }();
    (void)s_Hook;
    return s_Statics;
}

using Handler = ScriptableInitializer::InitializerEvent::Handler;
}  // namespace

Tamsel::Event<>& AppInitializer::Initialized() { return AppInitializerStatics().initialized; }

InitializationScreen* AppInitializer::CurrentInitializationScreen() { return AppInitializerStatics().screen.get(); }

void AppInitializer::Show(const InitializationScreen* screenTemplate) {
    if (screenTemplate == nullptr) throw ArgumentNullException("template");
    InitializationScreen* screen = Engine::Instantiate(screenTemplate);
    if (screen == nullptr) return;  // the copy failed (logged)
    // Stored before the screen shows itself, so a handler of Shown already finds it through
    // CurrentInitializationScreen. Hidden is subscribed first for the same reason: a hide during
    // Show still destroys the copy.
    AppInitializerStatics().screen = screen;
    screen->Hidden.Add(&AppInitializer::OnInitializationScreenHidden);
    screen->Show();
}

void AppInitializer::OnInitializationScreenHidden(InitializationScreen* screen) {
    if (screen == nullptr) throw ArgumentNullException("screen");
    screen->Hidden.Remove(&AppInitializer::OnInitializationScreenHidden);
    screen->Destroy();
}

void AppInitializer::Awake() {
    // On Android the download cache's compression is turned off and multi-touch
    // on here; this platform has neither.
    _queuedInitializers.emplace(_moduleInitializers.begin(), _moduleInitializers.end());
}

void AppInitializer::Update() { Step(); }

// With two modules that report during their own Initialize call, frame 1 starts the first, frame 2
// the second and frame 3 runs the game step. A module that reports later holds the queue until it
// does.
void AppInitializer::Step() {
    if (!_queuedInitializers) return;
    // A destroyed module no longer blocks the queue, even if it has not reported.
    if (_currentInitializer && !_currentInitializer->IsDestroyed()) return;
    _currentInitializer.reset();
    if (!_queuedInitializers->empty()) {
        _currentInitializer = std::move(_queuedInitializers->front());
        _queuedInitializers->pop_front();
        if (!_currentInitializer) return;  // a missing entry costs one frame
        ModuleInitializer& initializer = *_currentInitializer;
        // Subscribed before Initialize, since a module may report from inside that call.
        initializer.Failed.Add(Handler(this, &AppInitializer::OnInitializerFailed));
        initializer.Succeeded.Add(Handler(this, &AppInitializer::OnInitializerSucceeded));
        // Kept alive for the call: a report may clear the slot.
        auto keep = _currentInitializer;
        keep->Initialize();
        return;
    }
    // Dropping the queue, not just leaving it empty, makes later frames return at the first check,
    // so the game step runs once even when it throws.
    _queuedInitializers.reset();
    RunGameStep();
}

void AppInitializer::RunGameStep() {
    try {
        // A missing asset is the warning below, not a loading error.
        m_GameInitializer = Engine::Resources::Exists(GameInitializer::ResourcePath)
                                ? Engine::Content::LoadAsset<GameInitializer>(GameInitializer::ResourcePath)
                                : nullptr;
        if (m_GameInitializer) {
            m_GameInitializer->Succeeded.Add(Handler(this, &AppInitializer::OnGameInitializerSucceeded));
            auto keep = m_GameInitializer;
            keep->Initialize();
        } else {
            Engine::Debug::LogWarning(
                Tamsel::Format("Missing GameInitializer (\"Resources/{0}\").", GameInitializer::ResourcePath));
            // A missing asset still completes start-up; null tells the handler that there is no
            // subscription to remove.
            OnGameInitializerSucceeded(nullptr);
        }
    } catch (const std::exception& e) {
        // An exception from InitializeGame ends here after the failure report; the screen then
        // stays up and Initialized is not raised.
        Engine::Debug::LogException(e);
    }
}

void AppInitializer::OnInitializerSucceeded(ScriptableInitializer* initializer) {
    if (initializer == nullptr) throw ArgumentNullException("initializer");
    Unsubscribe(initializer);
    _currentInitializer.reset();
}

void AppInitializer::OnInitializerFailed(ScriptableInitializer* initializer) {
    if (initializer == nullptr) throw ArgumentNullException("initializer");
    Unsubscribe(initializer);
    // Both handlers are already removed here, so a halting module keeps the slot and Step would
    // return early even if the component were enabled again, unless that module is destroyed.
    if (initializer->HaltOnFailure()) {
        setEnabled(false);  // start-up stops here; the running slot stays taken
        return;
    }
    _currentInitializer.reset();
}

void AppInitializer::OnGameInitializerSucceeded(ScriptableInitializer* initializer) {
    if (initializer != nullptr)
        initializer->Succeeded.Remove(Handler(this, &AppInitializer::OnGameInitializerSucceeded));
    // Hide raises Hidden, which leads to OnInitializationScreenHidden and destroys the screen.
    // This comes before the actions, and Initialized comes last, so its listeners see the actions
    // already run.
    if (InitializationScreen* screen = AppInitializerStatics().screen.get()) screen->Hide();
    Invoke(&_postInitializationActions);
    auto& initialized = AppInitializerStatics().initialized;
    if (!initialized.Empty()) initialized.Invoke();
}

// The handlers are rebuilt from the same object and method pairs that Step added; keep the two
// places in step.
void AppInitializer::Unsubscribe(ScriptableInitializer* initializer) {
    initializer->Failed.Remove(Handler(this, &AppInitializer::OnInitializerFailed));
    initializer->Succeeded.Remove(Handler(this, &AppInitializer::OnInitializerSucceeded));
}

void AppInitializer::OnDestroy() {
    // The assets outlive this component: leave their events.
    if (_currentInitializer) Unsubscribe(_currentInitializer.get());
    // When InitializeGame threw, the success handler did not run and this subscription is still in
    // place.
    if (m_GameInitializer)
        m_GameInitializer->Succeeded.Remove(Handler(this, &AppInitializer::OnGameInitializerSucceeded));
}

void AppInitializer::DescribeFields(Engine::FieldTable<AppInitializer>& f) {
    f.Field("_moduleInitializers", &AppInitializer::_moduleInitializers);
    f.Field("_postInitializationActions", &AppInitializer::_postInitializationActions);
}

}  // namespace Tamsel::Initialization
