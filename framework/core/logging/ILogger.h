// The logger interface of the engine as the framework sees it: a filter, an
// enabled flag, the handler messages end in, and the tagged and untagged log
// calls. The engine's own logger is wrapped by `DefaultLogger`; the
// framework's `ConsoleLogger` implements it over the default one.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Debug.h"

namespace Tamsel::Debugging {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual std::shared_ptr<Engine::ILogHandler> logHandler() const = 0;
    virtual void setLogHandler(std::shared_ptr<Engine::ILogHandler> handler) = 0;
    virtual bool logEnabled() const = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    virtual Engine::LogType filterLogType() const = 0;
    virtual void setFilterLogType(Engine::LogType type) = 0;

    /// Whether a message of the type would be written.
    virtual bool IsLogTypeAllowed(Engine::LogType type) const = 0;

    /// Untagged messages.
    virtual void Log(std::string_view message) = 0;
    virtual void Log(Engine::LogType type, std::string_view message, const Engine::Object* context = nullptr) = 0;
    /// Tagged messages of a given type.
    virtual void Log(Engine::LogType type, std::string_view tag, std::string_view message,
                     const Engine::Object* context = nullptr) = 0;
    /// Tagged information, warnings and errors.
    virtual void Log(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr) = 0;
    virtual void LogWarning(std::string_view tag, std::string_view message,
                            const Engine::Object* context = nullptr) = 0;
    virtual void LogError(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr) = 0;
    /// An already formatted message, without and with a context.
    virtual void LogFormat(Engine::LogType type, std::string_view message) = 0;
    virtual void LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view message) = 0;
    /// An exception's text.
    virtual void LogException(std::string_view exception, const Engine::Object* context = nullptr) = 0;
};

}  // namespace Tamsel::Debugging
