// The engine's own logger seen through the framework's logger interface.
// Everything it writes goes to the engine's log sink (Engine::Debug), so a
// test's captured log sees it; a tagged message is written "tag: message".
// `EngineLogger` keeps which logger is the current one: the default one
// until the console logger is installed.
#pragma once

#include <memory>

#include "framework/core/logging/ILogger.h"

namespace Tamsel::Debugging {

class DefaultLogger final : public ILogger {
public:
    std::shared_ptr<Engine::ILogHandler> logHandler() const override;
    void setLogHandler(std::shared_ptr<Engine::ILogHandler> handler) override;
    bool logEnabled() const override;
    void setLogEnabled(bool enabled) override;
    Engine::LogType filterLogType() const override;
    void setFilterLogType(Engine::LogType type) override;
    bool IsLogTypeAllowed(Engine::LogType type) const override;

    void Log(std::string_view message) override;
    void Log(Engine::LogType type, std::string_view message, const Engine::Object* context = nullptr) override;
    void Log(Engine::LogType type, std::string_view tag, std::string_view message,
             const Engine::Object* context = nullptr) override;
    void Log(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr) override;
    void LogWarning(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr) override;
    void LogError(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr) override;
    void LogFormat(Engine::LogType type, std::string_view message) override;
    void LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view message) override;
    void LogException(std::string_view exception, const Engine::Object* context = nullptr) override;
};

/// Which logger the framework's log calls go to.
class EngineLogger {
public:
    /// The engine's default logger (created on first use, never replaced).
    static const std::shared_ptr<ILogger>& Default();
    /// The current logger; may be null, and then log calls do nothing.
    static std::shared_ptr<ILogger> Current();
    static void SetCurrent(std::shared_ptr<ILogger> logger);
};

}  // namespace Tamsel::Debugging
