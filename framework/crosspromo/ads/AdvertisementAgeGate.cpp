/*
 * Decides when the screen wakes whether a warning is due and which of its two views to show, then
 * saves the outcome as one passed flag. Success, failure and the skipped case share one guarded
 * step to the main menu, while cancelling is routed through the close action.
 */
#include "framework/crosspromo/ads/AdvertisementAgeGate.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/content/configurations/ConfigurationManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Advertisement {

namespace {

using Flow::FlowManager;

bool GatePlainSetting(std::string_view key, bool defaultValue) {
    return Configurations::ConfigurationManager::Instance().GetBoolValue(key, defaultValue);
}

void GateSavePassed(bool passed) {
    Saving::SaveManager::Instance()->Save(AdvertisementAgeGate::PASSED_ADVERTISEMENT_AGEGATE, passed);
}

// An unset reference is passed over, so a screen may lack either view.
void GateSetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void AdvertisementAgeGate::DescribeFields(Engine::FieldTable<AdvertisementAgeGate>& f) {
    f.Field("m_AgeGateObject", &AdvertisementAgeGate::m_AgeGateObject);
    f.Field("m_MessageBox", &AdvertisementAgeGate::m_MessageBox);
}

void AdvertisementAgeGate::Awake() {
    BirthYearAgeGateView::Awake();
    m_SkipAdCheck = !AdvertisementHelper::ShouldShowAdvertisementWarning();
    m_UseMessageBox = GatePlainSetting(UseMessageBoxKey, true);
    // At most one view is active: with a warning due, the setting picks the message box or the
    // keypad, and with none due both conditions are false.
    GateSetActive(m_MessageBox, m_UseMessageBox && !m_SkipAdCheck);
    GateSetActive(m_AgeGateObject, !m_UseMessageBox && !m_SkipAdCheck);
}

void AdvertisementAgeGate::LateUpdate() {
    if (!m_SkipAdCheck) return;
    // Nothing due: pass, and ask for the main menu until the flow has moved.
    GateSavePassed(true);
    GoToMainMenu();
}

void AdvertisementAgeGate::GoToMainMenu() {
    // Without a flow manager the request is dropped; in the skipped case LateUpdate asks again on
    // the next frame.
    if (FlowManager::IsInstanceNull()) return;
    FlowManager* flow = FlowManager::Instance();
    // Asked again while a change runs, it would queue a second main menu.
    if (flow->IsBusy() || flow->CurrentView() != this) return;
    flow->TriggerAction(NextViewKey(), nullptr, {}, Engine::LoadSceneMode::Additive);
}

void AdvertisementAgeGate::OnSuccess() {
    GateSavePassed(true);
    GoToMainMenu();
}

void AdvertisementAgeGate::OnFailed() {
    GateSavePassed(false);
    // The same key is read with default true here and false in OnNotify, so with the setting
    // absent a wrong answer quits and a close does not.
    if (GatePlainSetting(ExitOnFailKey, true)) {
        Debugging::Detamsel::Log("AdvertisementAgeGate", "The advertisement gate was failed: the app quits.");
        Engine::Application::Quit();
        // Keeps the main menu from being requested once quitting has been asked for.
        return;
    }
    GoToMainMenu();
}

void AdvertisementAgeGate::OnCancelled() { OnNotify(CloseActionKey); }

void AdvertisementAgeGate::OnNotify(std::string_view actionKey) {
    // Other buttons are ignored, and so is a repeated close, whether it comes from a press or
    // through OnCancelled; the refusal is saved once per screen object.
    if (actionKey != CloseActionKey || m_Closed) return;
    m_Closed = true;
    GateSavePassed(false);
    if (GatePlainSetting(ExitOnFailKey, false)) Engine::Application::Quit();
}

}  // namespace Tamsel::Advertisement
