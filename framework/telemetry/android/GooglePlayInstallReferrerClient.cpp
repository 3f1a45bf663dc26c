#include "framework/telemetry/android/GooglePlayInstallReferrerClient.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/PlayerPrefs.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/utilities/PlayerLoopHooks.h"

namespace Tamsel::Analytics::GooglePlay {

GooglePlayInstallReferrerClient::GooglePlayInstallReferrerClient()
    : _proxy(std::make_shared<Engine::JavaProxy>(std::string(InstallReferrerJavaSide::ProxyInterface))) {
    _proxy->Handle("OnServiceConnected", [this](const Engine::JavaArgs&) { OnServiceConnected(); });
    _proxy->Handle("OnServiceDisconnected", [this](const Engine::JavaArgs&) { OnServiceDisconnected(); });
    _proxy->Handle("OnServiceUnavailable", [this](const Engine::JavaArgs&) { OnServiceUnavailable(); });
    _proxy->Handle("OnFeatureUnsupported", [this](const Engine::JavaArgs&) { OnFeatureUnsupported(); });
    _proxy->Handle("OnDeveloperError", [this](const Engine::JavaArgs&) { OnDeveloperError(); });
    _javaObject = InstallReferrerJavaSide::Create(_proxy);
    if (const auto json = ReferrerDetailsJson(); json && !json->empty()) {
        _details = GooglePlayInstallReferrerDetails::FromJson(*json);
        if (!_details)
            Debugging::Detamsel::LogError(LogTag,
                                          "The kept install-referrer details are not a JSON object; asking again.");
    }
    Utilities::PlayerLoopHooks::AddSubsystem(Engine::PlayerLoopPhase::Update, UpdateHookTag(), [this] { Update(); });
}

GooglePlayInstallReferrerClient::~GooglePlayInstallReferrerClient() {
    Utilities::PlayerLoopHooks::RemoveSubsystem(Engine::PlayerLoopPhase::Update, UpdateHookTag());
    // The Java side may still hold the proxy: its calls do nothing from now on.
    for (const char* method : {"OnServiceConnected", "OnServiceDisconnected", "OnServiceUnavailable",
                               "OnFeatureUnsupported", "OnDeveloperError"})
        _proxy->Handle(method, [](const Engine::JavaArgs&) {});
}

std::string GooglePlayInstallReferrerClient::UpdateHookTag() const {
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    return std::string(LogTag) + "@" + address;
}

void GooglePlayInstallReferrerClient::RequestDetails() {
    if (_details) {
        DetailsReceived.Invoke(*_details);
        return;
    }
    if (IsConnected()) return;  // a report is on its way
    _connected.Add({this, &GooglePlayInstallReferrerClient::RefreshReferrerDetails});
    _connected.Add({this, &GooglePlayInstallReferrerClient::Disconnect});
    Connect();
}

void GooglePlayInstallReferrerClient::Connect() {
    if (_isConnecting) return;
    _isConnecting = true;
    try {
        _javaObject->Connect();
    } catch (const std::exception& e) {
        _isConnecting = false;
        Debugging::Detamsel::LogError(LogTag, std::string("The install-referrer connection failed: ") + e.what());
    }
}

void GooglePlayInstallReferrerClient::Disconnect() {
    if (!_isConnecting && !IsConnected()) return;
    _isConnecting = false;
    try {
        _javaObject->Disconnect();
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogError(LogTag, std::string("The install-referrer disconnection failed: ") + e.what());
    }
}

bool GooglePlayInstallReferrerClient::IsConnected() {
    try {
        return _javaObject->IsConnected();
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogError(LogTag, std::string("The install-referrer client failed: ") + e.what());
        return false;
    }
}

std::optional<std::string> GooglePlayInstallReferrerClient::GetReferrerDetailsJson() {
    if (!IsConnected()) return std::nullopt;
    try {
        return _javaObject->GetReferrerDetailsJson();
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogError(LogTag, std::string("The install-referrer details failed: ") + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> GooglePlayInstallReferrerClient::ReferrerDetailsJson() const {
    if (!Engine::PlayerPrefs::HasKey(ReferrerDetailsJsonKey)) return std::nullopt;
    return Engine::PlayerPrefs::GetString(ReferrerDetailsJsonKey);
}

void GooglePlayInstallReferrerClient::SetReferrerDetailsJson(std::string json) {
    Enqueue([json = std::move(json)] { Engine::PlayerPrefs::SetString(ReferrerDetailsJsonKey, json); });
}

void GooglePlayInstallReferrerClient::Enqueue(std::function<void()> action) {
    const std::lock_guard lock(_queueMutex);
    _queuedActions.push_back(std::move(action));
}

void GooglePlayInstallReferrerClient::Update() {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(_queueMutex);
        if (_queuedActions.empty()) return;
        actions.swap(_queuedActions);
    }
    for (auto& action : actions)
        if (action) action();
}

void GooglePlayInstallReferrerClient::RefreshReferrerDetails() {
    const std::optional<std::string> json = GetReferrerDetailsJson();
    if (!json || json->empty()) return;
    SetReferrerDetailsJson(*json);
    _details = GooglePlayInstallReferrerDetails::FromJson(*json);
    if (!_details) {
        Debugging::Detamsel::LogError(LogTag, "The install-referrer details are not a JSON object.");
        return;
    }
    Enqueue([this, details = *_details] { DetailsReceived.Invoke(details); });
}

void GooglePlayInstallReferrerClient::OnServiceConnected() {
    _isConnecting = false;
    Debugging::Detamsel::Log(LogTag, "InstallReferrerClient.InstallReferrerResponse.OK");
    _connected.Invoke();
}

void GooglePlayInstallReferrerClient::OnServiceDisconnected() {
    _isConnecting = false;
    Debugging::Detamsel::Log(LogTag, "InstallReferrerClient.InstallReferrerResponse.SERVICE_DISCONNECTED");
}

void GooglePlayInstallReferrerClient::OnServiceUnavailable() {
    _isConnecting = false;
    Debugging::Detamsel::LogWarning(LogTag, "InstallReferrerClient.InstallReferrerResponse.SERVICE_UNAVAILABLE");
}

void GooglePlayInstallReferrerClient::OnFeatureUnsupported() {
    _isConnecting = false;
    Debugging::Detamsel::Log(LogTag, "InstallReferrerClient.InstallReferrerResponse.FEATURE_NOT_SUPPORTED");
}

void GooglePlayInstallReferrerClient::OnDeveloperError() {
    _isConnecting = false;
    Debugging::Detamsel::LogError(LogTag, "InstallReferrerClient.InstallReferrerResponse.DEVELOPER_ERROR");
}

}  // namespace Tamsel::Analytics::GooglePlay
