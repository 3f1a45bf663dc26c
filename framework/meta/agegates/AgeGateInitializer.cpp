/*
 * Loads the gates' configuration and passes its updates on through an event of its own. Listeners
 * subscribe to ConfigurationUpdated, not to the configuration object, so they can do so before
 * InitializeModule has loaded one.
 */
#include "framework/meta/agegates/AgeGateInitializer.h"

#include "engine/Application.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"

namespace Tamsel::AgeGates {

RALLUX_CONTENT_NAMES(DataAsset, AgeGateInitializer::ConfigurationResourcePath);

namespace {

struct AgeGateInitializerState {
    std::shared_ptr<AgeGateConfiguration> configuration;
    Tamsel::Event<AgeGateConfiguration*> configurationUpdated;
};

AgeGateInitializerState& InitializerState() {
    static AgeGateInitializerState s_State;
    // A static initializer runs once, so the reset hook is added on first use and not again.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.AgeGates.AgeGateInitializer", [] {
            // Other holders of the shared pointer may keep the object alive, so its subscriptions
            // are cleared before this reference is dropped.
            if (s_State.configuration) s_State.configuration->Updated.Clear();
            s_State.configuration.reset();
            s_State.configurationUpdated.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

void OnAgeGateConfigurationUpdated(Configurations::DynamicConfiguration* configuration) {
    InitializerState().configurationUpdated.Invoke(dynamic_cast<AgeGateConfiguration*>(configuration));
}

}  // namespace

// Null until InitializeModule has loaded the asset, and again after a reset.
const std::shared_ptr<AgeGateConfiguration>& AgeGateInitializer::Configuration() {
    return InitializerState().configuration;
}

Tamsel::Event<AgeGateConfiguration*>& AgeGateInitializer::ConfigurationUpdated() {
    return InitializerState().configurationUpdated;
}

void AgeGateInitializer::InitializeModule() {
    AgeGateInitializerState& state = InitializerState();
    state.configuration = Load<AgeGateConfiguration>(ConfigurationResourcePath);
    if (state.configuration) state.configuration->Updated.Add(&OnAgeGateConfigurationUpdated);
    // Reported even when no configuration was loaded, so success doesn't mean that Configuration
    // is set.
    OnSuccess();
}

}  // namespace Tamsel::AgeGates
