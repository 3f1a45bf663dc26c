// The product-analytics client the telemetry back end speaks to. Every call
// is appended as one JSON line to a log in the data folder (the API key is
// never written there); the log is bounded: past MaxLogBytes it is rotated
// to "<log>.1" (replacing the older one) and begun again. The user
// properties the client knows (what it was set, set once and added) are
// kept in a small state file beside it, so a property set once keeps its
// first value over later runs and an added number grows run after run. A key
// or value that is not UTF-8 is refused at the call (one logged error) and
// never reaches the state. The state file is written once a frame (on
// Update) and when the client goes, whatever number of changes the frame
// made.
//
// Once initialised with a server URL, events and property changes are also
// posted in batches as JSON: one batch in flight at a time, taken when the
// server answers with a status of 200 to 299 (a redirect is not followed).
// A batch the server refuses (a status of 400 to 499, but for 408 and 429)
// is dropped with one logged error and the queue moves on. A batch that
// fails otherwise (no answer, a cut or late answer, a redirect, a status of
// 500 or more, 408 or 429) goes back to the front of the queue and waits before it is sent
// again: RetryBaseSeconds doubled with each failure in a row, at most
// RetryCapSeconds, each wait drawn between half of that and all of it by a
// source seeded from the run's seed. The queue holds at most
// MaxPendingEvents; past that the oldest are dropped (logged with their
// count). The waiting events (the batch in flight first) are kept in a
// queue file beside the log, written whole on the Update after a change and
// when the client goes, and sent by the next launch's client; a queue file
// that cannot be read is moved aside. Nothing is sent before Init.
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

#include "engine/Random.h"

namespace Engine {
class WebRequest;
}  // namespace Engine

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
    static constexpr std::string_view QueueFileName = "ProductAnalyticsQueue.json";
    /// A queue file larger than this is not read (moved aside).
    static constexpr std::size_t MaxQueueFileBytes = 8u * 1024u * 1024u;
    /// The call log's size past which it is rotated.
    static constexpr std::size_t MaxLogBytes = 1024u * 1024u;
    static constexpr std::string_view LogBackupSuffix = ".1";
    /// The wait after the first failure in a row, and the longest wait.
    static constexpr double RetryBaseSeconds = 5.0;
    static constexpr double RetryCapSeconds = 600.0;
    /// Seconds a batch's request may take before it counts as failed.
    static constexpr double DefaultRequestTimeout = 20.0;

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
    /// Where batches are posted; empty means nowhere. Another server starts
    /// without a wait.
    void SetServerUrl(std::string url);
    /// Seconds a batch's request may take (more than 0).
    void SetRequestTimeout(double seconds);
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
    /// Sends what waits now, unless a batch is in flight or a wait after a
    /// failure is not over.
    void Flush();

    bool IsInitialized() const { return m_Initialized; }
    bool IsDebugLogging() const { return m_DebugLogging; }
    const std::string& ServerUrl() const { return m_ServerUrl; }
    std::size_t PendingCount() const { return m_Pending.size(); }
    bool IsUploading() const { return m_InFlight != nullptr; }
    /// Failed batches in a row, and the realtime before which none is sent.
    int FailuresInARow() const { return m_Failures; }
    std::optional<double> RetryAt() const { return m_RetryAt; }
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
    void SaveQueue();
    void LoadQueue();
    void OnBatchDone(bool success, int status);
    /// Drops the oldest events past MaxPendingEvents, logged with their count.
    void TrimPending();
    /// The log open for appending (rotated when the line would pass the bound).
    bool PrepareLog(std::size_t lineBytes);

    std::filesystem::path m_LogPath;
    int m_LogFd = -1;  // the call log, open from the first line on
    std::size_t m_LogBytes = 0;
    bool m_LogBroken = false;  // the log could not be opened or rotated: not tried again
    std::filesystem::path m_QueuePath;
    bool m_QueueChanged = false;
    bool m_QueueOnDisk = false;
    std::filesystem::path m_StatePath;
    nlohmann::json m_State;
    // The text the state file holds (as read or last written): a state saved
    // again unchanged is not written again.
    std::optional<std::string> m_SavedStateText;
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
    double m_RequestTimeout = DefaultRequestTimeout;
    int m_Failures = 0;
    std::optional<double> m_RetryAt;
    RandomGenerator m_Jitter;
};

}  // namespace Engine::Analytics
