// The app's Java side of the install-referrer report: the client class that
// talks to the store's service and calls our proxy back by name
// (OnServiceConnected, OnServiceDisconnected, OnServiceUnavailable,
// OnFeatureUnsupported, OnDeveloperError). On Android it is reached through
// the engine's Java bridge; elsewhere there is no store, and a connection
// answers FEATURE_NOT_SUPPORTED.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/JavaBridge.h"

namespace Tamsel::Analytics::GooglePlay {

class InstallReferrerJavaSide {
public:
    static constexpr std::string_view ClientClass = "com.tamsel.analytics.GooglePlayInstallReferrerClient";
    static constexpr std::string_view ProxyInterface = "com.tamsel.analytics.GooglePlayInstallReferrerClientProxy";
    static constexpr std::string_view IsConnectedMethod = "isConnected";
    static constexpr std::string_view ConnectMethod = "connect";
    static constexpr std::string_view DisconnectMethod = "disconnect";
    static constexpr std::string_view GetReferrerDetailsJsonMethod = "getReferrerDetailsJSON";

    virtual ~InstallReferrerJavaSide() = default;
    virtual bool IsConnected() = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    /// The details' JSON text; none when the Java side has none.
    virtual std::optional<std::string> GetReferrerDetailsJson() = 0;

    /// The Java side of the running platform, calling `proxy` back.
    static std::unique_ptr<InstallReferrerJavaSide> Create(const std::shared_ptr<Engine::JavaProxy>& proxy);
};

}  // namespace Tamsel::Analytics::GooglePlay
