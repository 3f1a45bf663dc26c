/*
 * Runs the app-icon drawer: Load() makes the controller from its template, subscribes to the
 * configuration, loads it and counts the launch. The first update goes through
 * OnConfigurationUpdated(), which stops listening and marks the drawer ready. Enable() then
 * decides whether a location may show and hands it to the controller, while the query methods read
 * controller and view and give empty or hidden answers when there is none. The ready flag belongs
 * to the whole process, not to one drawer.
 */
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/drawer/CrossPromoUI.h"

namespace Tamsel::CrossPromo {

namespace {

bool s_DrawerReady = false;

// Registers the hook that clears the ready flag on an application reset. The function-local static
// makes this happen once however often it is called, and the call itself leaves the flag as it is.
void ResetDrawerReady() {
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.CrossPromo.CrossPromoDrawer.IsReady", [] { s_DrawerReady = false; });
        return true;
    }();
    (void)s_Hooked;
}

}  // namespace

bool CrossPromoDrawer::IsReady() { return s_DrawerReady; }

// The configuration is shared and can outlive the drawer, so a handler still waiting for the first
// update has to come off its event here.
CrossPromoDrawer::~CrossPromoDrawer() {
    if (m_Configuration && m_ListeningForUpdate)
        m_Configuration->Updated.Remove(Tamsel::Delegate<void(Configurations::DynamicConfiguration*)>(
            this, &CrossPromoDrawer::OnConfigurationUpdated));
}

void CrossPromoDrawer::Load(const Engine::GameObject* controllerTemplate) {
    ResetDrawerReady();
    if (controllerTemplate != nullptr) {
        Engine::GameObject* copy = Engine::Instantiate(controllerTemplate, transform(), true);
        _crossPromoController = copy ? copy->GetComponent<CrossPromoController>() : nullptr;
    }
    if (CrossPromoController* controller = _crossPromoController.get()) controller->Init(controller->View());
    // A configuration set beforehand is kept; only a drawer without one makes its own.
    if (!m_Configuration) SetConfiguration(Engine::DataAsset::CreateInstance<CrossPromoConfiguration>());
    CrossPromoController* controller = _crossPromoController.get();
    if (controller != nullptr && controller->View() != nullptr) controller->View()->Init(m_Configuration);
    // Loading comes after the drawer and the view have subscribed, so an update raised during it
    // reaches both.
    m_Configuration->Load();
    IncrementCounter(LaunchCountKey);
}

// Moves the subscription from the old configuration to the new one; null leaves the drawer without
// any. The view is given its configuration in Load(), not here.
void CrossPromoDrawer::SetConfiguration(std::shared_ptr<CrossPromoConfiguration> configuration) {
    ResetDrawerReady();
    const Tamsel::Delegate<void(Configurations::DynamicConfiguration*)> handler(
        this, &CrossPromoDrawer::OnConfigurationUpdated);
    if (m_Configuration && m_ListeningForUpdate) m_Configuration->Updated.Remove(handler);
    m_Configuration = std::move(configuration);
    m_ListeningForUpdate = m_Configuration != nullptr;
    if (m_Configuration) m_Configuration->Updated.Add(handler);
}

void CrossPromoDrawer::OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration) {
    if (m_Configuration && m_ListeningForUpdate)
        m_Configuration->Updated.Remove(Tamsel::Delegate<void(Configurations::DynamicConfiguration*)>(
            this, &CrossPromoDrawer::OnConfigurationUpdated));
    // Cleared so that the destructor and SetConfiguration() do not remove the handler a second
    // time.
    m_ListeningForUpdate = false;
    // Listeners run before the flag is set, so during the first update IsReady() can still answer
    // false to them.
    ConfigurationUpdated.Invoke(dynamic_cast<CrossPromoConfiguration*>(configuration));
    s_DrawerReady = true;
}

void CrossPromoDrawer::Enable(std::string_view location) {
    // A drawer emptied by a destroying disable has neither: nothing to show.
    if (!m_Configuration) return;
    CrossPromoController* controller = _crossPromoController.get();
    // A refusal disables instead of just returning, so a tray left from an earlier location goes
    // away too.
    if (!m_Configuration->Enabled || ShouldSkipLocation(location) || controller == nullptr ||
        controller->View() == nullptr) {
        Disable();
        return;
    }
    controller->Enable(location, m_Configuration);
}

void CrossPromoDrawer::Disable() {
    m_SuppressExitGate = false;
    if (CrossPromoController* controller = _crossPromoController.get()) controller->Disable();
}

// With SkipUntilSessionCount at 3, launches 1 and 2 are skipped and launch 3 is not. A location
// the configuration does not know is not skipped here.
bool CrossPromoDrawer::ShouldSkipLocation(std::string_view locationName) const {
    if (!m_Configuration) return false;
    const auto location = m_Configuration->Location(locationName);
    if (!location) return false;
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    const int launches = saves ? saves->Load(LaunchCountKey, 1) : 1;
    return launches < location->SkipUntilSessionCount;
}

void CrossPromoDrawer::SetVisible(bool visible, bool instant) {
    CrossPromoController* controller = _crossPromoController.get();
    if (controller != nullptr && controller->View() != nullptr) controller->View()->SetVisible(visible, instant);
}

// Copies the configuration's setting into the drawer. CrossPromoItem calls it after a passed gate,
// so later taps can go straight to the store until Disable() clears the flag.
void CrossPromoDrawer::ShouldSuppressExitGate() {
    m_SuppressExitGate = m_Configuration && m_Configuration->SuppressExitGate;
}

void CrossPromoDrawer::GameLoopCompleted() { IncrementCounter(GameLoopsCountKey); }

void CrossPromoDrawer::IncrementCounter(std::string_view key) {
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    if (saves == nullptr) return;
    const int value = saves->Load(key, 0);
    // Wraps before the addition could overflow: 2147483645 becomes 2147483646, and the next
    // increment stores 0.
    saves->Save(key, value >= 2147483646 ? 0 : value + 1, true);
}

std::string CrossPromoDrawer::CurrentLocationName() const {
    const CrossPromoController* controller = _crossPromoController.get();
    return controller ? controller->CurrentLocationName() : std::string();
}

std::shared_ptr<CrossPromoLocation> CrossPromoDrawer::CurrentLocation() const {
    const CrossPromoController* controller = _crossPromoController.get();
    return controller ? controller->CurrentLocation() : nullptr;
}

bool CrossPromoDrawer::IsActive() const {
    const CrossPromoController* controller = _crossPromoController.get();
    return controller != nullptr && controller->IsActive();
}

CrossPromoController::eState CrossPromoDrawer::CurrentState() const {
    const CrossPromoController* controller = _crossPromoController.get();
    return controller ? controller->CurrentState() : CrossPromoController::eState::HIDE_WITHOUT_TRAY_BUTTON;
}

bool CrossPromoDrawer::IsVisible() const {
    const CrossPromoController* controller = _crossPromoController.get();
    return controller != nullptr && controller->View() != nullptr && controller->View()->IsVisible();
}

}  // namespace Tamsel::CrossPromo
