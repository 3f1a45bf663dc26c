#include "framework/device/downloads/DownloadServices.h"

#include "engine/Application.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/device/platforms/PlatformDirectoryResolver.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Downloads {

namespace {

// A host name or address with an optional port, then optional folders:
// nothing that could carry a user, a query or a fragment.
bool IsPlainHost(std::string_view host) {
    if (host.empty() || host.front() == '/' || host.front() == '.') return false;
    for (const char c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == ':' || c == '/' || c == '_';
        if (!plain) return false;
    }
    return host.find("//") == std::string_view::npos && host.find("..") == std::string_view::npos;
}

}  // namespace

std::string AssetLocator::RemoteHost() { return Settings::AssetDownloaderConfiguration::Instance()->RemoteHost(); }

std::string AssetLocator::GetRemoteUri(std::string_view path) {
    std::string host = RemoteHost();
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (!IsPlainHost(host)) return {};
    return "https://" + host + "/" + Engine::Application::version() + "/dev/" + std::string(path);
}

const std::string& AssetLocator::BundleFolder() {
    static const std::string s_Folder =
        "Bundles/" + Platform::PlatformDirectoryResolver::GetPlatformName(Engine::Application::platform());
    return s_Folder;
}

std::string AssetLocator::GetBundlePath(std::string_view path) {
    if (path.find(BundleFolder()) != std::string_view::npos) return std::string(path);
    return BundleFolder() + "/" + std::string(path);
}

bool AssetLocator::IsBundle(std::string_view filePath) {
    return !filePath.empty() && filePath.substr(0, 7) == "Bundles";
}

bool AssetLocator::BundleIsForCurrentPlatform(std::string_view filename) {
    return !filename.empty() && filename.substr(0, BundleFolder().size()) == BundleFolder();
}

std::string ErrorMessages::GetErrorMessageKey(FailReason reason) {
    switch (reason) {
        case FailReason::Cancelled:
            return "ERROR_DOWNLOAD_CANCELLED";
        case FailReason::CannotConnectToInternet:
            return "ERROR_NO_INTERNET";
        case FailReason::DiskFull:
            return "ERROR_DISK_FULL";
        case FailReason::InvalidResponse:
            return "ERROR_RETRIEVE_CONTENT";
        case FailReason::TimeOut:
            return "ERROR_DOWNLOAD_TIMEOUT";
        default:
            return "ERROR_UNEXPECTED";
    }
}

std::string ErrorMessages::GetDownloadFailureErrorMessage(FailReason reason) {
    const std::string key = GetErrorMessageKey(reason);
    const auto localization = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!localization) return key;
    std::string text = localization->GetText(key, "");
    return text.empty() ? key : text;
}

bool Reachability::GetIsInternetReachable() {
    auto* reachability = Networking::TamselInternetReachability::Instance();
    return reachability != nullptr && reachability->IsInternetReachable();
}

void AssetDownloaderTelemetry::LogEvent(std::string_view eventName,
                                        const std::optional<std::map<std::string, std::string>>& parameters) {
    std::string line = "<color=cyan>Logging Event: " + std::string(eventName) + "</color>";
    Analytics::EventParameters eventParameters;
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            line += "\n  <color=cyan><b>" + key + "</b>: " + value + "</color>";
            eventParameters.Set(key, value);
        }
    }
    Detamsel::Log(LogTag, line);
    Analytics::TamselTelemetry::LogEvent(eventName, parameters ? std::optional(eventParameters) : std::nullopt, false);
}

std::string_view FailReasonName(FailReason reason) {
    switch (reason) {
        case FailReason::None:
            return "None";
        case FailReason::Cancelled:
            return "Cancelled";
        case FailReason::CannotConnectToInternet:
            return "CannotConnectToInternet";
        case FailReason::DiskFull:
            return "DiskFull";
        case FailReason::InvalidResponse:
            return "InvalidResponse";
        case FailReason::InvalidRequest:
            return "InvalidRequest";
        case FailReason::ManifestOfflineRequiresDownload:
            return "ManifestOfflineRequiresDownload";
        case FailReason::TimeOut:
            return "TimeOut";
    }
    return "Unknown";
}

}  // namespace Tamsel::Downloads
