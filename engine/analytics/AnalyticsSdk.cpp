#include "engine/analytics/AnalyticsSdk.h"

#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/Debug.h"
#include "engine/Delegate.h"
#include "engine/FileUtil.h"
#include "engine/net/WebRequest.h"

namespace Engine::Analytics {

namespace {

constexpr std::string_view LogTag = "[ProductAnalytics] ";

std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

nlohmann::ordered_json Table(const PropertyList& values) {
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) table[key] = value;
    return table;
}

/// The property's number; a missing or non-numeric value counts as 0.
double NumberOf(const nlohmann::json& properties, std::string_view key) {
    const auto found = properties.find(key);
    if (found == properties.end()) return 0.0;
    if (found->is_number()) return found->get<double>();
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end != text.c_str() && *end == '\0') return value;
    }
    return 0.0;
}

/// Opens the log to append to; only a regular file (or none yet) is opened.
int OpenLog(const std::filesystem::path& path) {
    std::string why;
    if (!FileUtil::IsReplaceableTarget(path, &why) || std::filesystem::is_symlink(path)) {
        Debug::LogError(std::string(LogTag) + "The call log is not a regular file; nothing written (" +
                        (why.empty() ? path.string() + " is a link" : why) + ").");
        return -1;
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) Debug::LogError(std::string(LogTag) + "Cannot open the call log " + path.string() + ".");
    return fd;
}

}  // namespace

AnalyticsSdk::AnalyticsSdk(std::filesystem::path folder) : m_Alive(std::make_shared<bool>(true)) {
    if (folder.empty()) folder = Application::persistentDataPath();
    m_LogPath = folder / LogFileName;
    m_StatePath = folder / StateFileName;
    LoadState();
}

AnalyticsSdk::~AnalyticsSdk() {
    if (m_StateChanged) SaveState();
    if (m_LogFd >= 0) ::close(m_LogFd);
    *m_Alive = false;
    if (m_InFlight) m_InFlight->Abort();
}

void AnalyticsSdk::LoadState() {
    m_State = nlohmann::json::object();
    if (const auto text = FileUtil::ReadAll(m_StatePath)) {
        nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object() && parsed.contains("userProperties") && parsed["userProperties"].is_object()) {
            m_State = std::move(parsed);
        } else {
            Debug::LogError(std::string(LogTag) + "The saved user properties are unreadable; starting empty (" +
                            m_StatePath.string() + ").");
            FileUtil::MoveAside(m_StatePath);
        }
    }
    if (!m_State.contains("userProperties")) m_State["userProperties"] = nlohmann::json::object();
}

void AnalyticsSdk::SaveState() {
    m_StateChanged = false;
    std::string error;
    std::string text;
    try {
        // A value that is not UTF-8 has no JSON text: it is reported here, in the
        // frame loop or the client's end, and the file keeps what it had.
        text = m_State.dump();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    if (error.empty() && FileUtil::WriteAllAtomic(m_StatePath, text, &error)) return;
    Debug::LogError(std::string(LogTag) + "Cannot save the user properties: " + error);
}

void AnalyticsSdk::Record(nlohmann::ordered_json line) {
    line["time"] = NowMilliseconds();
    const std::string text = line.dump();
    if (m_DebugLogging) Debug::Log(std::string(LogTag) + text);
    // The log stays open once opened: one write a line, so a line is in the
    // file whole or not at all.
    if (m_LogFd < 0) m_LogFd = OpenLog(m_LogPath);
    if (m_LogFd < 0) return;
    const std::string withEnd = text + "\n";
    [[maybe_unused]] const ssize_t written = ::write(m_LogFd, withEnd.data(), withEnd.size());
}

void AnalyticsSdk::SetTrackingOptions(const std::vector<std::pair<std::string, bool>>& options) {
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const auto& [name, value] : options) table[name] = value;
    Record({{"call", "setTrackingOptions"}, {"options", std::move(table)}});
}

void AnalyticsSdk::EnableCoppaControl() { Record({{"call", "enableCoppaControl"}}); }

void AnalyticsSdk::TrackSessionEvents(bool enabled) {
    m_TrackSessions = enabled;
    Record({{"call", "trackSessionEvents"}, {"enabled", enabled}});
}

void AnalyticsSdk::Init(std::string apiKey, std::optional<std::string> userId) {
    if (m_Initialized) {
        Debug::LogWarning(std::string(LogTag) + "Already initialised; the second start is ignored.");
        return;
    }
    m_Initialized = true;
    m_ApiKey = std::move(apiKey);
    m_UserId = std::move(userId);
    nlohmann::ordered_json line = {{"call", "init"}, {"hasApiKey", !m_ApiKey.empty()}};
    if (m_UserId) line["userId"] = *m_UserId;
    Record(std::move(line));
    if (m_TrackSessions) LogEvent("session_start");
}

void AnalyticsSdk::SetServerUrl(std::string url) {
    m_ServerUrl = std::move(url);
    Record({{"call", "setServerUrl"}, {"url", m_ServerUrl}});
}

void AnalyticsSdk::SetDebugLogging(bool enabled) {
    m_DebugLogging = enabled;
    Record({{"call", "setDebugLogging"}, {"enabled", enabled}});
}

