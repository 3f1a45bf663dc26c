/*
 * Runs a debug menu that shows the private id and can erase it together with saved records. Awake
 * hides the menu and wires its buttons, Update watches for the opening gesture, and OnDestroy
 * takes the handlers off again. Outside development builds Awake stops early and Update returns at
 * once, so the menu is not opened from here.
 */
#include "framework/crosspromo/network/TNWDebug.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"
#include "framework/crosspromo/network/BuildInfo.h"
#include "framework/crosspromo/network/TamselNetworkUser.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Network {

// Pairs field names with members for the engine's field table. The methods below check the
// references for null, so one left unset just loses its function.
void TNWDebug::DescribeFields(Engine::FieldTable<TNWDebug>& f) {
    f.Field("m_DebugMenu", &TNWDebug::m_DebugMenu);
    f.Field("m_CloseMenuButton", &TNWDebug::m_CloseMenuButton);
    f.Field("m_RemoveUUIDKeyChain", &TNWDebug::m_RemoveUUIDKeyChain);
    f.Field("m_ToggleAdvertisementHelperConsole", &TNWDebug::m_ToggleAdvertisementHelperConsole);
    f.Field("m_ResetRatingButton", &TNWDebug::m_ResetRatingButton);
    f.Field("m_UUIDKeyChain", &TNWDebug::m_UUIDKeyChain);
}

void TNWDebug::Awake() {
    if (m_DebugMenu) m_DebugMenu->SetActive(false);
    if (m_ToggleAdvertisementHelperConsole)
        m_ToggleAdvertisementHelperConsole->onClick.Add(&TNWDebug::ShowAdvertisementConsoleToggle);
    // Hiding the menu and wiring the console button come before this check and happen in any
    // build; what follows is for development builds.
    if (!BuildInfo::IsDevelopmentBuild()) return;
    if (m_CloseMenuButton) m_CloseMenuButton->onClick.Add({this, &TNWDebug::CloseMenu});
    if (m_UUIDKeyChain) m_UUIDKeyChain->setText(UserData::TamselUserData::Instance().PrivateId());
    if (m_RemoveUUIDKeyChain) m_RemoveUUIDKeyChain->onClick.Add({this, &TNWDebug::RemoveUUID});
    // Seam: the rating-reset button writes a new default rating-prompt record; the rating prompt brings it.
}

// Does not ask for the build type, so in a release build it also asks to remove handlers that
// Awake did not add.
void TNWDebug::OnDestroy() {
    if (m_CloseMenuButton) m_CloseMenuButton->onClick.Remove({this, &TNWDebug::CloseMenu});
    if (m_RemoveUUIDKeyChain) m_RemoveUUIDKeyChain->onClick.Remove({this, &TNWDebug::RemoveUUID});
    if (m_ToggleAdvertisementHelperConsole)
        m_ToggleAdvertisementHelperConsole->onClick.Remove(&TNWDebug::ShowAdvertisementConsoleToggle);
}

void TNWDebug::ShowAdvertisementConsoleToggle() {
    Advertisement::AdvertisementConsole::SetToggleButtonVisibility(true);
}

void TNWDebug::Update() {
    // The activeSelf check keeps held fingers from logging and opening again on each frame. The
    // null check is what lets ShowMenu use m_DebugMenu without testing it.
    if (!BuildInfo::IsDevelopmentBuild() || !m_DebugMenu || m_DebugMenu->activeSelf()) return;
    if (Engine::Input::touchCount() >= 3 || Engine::Input::GetKeyDown(Engine::KeyCode::C)) ShowMenu();
}

void TNWDebug::ShowMenu() {
    Analytics::TamselTelemetry::LogEvent("TNWDebug");
    m_DebugMenu->SetActive(true);
}

void TNWDebug::CloseMenu() {
    if (m_DebugMenu) m_DebugMenu->SetActive(false);
}

void TNWDebug::RemoveUUID() {
    // Without a save manager the cloud storage is left alone, and the id and the records are still
    // removed.
    if (Saving::SaveManager* saves = Saving::SaveManager::Instance()) saves->DebugClearCloudStorage();
    UserData::TamselUserData::Instance().RemovePrivateId();
    // The records live under these keys (not under the telemetry's name).
    UserData::UserDataManager::Remove(TamselNetworkUser::TelemetrySaveKey);
    UserData::UserDataManager::Remove(CrossPromo::PlayTimeTrackerEvents::SaveKey);
    // The label gets the fixed ClearedId text; the private id is not read again here.
    if (m_UUIDKeyChain) m_UUIDKeyChain->setText(std::string(ClearedId));
}

}  // namespace Tamsel::Network
