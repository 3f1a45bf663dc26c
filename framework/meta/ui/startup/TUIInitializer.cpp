/*
 * Keeps the loaded configuration and the public update event in one function-local state that the
 * accessors and the launch hook share. RegisterLoadHook must run before the first scene loads for
 * the launch to happen. Updates travel from the configuration's own event through
 * OnConfigurationUpdated to the public one.
 */
#include "framework/meta/ui/startup/TUIInitializer.h"

#include "engine/Application.h"
#include "engine/RuntimeInitialize.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/ui/services/UIService.h"
#include "framework/meta/ui/startup/TamselUIConfiguration.h"

namespace Tamsel::UI {

RALLUX_CONTENT_NAMES(DataAsset, TUIInitializer::ConfigurationResourcePath);

namespace {

struct InitializerState {
    std::shared_ptr<TamselUIConfiguration> configuration;
    Tamsel::Event<TamselUIConfiguration*> configurationUpdated;
};

// The first call creates the state and, through the second static, registers the reset hook
// exactly once.
InitializerState& State() {
    static InitializerState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.UI.TUIInitializer", [] {
            // Others may still share the configuration after the reset below, so its handlers are
            // cleared explicitly rather than left to its destruction.
            if (s_State.configuration) s_State.configuration->Updated.Clear();
            s_State.configuration.reset();
            s_State.configurationUpdated.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

void OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration) {
    auto& updated = State().configurationUpdated;
    if (updated.Empty()) return;
    updated.Invoke(dynamic_cast<TamselUIConfiguration*>(configuration));
}

}  // namespace

const std::shared_ptr<TamselUIConfiguration>& TUIInitializer::Configuration() { return State().configuration; }

Tamsel::Event<TamselUIConfiguration*>& TUIInitializer::ConfigurationUpdated() { return State().configurationUpdated; }

void TUIInitializer::OnApplicationLaunch() {
    // A UI service that is already registered stays in place.
    if (!Core::CoreServices::Get<IUIService>()) Core::CoreServices::Set<IUIService>(std::make_shared<UIService>());
    InitializerState& state = State();
    state.configuration = Load<TamselUIConfiguration>(ConfigurationResourcePath);
    // Added after loading, so an update raised during the load does not reach
    // ConfigurationUpdated.
    if (state.configuration) state.configuration->Updated.Add(&OnConfigurationUpdated);
}

void TUIInitializer::RegisterLoadHook() {
    Engine::RuntimeInitialize::Register(Engine::RuntimeInitializeLoadType::BeforeSceneLoad, "Tamsel.UI.TUIInitializer",
                                        &TUIInitializer::OnApplicationLaunch);
}

}  // namespace Tamsel::UI
