#include "framework/telemetry/android/InstallReferrerJavaSide.h"

#include <exception>

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Analytics::GooglePlay {

namespace {

constexpr std::string_view kLogTag = "GooglePlayInstallReferrerClient";

// The client class of the app's Android side, through the Java bridge.
class AndroidJavaSide final : public InstallReferrerJavaSide {
public:
    explicit AndroidJavaSide(const std::shared_ptr<Engine::JavaProxy>& proxy) {
        try {
            m_Client = Engine::JavaObject(ClientClass, proxy);
        } catch (const std::exception& e) {
            Debugging::Detamsel::LogError(kLogTag, std::string("The Java install-referrer client failed: ") + e.what());
        }
    }
    ~AndroidJavaSide() override {
        if (m_Client) m_Client.Dispose();
    }
    bool IsConnected() override { return m_Client && m_Client.Call<bool>(IsConnectedMethod); }
    void Connect() override {
        if (m_Client) m_Client.Call(ConnectMethod);
    }
    void Disconnect() override {
        if (m_Client) m_Client.Call(DisconnectMethod);
    }
    std::optional<std::string> GetReferrerDetailsJson() override {
        if (!m_Client) return std::nullopt;
        return m_Client.Call<std::string>(GetReferrerDetailsJsonMethod);
    }

private:
    Engine::JavaObject m_Client;
};

// No store: every connection answers that the feature is not supported.
class DesktopJavaSide final : public InstallReferrerJavaSide {
public:
    explicit DesktopJavaSide(std::weak_ptr<Engine::JavaProxy> proxy) : m_Proxy(std::move(proxy)) {}
    bool IsConnected() override { return false; }
    void Connect() override {
        if (const auto proxy = m_Proxy.lock()) Engine::JavaBridge::CallProxy(proxy, "OnFeatureUnsupported", {});
    }
    void Disconnect() override {}
    std::optional<std::string> GetReferrerDetailsJson() override { return std::nullopt; }

private:
    std::weak_ptr<Engine::JavaProxy> m_Proxy;
};

}  // namespace

std::unique_ptr<InstallReferrerJavaSide> InstallReferrerJavaSide::Create(
    const std::shared_ptr<Engine::JavaProxy>& proxy) {
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android)
        return std::make_unique<AndroidJavaSide>(proxy);
    return std::make_unique<DesktopJavaSide>(proxy);
}

}  // namespace Tamsel::Analytics::GooglePlay
