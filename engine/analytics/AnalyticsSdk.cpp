/*
 * Writes analytics calls as JSON lines to a local log and, once started with a server, turns
 * events and property changes into batches posted to it. A call goes through Record to the log and
 * through Queue to m_Pending; Update saves what changed and lets Flush move the oldest events into
 * m_Batch and post them; OnBatchDone then drops the batch or puts it back. m_Batch holds events
 * only while m_InFlight is set, which keeps it to one request at a time. Waits are measured on the
 * realtime given to Update. Nothing is locked, so calls, updates and answers must share one
 * thread.
 */
#include "engine/analytics/AnalyticsSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/Debug.h"
#include "engine/Delegate.h"
#include "engine/FileUtil.h"
#include "engine/RunSeed.h"
#include "engine/net/WebRequest.h"

namespace Engine::Analytics {

namespace {

constexpr std::string_view LogTag = "[ProductAnalytics] ";

// Wall-clock time for the stamps in log lines and events; the upload and retry waits use Update's
// realtime instead.
std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A key given twice keeps its first place and takes its last value: a=1, b=2, a=3 gives
// {"a":"3","b":"2"}. An empty list gives an empty object, not null.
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
        // The whole text has to be a number: "12" gives 12, while "12px" and an empty text fall
        // through to 0.
        if (end != text.c_str() && *end == '\0') return value;
    }
    return 0.0;
}

/// JSON text that never throws: a byte that is not UTF-8 (which the calls
/// refuse before it gets here) would be replaced.
template <class Json>
std::string Text(const Json& json) {
    // The indent of -1 keeps the JSON on one line, and line breaks inside strings are escaped, so
    // a log record cannot spread over several lines.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The text with its non-UTF-8 bytes shown as "\xNN", for a log line.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 64)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out.push_back(c);
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out.append("\\x").push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        }
    }
    return out;
}

/// Whether the bytes are UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        if (length == 0 || lead > 0xf4 || i + length > text.size()) return false;
        // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4. For
        // the bytes c3 a9 that is 3, and the loop makes (3 << 6) | 0x29 = 0xe9.
        std::uint32_t code = lead & (0x7fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3fu);
        }
        // The smallest value that needs this length. The bytes c0 80 decode to 0, which is below
        // 0x80, so this longer spelling of a one-byte value is refused.
        const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

/// True when the key and value are UTF-8; otherwise one logged error.
bool AcceptedText(std::string_view what, std::string_view key, std::string_view value = {}) {
    if (IsUtf8(key) && IsUtf8(value)) return true;
    Debug::LogError(std::string(LogTag) + "The " + std::string(what) + " \"" + Printable(key) +
                    "\" is not valid UTF-8; it is refused.");
    return false;
}

/// The pairs whose key and value are UTF-8 (each other one logged).
PropertyList AcceptedPairs(std::string_view what, const PropertyList& values) {
    PropertyList accepted;
    accepted.reserve(values.size());
    for (const auto& pair : values)
        if (AcceptedText(what, pair.first, pair.second)) accepted.push_back(pair);
    return accepted;
}

/// Whether a status refuses the batch itself: sending it again cannot help.
bool IsRefusal(int status) { return status >= 400 && status < 500 && status != 408 && status != 429; }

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
    // O_NOFOLLOW makes the open fail if a link has taken the path since the test above, and
    // O_CLOEXEC keeps the descriptor out of programs started later. A folder that could not be
    // created also shows up here, as a failed open.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) Debug::LogError(std::string(LogTag) + "Cannot open the call log " + path.string() + ".");
    return fd;
}

}  // namespace

