#include "framework/crosspromo/network/AppsQueryService.h"

#include <algorithm>
#include <exception>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/projects/ProjectSettings.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/network/NetworkDates.h"
#include "framework/crosspromo/network/TamselAndroidPackageIds.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTelemetry.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Network {

using Platform::DateTime;
using Saving::SaveManager;

namespace {

struct InstallationStatusState {
    std::string status;
    bool updated = false;
};

InstallationStatusState& InstallationStatusStatics() {
    static InstallationStatusState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Network.TamselNetworkAppInstallationStatus",
                                          [] { s_State = InstallationStatusState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::string InstallKeyOf(std::string_view app) { return "DATE_" + std::string(app) + "_INSTALL_PROXY"; }
std::string UninstallKeyOf(std::string_view app) { return "DATE_" + std::string(app) + "_UNINSTALL_PROXY"; }

}  // namespace

std::optional<std::vector<std::string>> AndroidAppSecurity::InstalledPackages() {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return std::nullopt;
    try {
        Engine::JavaClass java(JavaClassName);
        auto answer = java.CallStatic<std::optional<std::vector<std::string>>>(InstalledPackagesMethod);
        java.Dispose();
        return answer;
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        return std::nullopt;
    }
}

std::string AppsQueryInterop::QuerySchemeToAppAcronym(TamselAndroidPackageIds& map) {
    const auto installed = AndroidAppSecurity::InstalledPackages();
    if (!installed) return "";
    std::vector<std::string> found;
    for (const std::string& package : *installed)
        if (const std::string* app = map.Find(package))
            if (std::find(found.begin(), found.end(), *app) == found.end()) found.push_back(*app);
    map.RemoveAuthenticator();
    if (!m_StatusesUpdated) {
        for (const auto& [id, app] : map.rows())
            TamselNetworkTelemetry::UpdateAppInstallationStatus(
                app, std::find(found.begin(), found.end(), app) != found.end());
        m_StatusesUpdated = true;
    }
    std::string joined;
    for (const std::string& app : found) joined += (joined.empty() ? "" : ",") + app;
    return joined;
}

std::string AppsQueryInterop::DetectInstalledApps() {
    return QuerySchemeToAppAcronym(TamselAndroidPackageIds::Shared());
}

std::string AppsQueryService::GetListOfInstalledApps() {
    TamselNetworkAppInstallationStatus::Load();
    std::string list = m_AppsQueryInterop.DetectInstalledApps();
    TamselNetworkAppInstallationStatus::Save();
    return list;
}

void TamselNetworkAppInstallationStatus::Add(std::string_view appName, std::string_view installValue,
                                             std::string_view uninstallValue) {
    InstallationStatusState& state = InstallationStatusStatics();
    if (!state.status.empty()) state.status += ';';
    state.status += std::string(appName) + "_" + std::string(installValue) + "_" + std::string(uninstallValue);
    state.updated = true;
}

void TamselNetworkAppInstallationStatus::Load() {
    const std::string text = UserData::UserDataManager::LoadString(SaveKey);
    if (text.empty()) return;
    SaveManager* saves = SaveManager::Instance();
    if (saves == nullptr) return;
    for (const std::string& entry : SplitText(text, ';')) {
        const std::vector<std::string> parts = SplitText(entry, '_');
        if (parts.size() < 3) continue;
        saves->Save(InstallKeyOf(parts[0]), parts[1], true);
        saves->Save(UninstallKeyOf(parts[0]), parts[2], true);
    }
}

void TamselNetworkAppInstallationStatus::Save() {
    const InstallationStatusState& state = InstallationStatusStatics();
    if (!state.updated) return;
    UserData::UserDataManager::SaveString(SaveKey, state.status);
}

const std::string& TamselNetworkAppInstallationStatus::Status() { return InstallationStatusStatics().status; }

void TamselNetworkTelemetry::UpdateAppInstallationStatus(std::string_view appName, bool isInstalled) {
    SaveManager* saves = SaveManager::Instance();
    if (saves == nullptr) return;
    const DateTime today = NetworkDates::LocalToday();
    const std::string todayText = NetworkDates::Format(today);
    const std::string installKey = InstallKeyOf(appName);
    const std::string uninstallKey = UninstallKeyOf(appName);
    const std::optional<DateTime> installDate = NetworkDates::ParseStored(saves->Load(installKey, std::string_view()));
    const std::optional<DateTime> uninstallDate =
        NetworkDates::ParseStored(saves->Load(uninstallKey, std::string_view()));
    std::string installValue = installDate ? NetworkDates::Format(*installDate) : "";
    std::string uninstallValue = uninstallDate ? NetworkDates::Format(*uninstallDate) : "";
    const DateTime installedOn = installDate.value_or(DateTime());
    const DateTime uninstalledOn = uninstallDate.value_or(DateTime());
    const auto installToday = [&] {
        installValue = todayText;
        saves->Save(installKey, NetworkDates::FormatGeneral(today), true);
    };
    if (isInstalled) {
        if (!uninstallDate) {
            const bool self = appName == Projects::TamselProjectSettings::ProjectShortCode();
            if (!installDate || (self && saves->IsFirstLaunch())) installToday();
            uninstallValue = self ? "Unknown" : "Installed";
        } else if (uninstalledOn > installedOn) {
            installToday();
        }
    } else if (!installDate) {
        installValue = "NotInstalled";
        if (uninstallValue.empty()) uninstallValue = "NotInstalled";
    } else if (installedOn > uninstalledOn) {
        uninstallValue = todayText;
        saves->Save(uninstallKey, NetworkDates::FormatGeneral(today), true);
    }
    Analytics::TamselTelemetry::SetUserProperty(installKey, installValue);
    Analytics::TamselTelemetry::SetUserProperty(uninstallKey, uninstallValue);
    TamselNetworkAppInstallationStatus::Add(appName, installValue, uninstallValue);
}

bool AppFilter::IsAppInstalled(std::string_view app) {
    if (!TamselNetworkService::IsReady() || app.empty()) return false;
    const std::string& list = TamselNetworkService::UserTelemetry()->ListOfInstalledApps;
    if (list.empty()) return false;
    for (const std::string& entry : SplitText(list, ','))
        if (entry == app) return true;
    return false;
}

}  // namespace Tamsel::Network
