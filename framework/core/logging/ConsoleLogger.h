// The logger the framework installs on a device: it remembers every tag it
// has seen, drops the messages of tags a developer switched off, and in
// release builds keeps only exceptions. Tags compare ignoring letter case.
// Messages that pass are handed to the engine's default logger. Every member
// is safe to call from any thread; the tag events are raised outside the
// logger's lock, on the thread that logged.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "framework/core/logging/ILogger.h"
#include "framework/core/logging/ITagLogger.h"

namespace Tamsel::Debugging {

class ConsoleLogger final : public ILogger, public ITagLogger {
public:
    /// Starts with the known and the switched-off tags (from the preferences).
    ConsoleLogger(const std::vector<std::string>& tags = {}, const std::vector<std::string>& disabledTags = {});

    /// Every tag seen, in the order first seen.
    std::vector<std::string> Tags() const;
    /// The switched-off tags.
    std::vector<std::string> DisabledTags() const;

    std::shared_ptr<Engine::ILogHandler> logHandler() const override;
    void setLogHandler(std::shared_ptr<Engine::ILogHandler> handler) override;
    bool logEnabled() const override;
    void setLogEnabled(bool enabled) override;
    Engine::LogType filterLogType() const override;
    void setFilterLogType(Engine::LogType type) override;
    bool IsLogTypeAllowed(Engine::LogType type) const override;

    void Log(std::string_view message) override;
    void Log(Engine::LogType type, std::string_view message, const Engine::Object* context = nullptr) override;
    /// Obeys only the tag filter; the default logger applies its own type filter.
    void Log(Engine::LogType type, std::string_view tag, std::string_view message,
             const Engine::Object* context = nullptr) override;
    void Log(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr) override;
    void LogWarning(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr) override;
    void LogError(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr) override;
    /// Written when information is allowed, whatever the type.
    void LogFormat(Engine::LogType type, std::string_view message) override;
    /// As above, handed straight to the default logger's handler.
    void LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view message) override;
    /// Always written.
    void LogException(std::string_view exception, const Engine::Object* context = nullptr) override;

    /// A null tag (a default-constructed view) raises ArgumentNullException.
    bool IsTagEnabled(std::string_view tag) const override;
    void SetTagEnabled(std::string_view tag, bool isEnabled) override;
    void RemoveTag(std::string_view tag);

    /// Makes a logger the engine's current one; null raises ArgumentNullException.
    static void SetEngineLogger(std::shared_ptr<ILogger> logger);
    /// Puts the engine's default logger back.
    static void ResetEngineLogger();

    using TagEvent = Tamsel::Event<ConsoleLogger*, const std::string&>;
    TagEvent TagAdded;
    TagEvent TagDisabled;
    TagEvent TagEnabled;
    TagEvent TagRemoved;

private:
    struct NoCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    /// Adds the tag to Tags; raises TagAdded (after the lock) when it is new.
    void NoteTag(std::string_view tag);
    bool IsDisabled(std::string_view tag) const;
    bool IsLogTypeAllowedLocked(Engine::LogType type) const;

    mutable std::mutex m_Mutex;
    std::vector<std::string> m_TagOrder;           // tags in the order first seen
    std::set<std::string, NoCase> m_Tags;          // the same, for look-up
    std::set<std::string, NoCase> m_DisabledTags;  // switched-off tags
    std::vector<std::string> m_DisabledOrder;      // the same, in the order switched off
    Engine::LogType m_FilterLogType;
    bool m_LogEnabled;
    std::shared_ptr<Engine::ILogHandler> m_LogHandler;
};

}  // namespace Tamsel::Debugging
