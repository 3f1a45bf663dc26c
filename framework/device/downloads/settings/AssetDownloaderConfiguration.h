// The downloads package's settings, a data asset under resources/
// ("AssetDownloader/AssetDownloaderConfiguration"): the content server's
// host (and an optional folder under it), the local content folder's name,
// the signed cookies sent with every request, the debug button, and the
// limits of one transfer. The shipped asset names a host that never
// resolves and no cookies; a deployment sets both. The environment variable
// RALLUX_CONTENT_HOST takes the host's place (a loopback server for checks).
// The cookies are a credential: they are never logged and go only to the
// configured host over https.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Downloads::Settings {

/// Flags: where the download debug window's button sits.
enum class AssetDownloaderEditorAnchor {
    Center = 0,
    Top = 1,
    Right = 2,
    Bottom = 4,
    Left = 8,
    TopRight = 3,
    TopLeft = 9,
    BottomRight = 6,
    BottomLeft = 12,
};

class AssetDownloaderConfiguration : public Engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "AssetDownloader/AssetDownloaderConfiguration";
    static constexpr const char* HostVariable = "RALLUX_CONTENT_HOST";
    static constexpr std::string_view DefaultContentDirectory = "Content";

    std::string _remoteHost;
    bool _useSubDirectory = false;
    std::string _subDirectory;
    bool _customContentDirectory = false;
    std::string _contentDirectory;
    std::vector<std::string> _signedCookiePairs;
    bool _showButton = true;
    int _buttonAnchor = static_cast<int>(AssetDownloaderEditorAnchor::TopRight);
    /// Seconds one transfer may take in all before the network layer ends it
    /// (the request's own time-outs watch progress and speed).
    float _transferTimeoutSeconds = 3600.0f;
    /// Bytes one downloaded file may hold; a longer answer is stopped.
    std::int64_t _maxFileBytes = 4ll * 1024 * 1024 * 1024;

    /// The host, then "/" and the sub-directory when one is configured.
    std::string RemoteHost() const;
    /// The custom content folder's name when configured, else "Content".
    std::string ContentDirectory() const;
    const std::vector<std::string>& SignedCookiePairs() const { return _signedCookiePairs; }
    bool ShowButton() const { return _showButton; }
    AssetDownloaderEditorAnchor ButtonAnchor() const { return static_cast<AssetDownloaderEditorAnchor>(_buttonAnchor); }

    /// The settings in force: those put in place with SetInstance, else the
    /// resource (the host from RALLUX_CONTENT_HOST when it is set), else the
    /// defaults (no host, logged).
    static std::shared_ptr<const AssetDownloaderConfiguration> Instance();
    /// Puts settings in place (null: read the resource again on next use).
    static void SetInstance(std::shared_ptr<const AssetDownloaderConfiguration> configuration);

    static void RegisterType();
    static void DescribeFields(Engine::FieldTable<AssetDownloaderConfiguration>& fields);
};

}  // namespace Tamsel::Downloads::Settings