AnalyticsSdk::AnalyticsSdk(std::filesystem::path folder)
    : m_Alive(std::make_shared<bool>(true)), m_Jitter(RunSeed() ^ 0x5eed'a11cu) {
    if (folder.empty()) folder = Application::persistentDataPath();
    m_LogPath = folder / LogFileName;
    m_StatePath = folder / StateFileName;
    m_QueuePath = folder / QueueFileName;
    // What a write killed before its rename left of the client's own files.
    FileUtil::RemoveStaleTemporaries(folder, {StateFileName, QueueFileName});
    // Needs the paths set above. It leaves "userProperties" in m_State as an object in every case,
    // which the setters and the const lookup in UserProperties() depend on.
    LoadState();
    LoadQueue();
}

AnalyticsSdk::~AnalyticsSdk() {
    if (m_StateChanged) SaveState();
    *m_Alive = false;
    if (m_InFlight) {
        // The alive flag is already false here, so an answer that the abort sets off returns from
        // Flush's callback at once. Otherwise it could enter OnBatchDone and handle the same batch
        // a second time.
        m_InFlight->Abort();
        m_InFlight.reset();
        // The batch in flight waits again, first, for the next launch.
        for (auto it = m_Batch.rbegin(); it != m_Batch.rend(); ++it) m_Pending.push_front(std::move(*it));
        m_Batch.clear();
        m_QueueChanged = true;
    }
    if (m_QueueChanged) SaveQueue();
    if (m_LogFd >= 0) ::close(m_LogFd);
}

void AnalyticsSdk::LoadQueue() {
    std::error_code ec;
    // The link itself is looked at, not its target. A link is therefore no regular file, leaves
    // the text unset and is moved aside like an unreadable queue.
    const auto status = std::filesystem::symlink_status(m_QueuePath, ec);
    if (ec || !std::filesystem::exists(status)) return;
    m_QueueOnDisk = true;
    std::optional<std::string> text;
    if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(m_QueuePath, ec) <= MaxQueueFileBytes &&
        !ec)
        text = FileUtil::ReadAll(m_QueuePath);
    // With exceptions turned off, broken JSON gives a discarded value, which is no object; a file
    // that was not read gives null. Both end in the branch below.
    const nlohmann::ordered_json parsed =
        text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    const auto events = parsed.is_object() ? parsed.find("events") : parsed.end();
    if (!parsed.is_object() || events == parsed.end() || !events->is_array()) {
        Debug::LogError(std::string(LogTag) + "The waiting events are unreadable; they are moved aside (" +
                        m_QueuePath.string() + ").");
        FileUtil::MoveAside(m_QueuePath);
        m_QueueOnDisk = false;
        return;
    }
    std::size_t unusable = 0;
    for (const auto& event : *events) {
        if (event.is_object() && event.contains("event_type"))
            m_Pending.push_back(event);
        else
            ++unusable;
    }
    if (unusable != 0)
        Debug::LogWarning(std::string(LogTag) + std::to_string(unusable) +
                          " saved events that are not events were dropped.");
    // The file can hold more than the bound, since SaveQueue writes the batch in flight as well:
    // 30 + 1000 events lose their oldest 30 here.
    TrimPending();
    // They go out with the first batch of this launch.
    if (!m_Pending.empty()) m_FirstPendingTime = 0.0;
}

void AnalyticsSdk::SaveQueue() {
    // Cleared before the write, so a failing disk is not tried again on each frame; the next
    // change to the queue sets it again.
    m_QueueChanged = false;
    if (m_Pending.empty() && m_Batch.empty()) {
        if (!m_QueueOnDisk) return;
        std::error_code ec;
        std::filesystem::remove(m_QueuePath, ec);
        m_QueueOnDisk = ec.value() != 0;
        return;
    }
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    // The batch was taken from the front of the queue, so writing it first keeps the events in the
    // order they happened. It stays in the file until OnBatchDone has settled it.
    for (const auto& event : m_Batch) events.push_back(event);
    for (const auto& event : m_Pending) events.push_back(event);
    std::string error;
    if (FileUtil::WriteAllAtomic(m_QueuePath, Text(nlohmann::ordered_json{{"events", std::move(events)}}), &error)) {
        m_QueueOnDisk = true;
        return;
    }
    Debug::LogError(std::string(LogTag) + "Cannot save the waiting events: " + error);
}

