/*
 * Turns touch or mouse releases in a screen corner into a tap count, and a completed count into a
 * request to open the dashboard. Update filters the releases by zone, InputOccurred counts them
 * and checks the conditions, and ActivateDashboard shows the window or starts instancing it.
 * Static methods and instance methods share one ActivatorState, so the configuration, handles and
 * access flag do not depend on a particular activator object. Initialize has to run, or
 * UseConfiguration supply a configuration, before a gesture can open anything outside a
 * development build.
 */
#include "tools/dashboard/DashboardActivator.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/debugging/BuildInfo.h"
#include "framework/meta/agegates/AccessCodeAgeGate.h"
#include "framework/telemetry/devices/IAuthenticationService.h"
#include "tools/dashboard/Dashboard.h"
#include "tools/dashboard/DashboardConfiguration.h"

namespace Tamsel::Debugging::Dashboard {

using Configurations::DashboardConfiguration;
using Engine::AssetCatalog::AsyncOperationHandle;
using Engine::AssetCatalog::AsyncOperationStatus;
using Engine::AssetCatalog::Catalogs;

namespace {

struct ActivatorState {
    bool accessCodeUsedThisSession = false;
    // A valid handle also means that instancing has been requested, which is how Initialize turns
    // away a second call before isInitialized is set.
    AsyncOperationHandle<Engine::GameObject> activatorHandle;
    std::shared_ptr<DashboardConfiguration> configuration;
    Engine::Ref<Dashboard> dashboard;
    AsyncOperationHandle<Engine::GameObject> dashboardHandle;
    bool isInitialized = false;
    bool dashboardPending = false;  // a completion that opens the window is waiting
    DashboardActivator::AccessGate accessGate;
};

ActivatorState& State() {
    static ActivatorState s_State;
    return s_State;
}

bool IsDeviceAuthenticated() {
    std::shared_ptr<Authentication::Services::IAuthenticationService> service;
    return Core::CoreServices::TryGet(service) && service->IsAuthenticated();
}

// Runs as the completion callback of the first request and is also called directly by
// ActivateDashboard with a finished handle. A failed or empty result leaves the window reference
// unset.
void OnDashboardInstanced(AsyncOperationHandle<Engine::GameObject> handle) {
    ActivatorState& state = State();
    state.dashboardPending = false;
    Engine::GameObject* instance = handle.Status() == AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
    if (instance == nullptr) return;
    Engine::Object::DontDestroyOnLoad(instance);
    if (auto* window = instance->GetComponent<Dashboard>()) {
        state.dashboard = window;
        window->Activate();
    }
}

}  // namespace

// Assigning a fresh state clears the flags, handles and configuration together, and also drops a
// gate set through SetAccessGate, so the default access-code gate applies again.
void DashboardActivator::ResetStatics() { State() = ActivatorState{}; }

void DashboardActivator::SetAccessGate(AccessGate gate) { State().accessGate = std::move(gate); }

bool DashboardActivator::IsInitialized() { return State().isInitialized; }

bool DashboardActivator::AccessCodeUsedThisSession() { return State().accessCodeUsedThisSession; }

DashboardConfiguration* DashboardActivator::Configuration() { return State().configuration.get(); }

void DashboardActivator::UseConfiguration(std::shared_ptr<DashboardConfiguration> configuration) {
    State().configuration = std::move(configuration);
    Dashboard::UpdateConfiguration(State().configuration.get());
}

void DashboardActivator::Initialize() {
    ActivatorState& state = State();
    if (state.isInitialized || state.activatorHandle.IsValid()) return;
    state.configuration = Tamsel::Configurations::DynamicConfiguration::Create<DashboardConfiguration>();
    // Removing the listener before adding it keeps it registered once, even if the configuration
    // object already carried it.
    state.configuration->Updated.Remove(&DashboardActivator::OnConfigurationUpdated);
    state.configuration->Updated.Add(&DashboardActivator::OnConfigurationUpdated);
    state.configuration->Load();
    // Hands the names over right after Load, without relying on an Updated notification to do it.
    Dashboard::UpdateConfiguration(state.configuration.get());
    if (!Catalogs::Exists(ActivatorPrefabUri)) {
        Engine::Debug::LogError("The dashboard's activator template is not in the asset catalog.");
        return;
    }
    state.activatorHandle = Catalogs::InstantiateAsync(ActivatorPrefabUri, nullptr, false);
    state.activatorHandle.Completed() += Tamsel::Delegate<void(AsyncOperationHandle<Engine::GameObject>)>(
        [](AsyncOperationHandle<Engine::GameObject> handle) {
            Engine::GameObject* instance =
                handle.Status() == AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
            if (instance == nullptr) return;
            Engine::Object::DontDestroyOnLoad(instance);
            // Set only once the instance exists, so IsInitialized stays false while the template
            // is loading or if it fails.
            State().isInitialized = true;
        });
}

void DashboardActivator::OnConfigurationUpdated(Tamsel::Configurations::DynamicConfiguration* configuration) {
    if (configuration == nullptr) throw ArgumentNullException("configuration");
    auto* dashboardConfiguration = dynamic_cast<DashboardConfiguration*>(configuration);
    ActivatorState& state = State();
    // An update of another configuration type drops the current one. Release-build gestures are
    // then ignored until a configuration is set again.
    if (dashboardConfiguration == nullptr) {
        state.configuration.reset();
        return;
    }
    // The aliasing constructor with an empty owner makes a pointer that does not own the object,
    // so whoever raised the update must keep it alive. The comparison avoids replacing an owning
    // pointer to the same object with this one.
    if (state.configuration.get() != dashboardConfiguration)
        state.configuration = std::shared_ptr<DashboardConfiguration>(std::shared_ptr<void>(), dashboardConfiguration);
    Dashboard::UpdateConfiguration(dashboardConfiguration);
}

void DashboardActivator::ActivateDashboard() {
    ActivatorState& state = State();
    // Set on every path, including development builds and openings while the window is still
    // loading, so later gestures skip the access code.
    state.accessCodeUsedThisSession = true;
    if (Dashboard* window = state.dashboard.get()) {
        window->Activate();
        return;
    }
    if (state.dashboardHandle.IsValid()) {
        // Handles a finished request that left no window reference by going over its result again.
        // The pending flag keeps this from overlapping a completion that has yet to run.
        if (state.dashboardHandle.IsDone() && !state.dashboardPending) {
            state.dashboardPending = true;
            OnDashboardInstanced(state.dashboardHandle);
        }
        return;  // still loading: its completion opens the window
    }
    // Raised before the callback is attached, because the callback lowers it and could otherwise
    // be overwritten if it ran at once.
    state.dashboardPending = true;
    state.dashboardHandle = Catalogs::InstantiateAsync(DashboardPrefabUri, nullptr, false);
    state.dashboardHandle.Completed() += &OnDashboardInstanced;
}

// The zone is measured back from the right and top edges. With the default 0.1 by 0.1 on a 1920 by
// 1080 screen, a tap counts from x = 1728 and y = 972 upwards.
bool DashboardActivator::IsInZone(Engine::Vector2 position) const {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    return position.x >= w - _hitZone.x * w && position.y >= h - _hitZone.y * h;
}

void DashboardActivator::Update() {
    // The mouse is read only when there are no touches, so a touch that is also reported as a
    // mouse click is not counted twice. Two fingers lifted in the same frame count as two taps.
    if (Engine::Input::touchCount() > 0) {
        for (const Engine::Touch& touch : Engine::Input::touches())
            if (touch.phase == Engine::TouchPhase::Ended && IsInZone(touch.position))
                InputOccurred(Engine::Time::time());
    } else if (Engine::Input::mousePresent() && Engine::Input::GetMouseButtonUp(0)) {
        const Engine::Vector3 mouse = Engine::Input::mousePosition();
        if (IsInZone({mouse.x, mouse.y})) InputOccurred(Engine::Time::time());
    }
}

bool DashboardActivator::InputOccurred(float now) {
    // The gap is measured from the previous tap, not the first. Taps at 10.0, 10.3 and 10.6 reach
    // three, while a tap at 10.8 after one at 10.3 is past 10.7 and starts again at one.
    if (now <= _timeAtLastTap + TapInterval)
        ++_tapCount;
    else
        _tapCount = 1;
    _timeAtLastTap = now;
    if (_tapCount < TapsToActivate) return false;
    _tapCount = 0;
    if (BuildInfo::IsDevelopmentBuild()) {
        ActivateDashboard();
        return true;
    }
    const DashboardConfiguration* configuration = State().configuration.get();
    // True reports a completed gesture, not an opened window, so refusals return it too.
    if (configuration == nullptr || !configuration->Enabled || !IsDeviceAuthenticated()) return true;
    if (State().accessCodeUsedThisSession || (State().dashboard.get() != nullptr && Dashboard::IsLocked())) {
        ActivateDashboard();
        return true;
    }
    // Without a deployed access code nothing could pass the gate: stay closed
    // without showing it.
    if (AgeGates::AccessCodeAgeGate::AccessCode().empty()) return true;
    if (State().accessGate)
        State().accessGate(&DashboardActivator::ActivateDashboard);
    else
        AgeGates::AccessCodeAgeGate::Show(&DashboardActivator::ActivateDashboard);
    return true;
}

void DashboardActivator::OnDestroy() {
    ActivatorState& state = State();
    // Only the instance made by Initialize clears the handle, so destroying another activator
    // changes nothing. Clearing both values lets Initialize instance a new one.
    if (state.activatorHandle.IsValid() && state.activatorHandle.Result() == gameObject()) {
        state.activatorHandle = {};
        state.isInitialized = false;
    }
}

void DashboardActivator::DescribeFields(Engine::FieldTable<DashboardActivator>& f) {
    f.Field("_hitZone", &DashboardActivator::_hitZone);
}

}  // namespace Tamsel::Debugging::Dashboard
