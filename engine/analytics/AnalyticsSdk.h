// The product-analytics client the telemetry back end speaks to. Every call
// is appended as one JSON line to a log in the data folder (the API key is
// never written there); the user properties the client knows (what it was
// set, set once and added) are kept in a small state file beside it, so a
// property set once keeps its first value over later runs and an added
// number grows run after run. The state file is written once a frame (on
// Update) and when the client goes, whatever number of changes the frame
// made. Once initialised with a server URL, events and
// property changes are also posted in batches as JSON: one batch in flight
// at a time; a batch that fails (no answer, or a status of 400 or more) goes
// back to the front of the queue and is sent again by the next flush. The
// queue holds at most MaxPendingEvents; past that the oldest are dropped
// (logged). Nothing is sent before Init.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {
class WebRequest;
}

namespace Engine::Analytics {

/// Ordered key/value texts, as the caller wrote them.
using PropertyList = std::vector<std::pair<std::string, std::string>>;

class AnalyticsSdk {
public:
    static constexpr std::string_view LogFileName = "ProductAnalytics.jsonl";
    static constexpr std::string_view StateFileName = "ProductAnalyticsState.json";
    /// Events queued for the server before a batch goes out on Update.
    static constexpr std::size_t BatchSize = 30;
    /// Seconds a queued event waits at most before Update sends it.
    static constexpr double UploadPeriod = 30.0;
    static constexpr std::size_t MaxPendingEvents = 1000;

    /// Writes its log and state in `folder` (the app's data folder by default).
    explicit AnalyticsSdk(std::filesystem::path folder = {});
    ~AnalyticsSdk();
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    void SetTrackingOptions(const std::vector<std::pair<std::string, bool>>& options);
    /// The child-privacy control: no advertising id, location or IP address.
    void EnableCoppaControl();
    void TrackSessionEvents(bool enabled);
    /// Starts the client; a user id is sent with every event. A second call
    /// is ignored (logged). With session events on, logs "session_start".
    void Init(std::string apiKey, std::optional<std::string> userId = std::nullopt);
    /// Where batches are posted; empty means nowhere.
    void SetServerUrl(std::string url);
    void SetDebugLogging(bool enabled);

    /// Sets the properties whose values differ from what the client knows.
    void SetUserProperties(const PropertyList& properties);
    /// Keeps the first value the property ever got.
    void SetOnceUserProperty(std::string_view key, std::string_view value);
    /// Adds to a numeric property (a missing or non-numeric one counts as 0).
    void AddUserProperty(std::string_view key, double amount);
    /// The add and append operations with a table of values.
    void AddUserProperty(std::string_view key, const PropertyList& values);
    void AppendUserProperty(std::string_view key, const PropertyList& values);

    void LogEvent(std::string_view eventName, const PropertyList& properties = {});

    /// Writes the state changed since the last frame, then sends a batch
    /// when BatchSize events wait or the oldest waited UploadPeriod.
    void Update(double realtime);
    /// Sends what waits now (when no batch is in flight).
    void Flush();

    bool IsInitialized() const { return m_Initialized; }
    bool IsDebugLogging() const { return m_DebugLogging; }
    const std::string& ServerUrl() const { return m_ServerUrl; }
    std::size_t PendingCount() const { return m_Pending.size(); }
    bool IsUploading() const { return m_InFlight != nullptr; }
    /// The user properties as this client last knew them.
    const nlohmann::json& UserProperties() const { return m_State["userProperties"]; }
    const std::filesystem::path& LogPath() const { return m_LogPath; }

private:
    void Record(nlohmann::ordered_json line);
    void Queue(nlohmann::ordered_json event);
    void QueueIdentify(std::string_view operation, nlohmann::ordered_json values);
    /// The state changed: the next Update (or the client's end) writes it.
    void StateChanged() { m_StateChanged = true; }
    void SaveState();
    void LoadState();
    void OnBatchDone(bool success, int status);

    std::filesystem::path m_LogPath;
    int m_LogFd = -1;  // the call log, open from the first line on
    std::filesystem::path m_StatePath;
    nlohmann::json m_State;
    std::string m_ApiKey;
    std::optional<std::string> m_UserId;
    std::string m_ServerUrl;
    bool m_StateChanged = false;
    bool m_Initialized = false;
    bool m_DebugLogging = false;
    bool m_TrackSessions = false;
    std::deque<nlohmann::ordered_json> m_Pending;
    std::vector<nlohmann::ordered_json> m_Batch;  // the batch in flight
    std::shared_ptr<WebRequest> m_InFlight;
    std::shared_ptr<bool> m_Alive;  // lets a late answer see that the client is gone
    std::optional<double> m_FirstPendingTime;
    double m_LastRealtime = 0.0;
};

}  // namespace Engine::Analytics
