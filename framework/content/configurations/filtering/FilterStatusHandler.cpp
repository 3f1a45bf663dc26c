/*
 * Keeps one process-wide event of callbacks and runs them on request. Registering, removing and
 * invoking all reach it through a single accessor, which builds the event on first use.
 */
#include "framework/content/configurations/filtering/FilterStatusHandler.h"

#include "engine/Application.h"

namespace Tamsel::Configurations::Filtering {

namespace {

Tamsel::Event<>& FilterStatusCallbacks() {
    static Tamsel::Event<> s_Callbacks;
    // Initialised once, so the reset hook is added a single time however often the accessor runs.
    static const bool s_ResetHookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Configurations.FilterStatusHandler", [] { s_Callbacks.Clear(); });
        return true;
    }();
    (void)s_ResetHookAdded;
    return s_Callbacks;
}

}  // namespace

void FilterStatusHandler::RegisterCallback(const Tamsel::Delegate<void()>& callback) {
    FilterStatusCallbacks().Add(callback);
}
// FilterableConfiguration passes a freshly built delegate here, so removal depends on delegates
// comparing equal, not on being the same object.
void FilterStatusHandler::DeregisterCallback(const Tamsel::Delegate<void()>& callback) {
    FilterStatusCallbacks().Remove(callback);
}
void FilterStatusHandler::UpdateFilterStatuses() { FilterStatusCallbacks().Invoke(); }

}  // namespace Tamsel::Configurations::Filtering