// Only m_Pending counts towards the bound; a batch in flight comes on top of it. New events are
// added at the back, so the front holds the oldest.
void AnalyticsSdk::TrimPending() {
    if (m_Pending.size() <= MaxPendingEvents) return;
    const std::size_t dropped = m_Pending.size() - MaxPendingEvents;
    m_Pending.erase(m_Pending.begin(), m_Pending.begin() + static_cast<std::ptrdiff_t>(dropped));
    Debug::LogWarning(std::string(LogTag) + "Too many events wait for the server; the oldest " +
                      std::to_string(dropped) + " were dropped.");
}

void AnalyticsSdk::LoadState() {
    m_State = nlohmann::json::object();
    m_SavedStateText.reset();
    if (const auto text = FileUtil::ReadAll(m_StatePath)) {
        nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object() && parsed.contains("userProperties") && parsed["userProperties"].is_object()) {
            m_State = std::move(parsed);
            m_SavedStateText = *text;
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
    // This JSON type sorts its keys, so equal properties give equal text whatever order they were
    // set in. The comparison below relies on that.
    std::string text = Text(m_State);
    // The same properties set again (as every launch pushes them) leave the
    // file as it is: no write and no flush to the disk.
    if (m_SavedStateText == text) return;
    std::string error;
    if (FileUtil::WriteAllAtomic(m_StatePath, text, &error)) {
        m_SavedStateText = std::move(text);
        return;
    }
    // After a failed write the remembered text is forgotten, so the next save writes even if the
    // state is back to what was saved before.
    m_SavedStateText.reset();
    Debug::LogError(std::string(LogTag) + "Cannot save the user properties: " + error);
}

void AnalyticsSdk::Record(nlohmann::ordered_json line) {
    line["time"] = NowMilliseconds();
    const std::string text = Text(line);
    if (m_DebugLogging) Debug::Log(std::string(LogTag) + text);
    const std::string withEnd = text + "\n";
    if (!PrepareLog(withEnd.size())) return;
    // One write a line, so a line is in the file whole or not at all.
    const ssize_t written = ::write(m_LogFd, withEnd.data(), withEnd.size());
    // Counts the bytes that really went out. A failed write returns -1, which would become a huge
    // size if it were added.
    if (written > 0) m_LogBytes += static_cast<std::size_t>(written);
}

// Rotation happens before the line that would pass the bound: at 1048500 bytes, a line of 100
// would make 1048600, more than 1048576. A file found full on opening sends the method through a
// second pass, which renames it and opens an empty one. An empty log takes a line of any length,
// which ends the recursion. After a failed open or rename m_LogBroken stops later attempts.
bool AnalyticsSdk::PrepareLog(std::size_t lineBytes) {
    if (m_LogBroken) return false;
    if (m_LogFd >= 0 && m_LogBytes + lineBytes <= MaxLogBytes) return true;
    if (m_LogFd >= 0) {
        // Full: the log becomes the backup (replacing the older one) and begins again.
        ::close(m_LogFd);
        m_LogFd = -1;
        std::filesystem::path backup = m_LogPath;
        backup += LogBackupSuffix;
        std::error_code ec;
        std::filesystem::rename(m_LogPath, backup, ec);
        if (ec) {
            Debug::LogError(std::string(LogTag) + "Cannot rotate the call log to " + backup.string() + " (" +
                            ec.message() + "); nothing more is written.");
            m_LogBroken = true;
            return false;
        }
    }
    m_LogFd = OpenLog(m_LogPath);
    if (m_LogFd < 0) {
        m_LogBroken = true;
        return false;
    }
    struct stat info {};
    m_LogBytes = ::fstat(m_LogFd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    // A log already full from earlier runs is rotated before the line.
    if (m_LogBytes != 0 && m_LogBytes + lineBytes > MaxLogBytes) return PrepareLog(lineBytes);
    return true;
}

void AnalyticsSdk::SetTrackingOptions(const std::vector<std::pair<std::string, bool>>& options) {
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const auto& [name, value] : options) table[name] = value;
    Record({{"call", "setTrackingOptions"}, {"options", std::move(table)}});
}

void AnalyticsSdk::EnableCoppaControl() { Record({{"call", "enableCoppaControl"}}); }

void AnalyticsSdk::TrackSessionEvents(bool enabled) {
    // Init reads this once, so it has to be set before Init for "session_start" to be logged.
    m_TrackSessions = enabled;
    Record({{"call", "trackSessionEvents"}, {"enabled", enabled}});
}

void AnalyticsSdk::Init(std::string apiKey, std::optional<std::string> userId) {
    if (m_Initialized) {
        Debug::LogWarning(std::string(LogTag) + "Already initialised; the second start is ignored.");
        return;
    }
    // Set before the LogEvent call below, because Queue discards events while the client is not
    // started. That event also needs the server URL to be set already; without one it reaches the
    // log but is not sent.
    m_Initialized = true;
    m_ApiKey = std::move(apiKey);
    m_UserId = std::move(userId);
    nlohmann::ordered_json line = {{"call", "init"}, {"hasApiKey", !m_ApiKey.empty()}};
    if (m_UserId) line["userId"] = *m_UserId;
    Record(std::move(line));
    if (m_TrackSessions) LogEvent("session_start");
}

void AnalyticsSdk::SetServerUrl(std::string url) {
    // Setting the same address again keeps a running retry wait. Events already waiting stay in
    // the queue and go to the new address with the next batch.
    if (url != m_ServerUrl) {
        m_Failures = 0;
        m_RetryAt.reset();
    }
    m_ServerUrl = std::move(url);
    Record({{"call", "setServerUrl"}, {"url", m_ServerUrl}});
}

void AnalyticsSdk::SetRequestTimeout(double seconds) {
    // Zero, negative, infinite and NaN values are ignored and the earlier timeout stays. A new one
    // applies from the next batch on.
    if (seconds > 0.0 && std::isfinite(seconds)) m_RequestTimeout = seconds;
}

void AnalyticsSdk::SetDebugLogging(bool enabled) {
    m_DebugLogging = enabled;
    Record({{"call", "setDebugLogging"}, {"enabled", enabled}});
}

void AnalyticsSdk::SetUserProperties(const PropertyList& properties) {
    // Only what changes is recorded and sent: callers hand the whole table over often.
    nlohmann::json& known = m_State["userProperties"];
    PropertyList changed;
    for (const auto& [key, value] : AcceptedPairs("user property", properties)) {
        const auto present = known.find(key);
        // Only a text can count as unchanged: a number left by AddUserProperty differs from any
        // text and is replaced. If a key comes twice with different values, both pass here and
        // Table keeps the last.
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
    if (!AcceptedText("user property", key, value)) return;
    nlohmann::json& known = m_State["userProperties"];
    // Only the local state keeps the first value. The log line and the "$setOnce" event below go
    // out on each accepted call, even when the property is already known.
    if (!known.contains(key)) known[std::string(key)] = value;
    Record({{"call", "setOnceUserProperty"}, {"key", key}, {"value", value}});
    StateChanged();
    QueueIdentify("$setOnce", {{std::string(key), value}});
}

void AnalyticsSdk::AddUserProperty(std::string_view key, double amount) {
    if (!AcceptedText("user property", key)) return;
    // JSON has no form for infinity or NaN; the library would write null, and the saved sum would
    // be lost.
    if (!std::isfinite(amount)) {
        Debug::LogError(std::string(LogTag) + "The amount added to \"" + Printable(key) +
                        "\" is not a finite number; it is refused.");
        return;
    }
    nlohmann::json& known = m_State["userProperties"];
    // The sum is stored as a number even where a text stood: "3" plus 2 becomes 5. The event below
    // carries the amount, 2, and not the sum.
    known[std::string(key)] = NumberOf(known, key) + amount;
    Record({{"call", "addUserProperty"}, {"key", key}, {"amount", amount}});
    StateChanged();
    QueueIdentify("$add", {{std::string(key), amount}});
}

void AnalyticsSdk::AddUserProperty(std::string_view key, const PropertyList& values) {
    if (!AcceptedText("user property", key)) return;
    // Pairs that are not UTF-8 are left out and the rest still go. This form does not touch
    // m_State, so the local properties do not show it.
    const PropertyList accepted = AcceptedPairs("user property", values);
    Record({{"call", "addUserProperty"}, {"key", key}, {"values", Table(accepted)}});
    QueueIdentify("$add", {{std::string(key), Table(accepted)}});
}

void AnalyticsSdk::AppendUserProperty(std::string_view key, const PropertyList& values) {
    if (!AcceptedText("user property", key)) return;
    const PropertyList accepted = AcceptedPairs("user property", values);
    Record({{"call", "appendUserProperty"}, {"key", key}, {"values", Table(accepted)}});
    QueueIdentify("$append", {{std::string(key), Table(accepted)}});
}

void AnalyticsSdk::LogEvent(std::string_view eventName, const PropertyList& properties) {
    if (!AcceptedText("event", eventName)) return;
    // A refused property is left out and the event still goes; only a refused name stops the whole
    // call.
    const PropertyList accepted = AcceptedPairs("event property", properties);
    nlohmann::ordered_json line = {{"call", "logEvent"}, {"event", eventName}};
    if (!accepted.empty()) line["properties"] = Table(accepted);
    Record(std::move(line));
    nlohmann::ordered_json event = {{"event_type", eventName}};
    if (!accepted.empty()) event["event_properties"] = Table(accepted);
    Queue(std::move(event));
}

void AnalyticsSdk::QueueIdentify(std::string_view operation, nlohmann::ordered_json values) {
    // Setting level to 3 gives
    // {"event_type":"$identify","user_properties":{"$set":{"level":"3"}}}.
    Queue({{"event_type", "$identify"}, {"user_properties", {{operation, std::move(values)}}}});
}

void AnalyticsSdk::Queue(nlohmann::ordered_json event) {
    // Before the start and without a server nothing goes out: the log has it all.
    if (!m_Initialized || m_ServerUrl.empty()) return;
    if (m_UserId) event["user_id"] = *m_UserId;
    // Stamped when queued, so an event that waits, is sent again or is loaded by a later launch
    // keeps the time it happened.
    event["time"] = NowMilliseconds();
    // Set only when the queue was empty, so it stays the time of the oldest waiting event.
    if (m_Pending.empty()) m_FirstPendingTime = m_LastRealtime;
    m_Pending.push_back(std::move(event));
    m_QueueChanged = true;
    TrimPending();
}

void AnalyticsSdk::Update(double realtime) {
    if (m_StateChanged) SaveState();
    if (m_QueueChanged) SaveQueue();
    // Stored before Flush runs, because Flush compares it with the retry time and restarts the
    // waiting period from it.
    m_LastRealtime = realtime;
    if (m_Pending.empty() || m_InFlight) return;
    const bool full = m_Pending.size() >= BatchSize;
    // An event queued at 12.0 is due at 42.0. Events loaded from the file count from 0.0, so they
    // are due once realtime reaches 30.
    const bool due = m_FirstPendingTime && realtime - *m_FirstPendingTime >= UploadPeriod;
    if (full || due) Flush();
}

void AnalyticsSdk::Flush() {
    if (m_InFlight || m_Pending.empty() || m_ServerUrl.empty() || !m_Initialized) return;
    if (m_RetryAt && m_LastRealtime < *m_RetryAt) return;
    m_Batch.clear();
    while (!m_Pending.empty() && m_Batch.size() < BatchSize) {
        m_Batch.push_back(std::move(m_Pending.front()));
        m_Pending.pop_front();
    }
    // What stays behind starts a new period. With 75 waiting, 30 go now and 45 remain, still a
    // full batch for the first Update after the answer; the last 15 then wait for more events or
    // the period. The queue file needs no rewrite here, as it holds batch and queue together.
    m_FirstPendingTime = m_Pending.empty() ? std::nullopt : std::optional<double>(m_LastRealtime);
    nlohmann::ordered_json body = {{"api_key", m_ApiKey}, {"events", m_Batch}};
    m_InFlight = WebRequest::Post(m_ServerUrl, Text(body), "application/json");
    m_InFlight->setTimeout(m_RequestTimeout);
    m_InFlight->setConnectTimeout(std::min(m_RequestTimeout, 10.0));
    // A batch is posted to the server set, never to where an answer points.
    m_InFlight->setRedirectLimit(0);
    // m_InFlight is set before the request is sent, so even an answer that comes during the
    // sending finds it equal to its own request. The copy held by the callback keeps the request
    // alive after OnBatchDone resets m_InFlight.
    auto request = m_InFlight;
    auto operation = request->SendWebRequest();
    std::weak_ptr<bool> alive = m_Alive;
    operation->completed.Add(Tamsel::Delegate<void(AsyncOperation&)>([this, alive, request](AsyncOperation&) {
        const auto living = alive.lock();
        // The order matters: a member may be read only after both tests have shown that the client
        // still exists. The last test ignores an answer to a request that is no longer the current
        // one.
        if (!living || !*living || m_InFlight != request) return;
        const int status = static_cast<int>(request->responseCode());
        OnBatchDone(request->result() == WebRequestResult::Success && status >= 200 && status < 300, status);
    }));
}

void AnalyticsSdk::OnBatchDone(bool success, int status) {
    m_InFlight.reset();
    // Whatever the outcome, the batch is dropped or returns to the queue, so the next Update has
    // to rewrite the file.
    m_QueueChanged = true;
    if (success) {
        m_Batch.clear();
        m_Failures = 0;
        m_RetryAt.reset();
        return;
    }
    if (IsRefusal(status)) {
        // The same batch would be refused again: it goes, and the queue moves on.
        Debug::LogError(std::string(LogTag) + "The server refused a batch of " + std::to_string(m_Batch.size()) +
                        " events (status " + std::to_string(status) + "); they are dropped.");
        m_Batch.clear();
        // A refusal does not count as a failure in a row, so the next batch can go without a retry
        // wait.
        m_Failures = 0;
        m_RetryAt.reset();
        return;
    }
    m_Failures = std::min(m_Failures + 1, 64);
    // The ceilings run 5, 10, 20 and so on; the eighth failure would give 5 * 128 = 640 and is
    // held at 600. Limiting the exponent to 30 keeps the power small however long the failures go
    // on.
    const double ceiling = std::min(RetryCapSeconds, RetryBaseSeconds * std::ldexp(1.0, std::min(m_Failures - 1, 30)));
    // On the third failure the ceiling is 20, so the wait lies between 10 and 20 seconds.
    const double wait = ceiling * (0.5 + 0.5 * static_cast<double>(m_Jitter.value()));
    m_RetryAt = m_LastRealtime + wait;
    Debug::LogWarning(std::string(LogTag) + "A batch of " + std::to_string(m_Batch.size()) +
                      " events was not taken (status " + std::to_string(status) + "); it is sent again in " +
                      std::to_string(static_cast<int>(std::ceil(wait))) + " s.");
    // Back to the front, in their order, so nothing is lost or reordered.
    for (auto it = m_Batch.rbegin(); it != m_Batch.rend(); ++it) m_Pending.push_front(std::move(*it));
    m_Batch.clear();
    // The returned batch is now the oldest part: if the queue filled to 1000 meanwhile, a batch of
    // 30 is what gets dropped.
    TrimPending();
    m_FirstPendingTime = m_LastRealtime;
}

}  // namespace Engine::Analytics
