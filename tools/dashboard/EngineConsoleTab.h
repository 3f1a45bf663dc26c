// The dashboard's "Engine Console": every message of the engine's log,
// errors and exceptions in red, warnings in yellow, with a switch that adds
// each message's stack trace.
#pragma once

#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "tools/dashboard/ConsoleTab.h"
#include "tools/dashboard/ConsoleTabEvent.h"
#include "tools/dashboard/ConsoleTabLayout.h"

namespace Tamsel::Debugging::Dashboard {

class EngineConsoleTabEvent : public ConsoleTabEvent {
public:
    EngineConsoleTabEvent(std::string logString, std::string stackTrace, Engine::LogType logType, Engine::Text* text);

    const std::string& LogString() const { return _logString; }
    const std::string& StackTrace() const { return _stackTrace; }
    Engine::LogType LogType() const { return _logType; }

private:
    std::string _logString;
    std::string _stackTrace;
    Engine::LogType _logType;
};

class EngineConsoleTabLayout : public ConsoleTabLayout {
public:
    Engine::Toggle* StackTraceToggle() const { return _stackTraceToggle.get(); }

    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<EngineConsoleTabLayout>& f);

private:
    Engine::Ref<Engine::Toggle> _stackTraceToggle;
};

class EngineConsoleTab : public ConsoleTab<EngineConsoleTabEvent, EngineConsoleTabLayout> {
public:
    static constexpr std::string_view TabName = "Engine Console";
    static constexpr std::string_view ContentUri = "DashboardEngineConsole";
    static constexpr std::string_view LineUri = "DashboardConsoleLine";

    EngineConsoleTab() = default;
    ~EngineConsoleTab() override { EngineConsoleTab::DeactivateConsoleListening(); }
    EngineConsoleTab(const EngineConsoleTab&) = delete;
    EngineConsoleTab& operator=(const EngineConsoleTab&) = delete;

    std::string ContentName() const override { return std::string(TabName); }
    std::string ContentPrefabUri() const override { return std::string(ContentUri); }
    std::string TextPrefabUri() const override { return std::string(LineUri); }

    void ActivateConsoleListening() override;
    void DeactivateConsoleListening() override;

    /// One message of the engine's log.
    static void HandleLog(std::string_view message, std::string_view stackTrace, Engine::LogType type);
    /// Shows or hides the stack traces of every entry.
    static void OnStackTraceToggle(bool value);
    static bool IsStackTraceActive() { return s_isStackTraceActive; }
    static bool IsHandleMessageRegistered() { return s_isHandleMessageRegistered; }
    /// The message as the console colours it.
    static std::string Colour(std::string_view message, Engine::LogType type);
    /// Forgets the console's state (engine reset).
    static void ResetStatics();

protected:
    void ConsoleSetup(Engine::GameObject* content) override;

private:
    static std::string ShownText(const EngineConsoleTabEvent& entry);

    static inline bool s_isHandleMessageRegistered = false;
    static inline bool s_isStackTraceActive = false;
};

}  // namespace Tamsel::Debugging::Dashboard