void AnalyticsSdk::SetUserProperties(const PropertyList& properties) {
    // Only what changes is recorded and sent: callers hand the whole table over often.
    nlohmann::json& known = m_State["userProperties"];
    PropertyList changed;
    for (const auto& [key, value] : properties) {
        const auto present = known.find(key);
        if (present != known.end() && present->is_string() && present->get_ref<const std::string&>() == value) continue;
        known[key] = value;
        changed.emplace_back(key, value);
    }
    if (changed.empty()) return;
    Record({{"call", "setUserProperties"}, {"properties", Table(changed)}});
    StateChanged();
    QueueIdentify("$set", Table(changed));
}

void AnalyticsSdk::SetOnceUserProperty(std::string_view key, std::string_view value) {
    nlohmann::json& known = m_State["userProperties"];
    if (!known.contains(key)) known[std::string(key)] = value;
    Record({{"call", "setOnceUserProperty"}, {"key", key}, {"value", value}});
    StateChanged();
    QueueIdentify("$setOnce", {{std::string(key), value}});
}

void AnalyticsSdk::AddUserProperty(std::string_view key, double amount) {
    nlohmann::json& known = m_State["userProperties"];
    known[std::string(key)] = NumberOf(known, key) + amount;
    Record({{"call", "addUserProperty"}, {"key", key}, {"amount", amount}});
    StateChanged();
    QueueIdentify("$add", {{std::string(key), amount}});
}

void AnalyticsSdk::AddUserProperty(std::string_view key, const PropertyList& values) {
    Record({{"call", "addUserProperty"}, {"key", key}, {"values", Table(values)}});
    QueueIdentify("$add", {{std::string(key), Table(values)}});
}

void AnalyticsSdk::AppendUserProperty(std::string_view key, const PropertyList& values) {
    Record({{"call", "appendUserProperty"}, {"key", key}, {"values", Table(values)}});
    QueueIdentify("$append", {{std::string(key), Table(values)}});
}

void AnalyticsSdk::LogEvent(std::string_view eventName, const PropertyList& properties) {
    nlohmann::ordered_json line = {{"call", "logEvent"}, {"event", eventName}};
    if (!properties.empty()) line["properties"] = Table(properties);
    Record(std::move(line));
    nlohmann::ordered_json event = {{"event_type", eventName}};
    if (!properties.empty()) event["event_properties"] = Table(properties);
    Queue(std::move(event));
}

void AnalyticsSdk::QueueIdentify(std::string_view operation, nlohmann::ordered_json values) {
    Queue({{"event_type", "$identify"}, {"user_properties", {{operation, std::move(values)}}}});
}

void AnalyticsSdk::Queue(nlohmann::ordered_json event) {
    // Before the start and without a server nothing goes out: the log has it all.
    if (!m_Initialized || m_ServerUrl.empty()) return;
    if (m_UserId) event["user_id"] = *m_UserId;
    event["time"] = NowMilliseconds();
    if (m_Pending.empty()) m_FirstPendingTime = m_LastRealtime;
    m_Pending.push_back(std::move(event));
    if (m_Pending.size() > MaxPendingEvents) {
        m_Pending.pop_front();
        Debug::LogWarning(std::string(LogTag) + "Too many events wait for the server; the oldest was dropped.");
    }
}

void AnalyticsSdk::Update(double realtime) {
    if (m_StateChanged) SaveState();
    m_LastRealtime = realtime;
    if (m_Pending.empty() || m_InFlight) return;
    const bool full = m_Pending.size() >= BatchSize;
    const bool due = m_FirstPendingTime && realtime - *m_FirstPendingTime >= UploadPeriod;
    if (full || due) Flush();
}

void AnalyticsSdk::Flush() {
    if (m_InFlight || m_Pending.empty() || m_ServerUrl.empty()) return;
    m_Batch.clear();
    while (!m_Pending.empty() && m_Batch.size() < BatchSize) {
        m_Batch.push_back(std::move(m_Pending.front()));
        m_Pending.pop_front();
    }
    m_FirstPendingTime = m_Pending.empty() ? std::nullopt : std::optional<double>(m_LastRealtime);
    nlohmann::ordered_json body = {{"api_key", m_ApiKey}, {"events", m_Batch}};
    m_InFlight = WebRequest::Post(m_ServerUrl, body.dump(), "application/json");
    auto request = m_InFlight;
    auto operation = request->SendWebRequest();
    std::weak_ptr<bool> alive = m_Alive;
    operation->completed.Add(Tamsel::Delegate<void(AsyncOperation&)>([this, alive, request](AsyncOperation&) {
        const auto living = alive.lock();
        if (!living || !*living || m_InFlight != request) return;
        OnBatchDone(request->result() == WebRequestResult::Success, static_cast<int>(request->responseCode()));
    }));
}

void AnalyticsSdk::OnBatchDone(bool success, int status) {
    m_InFlight.reset();
    if (success) {
        m_Batch.clear();
        return;
    }
    Debug::LogWarning(std::string(LogTag) + "A batch of " + std::to_string(m_Batch.size()) +
                      " events was not taken (status " + std::to_string(status) + "); it is sent again later.");
    // Back to the front, in their order, so nothing is lost or reordered.
    for (auto it = m_Batch.rbegin(); it != m_Batch.rend(); ++it) m_Pending.push_front(std::move(*it));
    while (m_Pending.size() > MaxPendingEvents) m_Pending.pop_front();
    m_Batch.clear();
    m_FirstPendingTime = m_LastRealtime;
}

}  // namespace Engine::Analytics
