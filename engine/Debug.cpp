/*
 * Carries a message from the static entry points through one shared logger to the current handler,
 * then to the application's listeners. The logger applies its enabled flag and type filter first,
 * so a dropped message reaches neither. Handlers are held by shared pointer and called outside the
 * logger's lock, which lets one be exchanged while another thread still logs through it. A scoped
 * capture relies on this exchange, swapping its own handler in and the earlier one back.
 */
#include "engine/Debug.h"

#include <cstdio>
#include <thread>

#include "engine/Application.h"
#include "engine/Object.h"

namespace Engine {

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

namespace {
// One lock for all stderr handlers, so lines from two instances do not mix. It is built on first
// use, which also serves logging during static initialisation.
std::mutex& StderrMutex() {
    static std::mutex s_Mutex;
    return s_Mutex;
}
}  // namespace

void StderrLogHandler::LogFormat(LogType type, const Object* context, std::string_view message) {
    std::lock_guard lock(StderrMutex());
    if (context != nullptr) {
        // A string view need not end in a null, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s (%s)\n", ToString(type), static_cast<int>(message.size()), message.data(),
                     context->name().c_str());
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", ToString(type), static_cast<int>(message.size()), message.data());
    }
}

void StderrLogHandler::LogException(std::string_view exception, const Object* context) {
    LogFormat(LogType::Exception, context, exception);
}

void CaptureLogHandler::LogFormat(LogType type, const Object*, std::string_view message) {
    std::lock_guard lock(m_Mutex);
    m_Entries.push_back({type, std::string(message)});
}

void CaptureLogHandler::LogException(std::string_view exception, const Object* context) {
    LogFormat(LogType::Exception, context, exception);
}

// Returns a copy, which stays valid while other threads go on logging.
std::vector<CaptureLogHandler::Entry> CaptureLogHandler::Entries() const {
    std::lock_guard lock(m_Mutex);
    return m_Entries;
}

bool CaptureLogHandler::Contains(std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    for (const auto& e : m_Entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool CaptureLogHandler::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    for (const auto& e : m_Entries)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t CaptureLogHandler::Count(LogType type) const {
    std::lock_guard lock(m_Mutex);
    std::size_t n = 0;
    for (const auto& e : m_Entries)
        if (e.type == type) ++n;
    return n;
}

void CaptureLogHandler::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Entries.clear();
}

bool Logger::logEnabled() const {
    std::lock_guard lock(m_Mutex);
    return m_Enabled;
}

void Logger::setLogEnabled(bool enabled) {
    std::lock_guard lock(m_Mutex);
    m_Enabled = enabled;
}

// The returned pointer keeps the handler alive for the caller even if another thread replaces it
// straight after.
std::shared_ptr<ILogHandler> Logger::logHandler() const {
    std::lock_guard lock(m_Mutex);
    return m_Handler;
}

// Null selects a new stderr handler, so the logger is never left without one.
void Logger::setLogHandler(std::shared_ptr<ILogHandler> handler) {
    std::lock_guard lock(m_Mutex);
    m_Handler = handler ? std::move(handler) : std::make_shared<StderrLogHandler>();
}

// With the filter at Warning (2), Error (0), Assert (1) and Warning pass and Log (3) is dropped.
// Exception has the highest number but passes whenever logging is enabled, so it is handled before
// the comparison; as a filter it lets only exceptions through.
bool Logger::IsLogTypeAllowed(LogType type) const {
    if (!logEnabled()) return false;
    if (type == LogType::Exception) return true;
    if (filterLogType == LogType::Exception) return false;
    return static_cast<int>(type) <= static_cast<int>(filterLogType.load());
}

namespace {

// The thread that runs the frames (static initialisation runs on it). The
// listeners are main-thread objects, so messages logged by worker threads
// reach the log sink only.
const std::thread::id s_MainThread = std::this_thread::get_id();

/// Tells the application's listeners about a message, once: what a listener
/// logs in turn is not raised again.
void RaiseMessageReceived(LogType type, std::string_view message) {
    thread_local bool t_Raising = false;
    if (t_Raising || std::this_thread::get_id() != s_MainThread || Application::logMessageReceived().Empty()) return;
    t_Raising = true;
    // Clears the flag even when a listener throws; otherwise no later message would be raised.
    struct Reset {
        ~Reset() { t_Raising = false; }
    } reset;
    Application::logMessageReceived().Invoke(message, std::string_view(), type);
}

}  // namespace

void Logger::Log(LogType type, std::string_view message, const Object* context) {
    if (!IsLogTypeAllowed(type)) return;
    if (auto handler = logHandler()) handler->LogFormat(type, context, message);
    RaiseMessageReceived(type, message);
}

// The type filter is not asked; only the enabled flag can stop an exception.
void Logger::LogException(std::string_view exception, const Object* context) {
    if (!logEnabled()) return;
    if (auto handler = logHandler()) handler->LogException(exception, context);
    RaiseMessageReceived(LogType::Exception, exception);
}

Logger& Debug::logger() {
    static Logger s_Logger;
    return s_Logger;
}

void Debug::Log(std::string_view message, const Object* context) { logger().Log(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) {
    logger().Log(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
    logger().Log(LogType::Error, message, context);
}
void Debug::LogAssertion(std::string_view message, const Object* context) {
    logger().Log(LogType::Assert, message, context);
}
void Debug::LogException(std::string_view message, const Object* context) { logger().LogException(message, context); }
void Debug::LogException(const std::exception& exception, const Object* context) {
    logger().LogException(exception.what(), context);
}

// The null handler makes the logger build a new stderr handler.
void Debug::ResetLogger() {
    logger().setLogHandler(nullptr);
    logger().setLogEnabled(true);
    logger().filterLogType = LogType::Log;
}

// The previous handler is read in the initialiser list, before the capture replaces it. Nested
// captures must end in reverse order, or an outer handler is restored too early.
ScopedLogCapture::ScopedLogCapture()
    : m_Capture(std::make_shared<CaptureLogHandler>()), m_Previous(Debug::logger().logHandler()) {
    Debug::logger().setLogHandler(m_Capture);
}

ScopedLogCapture::~ScopedLogCapture() { Debug::logger().setLogHandler(m_Previous); }

}  // namespace Engine
