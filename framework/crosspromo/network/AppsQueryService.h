// Which of the maker's apps share the device: the Android side's list of
// installed packages mapped to the apps' acronyms, each app's install and
// uninstall dates (kept in the save manager and backed up in the user data
// under "DATE_INSTALL_PROXY_UNINSTALL_PROXY"), and the filter the hub and
// drawer ask.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Network {

class TamselAndroidPackageIds;

/// The installed package names from the Android side.
class AndroidAppSecurity {
public:
    AndroidAppSecurity() = delete;
    static constexpr std::string_view JavaClassName = "com.tamsel.analytics.AndroidAppSecurity";
    static constexpr std::string_view InstalledPackagesMethod = "getInstalledPackageNames";
    /// None off Android, for a null answer, or when the call throws (logged).
    static std::optional<std::vector<std::string>> InstalledPackages();
};

class AppsQueryInterop {
public:
    /// The acronyms of the installed apps of the map, joined by ","; the
    /// statuses of the map's apps are updated once per interop.
    std::string QuerySchemeToAppAcronym(TamselAndroidPackageIds& map);
    std::string DetectInstalledApps();
    bool CheckAppInstalled(std::string_view) const { return false; }

private:
    bool m_StatusesUpdated = false;
};

class AppsQueryService {
public:
    /// Restores the backed-up dates, detects, and backs them up again.
    std::string GetListOfInstalledApps();
    std::string QuerySchemeToAppAcronym(TamselAndroidPackageIds& map) {
        return m_AppsQueryInterop.QuerySchemeToAppAcronym(map);
    }
    bool CheckAppInstalled(std::string_view app) const { return m_AppsQueryInterop.CheckAppInstalled(app); }

private:
    AppsQueryInterop m_AppsQueryInterop;
};

/// The backup of the apps' install and uninstall dates in the user data.
class TamselNetworkAppInstallationStatus {
public:
    TamselNetworkAppInstallationStatus() = delete;
    static constexpr std::string_view SaveKey = "DATE_INSTALL_PROXY_UNINSTALL_PROXY";

    static void Add(std::string_view appName, std::string_view installValue, std::string_view uninstallValue);
    /// Puts the backed-up dates back into the save manager.
    static void Load();
    /// Writes the status text to the user data, only when this run updated
    /// a status (a run without a package list leaves the backup as it was).
    static void Save();
    static const std::string& Status();
};

class AppFilter {
public:
    AppFilter() = delete;
    /// Whether the acronym is among the installed apps of the profile;
    /// false while the network service is not ready.
    static bool IsAppInstalled(std::string_view app);
};

}  // namespace Tamsel::Network
