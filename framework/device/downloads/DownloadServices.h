// The small services around the downloader: where a file lives on the
// content server (AssetLocator), the texts of failures (ErrorMessages), the
// reachability and telemetry wrappers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/device/downloads/FailReason.h"

namespace Tamsel::Downloads {

class AssetLocator {
public:
    AssetLocator() = delete;
    /// The configured host (with its sub-directory).
    static std::string RemoteHost();
    /// "https://<host>/<app version>/dev/<path>"; the empty text without a
    /// host, or for a host that is no plain host name (with an optional port
    /// and sub-directory), so nothing goes elsewhere.
    static std::string GetRemoteUri(std::string_view path);
    /// This platform's bundle folder, "Bundles/<platform>".
    static const std::string& BundleFolder();
    /// The path unchanged when it holds the bundle folder, else below it.
    static std::string GetBundlePath(std::string_view path);
    static bool IsBundle(std::string_view filePath);
    static bool BundleIsForCurrentPlatform(std::string_view filename);
};

class ErrorMessages {
public:
    ErrorMessages() = delete;
    static std::string GetErrorMessageKey(FailReason reason);
    /// The key's text from the localisation; the key without one.
    static std::string GetDownloadFailureErrorMessage(FailReason reason);
};

class Reachability {
public:
    Reachability() = delete;
    static bool IsInternetReachable() { return GetIsInternetReachable(); }
    static bool GetIsInternetReachable();
};

class AssetDownloaderTelemetry {
public:
    static constexpr std::string_view LogTag = "AssetDownloaderTelemetry";
    AssetDownloaderTelemetry() = delete;
    static void LogEvent(std::string_view eventName,
                         const std::optional<std::map<std::string, std::string>>& parameters = std::nullopt);
};

}  // namespace Tamsel::Downloads
