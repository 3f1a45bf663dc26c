// The engine's log sink. Everything the engine and the layers above it log
// ends here: by default on standard error, in tests in a capture handler that
// assertions can read. The handler is exchangeable and every call is safe
// from any thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Format.h"

namespace Engine {

class Object;

/// Kinds of log messages, in the engine's order of severity for filtering.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogType type);

/// Receives every message that passes the logger's filter.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, const Object* context, std::string_view message) = 0;
    virtual void LogException(std::string_view exception, const Object* context) = 0;
};

/// Writes to standard error, one line a message.
class StderrLogHandler final : public ILogHandler {
public:
    void LogFormat(LogType type, const Object* context, std::string_view message) override;
    void LogException(std::string_view exception, const Object* context) override;
};

/// Keeps every message for tests.
class CaptureLogHandler final : public ILogHandler {
public:
    struct Entry {
        LogType type;
        std::string message;
    };

    void LogFormat(LogType type, const Object* context, std::string_view message) override;
    void LogException(std::string_view exception, const Object* context) override;

    std::vector<Entry> Entries() const;
    /// True when a message of the type (any type when omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    std::size_t Count(LogType type) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
};

/// The engine's logger: an enabled flag, a filter and the current handler.
class Logger {
public:
    /// Messages less severe than this are dropped (Log lets all through).
    std::atomic<LogType> filterLogType{LogType::Log};

    bool logEnabled() const;
    void setLogEnabled(bool enabled);

    std::shared_ptr<ILogHandler> logHandler() const;
    void setLogHandler(std::shared_ptr<ILogHandler> handler);

    bool IsLogTypeAllowed(LogType type) const;
    void Log(LogType type, std::string_view message, const Object* context = nullptr);
    void LogException(std::string_view exception, const Object* context = nullptr);

private:
    mutable std::mutex m_Mutex;
    bool m_Enabled = true;
    std::shared_ptr<ILogHandler> m_Handler = std::make_shared<StderrLogHandler>();
};

/// Static entry points, as the game calls them.
class Debug {
public:
    static Logger& logger();

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    static void LogException(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);

    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Log(Tamsel::Format(format, args...));
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarning(Tamsel::Format(format, args...));
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Tamsel::Format(format, args...));
    }

    /// Puts the default handler and filter back.
    static void ResetLogger();
};

/// Installs a capture handler for its lifetime and restores the previous one.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CaptureLogHandler& log() { return *m_Capture; }
    const CaptureLogHandler* operator->() const { return m_Capture.get(); }

private:
    std::shared_ptr<CaptureLogHandler> m_Capture;
    std::shared_ptr<ILogHandler> m_Previous;
};

}  // namespace Engine
