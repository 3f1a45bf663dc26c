// Asks the store, once per install, how the app was installed. The answer
// is kept in the preferences, so later runs report it at once without a
// connection. The Java side calls back on its own thread; the preference
// write and the report are handed to the main thread through a queue that
// Update drains every frame.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/platform/JavaBridge.h"
#include "framework/telemetry/android/GooglePlayInstallReferrerDetails.h"
#include "framework/telemetry/android/InstallReferrerJavaSide.h"

namespace Tamsel::Analytics::GooglePlay {

class GooglePlayInstallReferrerClient {
public:
    static constexpr std::string_view LogTag = "GooglePlayInstallReferrerClient";
    /// The preference that keeps the details' JSON text.
    static constexpr std::string_view ReferrerDetailsJsonKey = "GooglePlayInstallReferrerClientReferrerDetailsJson";

    GooglePlayInstallReferrerClient();
    ~GooglePlayInstallReferrerClient();
    GooglePlayInstallReferrerClient(const GooglePlayInstallReferrerClient&) = delete;
    GooglePlayInstallReferrerClient& operator=(const GooglePlayInstallReferrerClient&) = delete;

    Tamsel::Event<const GooglePlayInstallReferrerDetails&> DetailsReceived;

    /// Reports the known details at once; else connects (once while a
    /// connection is under way), and fetches, keeps and reports them when
    /// the service answers.
    void RequestDetails();
    void Connect();
    void Disconnect();
    bool IsConnected();
    /// The Java side's text while connected; else none.
    std::optional<std::string> GetReferrerDetailsJson();

    /// The kept text; none when there is none.
    std::optional<std::string> ReferrerDetailsJson() const;
    /// Queues the preference write for the main thread.
    void SetReferrerDetailsJson(std::string json);

    const std::optional<GooglePlayInstallReferrerDetails>& Details() const { return _details; }
    bool IsConnecting() const { return _isConnecting; }

    /// Runs the queued actions in order (main thread, every frame).
    void Update();
    /// Queues an action for the main thread; safe from any thread.
    void Enqueue(std::function<void()> action);

    // The Java side's callbacks.
    void OnServiceConnected();
    void OnServiceDisconnected();
    void OnServiceUnavailable();
    void OnFeatureUnsupported();
    void OnDeveloperError();

private:
    void RefreshReferrerDetails();
    std::string UpdateHookTag() const;

    Tamsel::Event<> _connected;
    std::shared_ptr<Engine::JavaProxy> _proxy;
    std::unique_ptr<InstallReferrerJavaSide> _javaObject;
    bool _isConnecting = false;
    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _queuedActions;
    std::optional<GooglePlayInstallReferrerDetails> _details;
};

}  // namespace Tamsel::Analytics::GooglePlay
