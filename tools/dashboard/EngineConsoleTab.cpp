/*
 * Turns engine log messages into console entries and rewrites those entries when the stack trace
 * switch changes. The log handler is static, and a shared flag keeps it registered at most once
 * however often listening is activated. Each entry keeps its coloured message and its trace apart,
 * so the shown text can be rebuilt in either form. The trace switch is static too, so it applies
 * to old and new entries alike.
 */
#include "tools/dashboard/EngineConsoleTab.h"

#include "engine/Application.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Toggle.h"

namespace Tamsel::Debugging::Dashboard {

// The base receives logString as a copyable lvalue and is initialised before the members, so the
// later move does not empty what it reads.
EngineConsoleTabEvent::EngineConsoleTabEvent(std::string logString, std::string stackTrace, Engine::LogType logType,
                                             Engine::Text* text)
    : ConsoleTabEvent(logString, text),
      _logString(std::move(logString)),
      _stackTrace(std::move(stackTrace)),
      _logType(logType) {}

void EngineConsoleTabLayout::OnDisable() {
    ConsoleTabLayout::OnDisable();
    if (Engine::Toggle* toggle = _stackTraceToggle.get()) toggle->onValueChanged.Clear();
}

void EngineConsoleTabLayout::DescribeFields(Engine::FieldTable<EngineConsoleTabLayout>& f) {
    f.Field("_stackTraceToggle", &EngineConsoleTabLayout::_stackTraceToggle);
}

void EngineConsoleTab::ActivateConsoleListening() {
    ConsoleTab::ActivateConsoleListening();
    // A second activation stops here; adding the handler again would record each message twice.
    if (s_isHandleMessageRegistered) return;
    s_isHandleMessageRegistered = true;
    Engine::Application::logMessageReceived().Add(&EngineConsoleTab::HandleLog);
}

void EngineConsoleTab::DeactivateConsoleListening() {
    ConsoleTab::DeactivateConsoleListening();
    if (!s_isHandleMessageRegistered) return;
    s_isHandleMessageRegistered = false;
    Engine::Application::logMessageReceived().Remove(&EngineConsoleTab::HandleLog);
}

void EngineConsoleTab::ConsoleSetup(Engine::GameObject* content) {
    ConsoleTab::ConsoleSetup(content);
    if (EngineConsoleTabLayout* layout = ConsoleLayout())
        if (Engine::Toggle* toggle = layout->StackTraceToggle())
            toggle->onValueChanged.Add(&EngineConsoleTab::OnStackTraceToggle);
}

std::string EngineConsoleTab::Colour(std::string_view message, Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error:
        case Engine::LogType::Exception:
            return "<color=red>" + std::string(message) + "</color>";
        case Engine::LogType::Warning:
            return "<color=yellow>" + std::string(message) + "</color>";
        default:
            return std::string(message);
    }
}

// Joins message and trace with a line break while traces are on. The message already carries its
// colour tags, so the trace stays outside them.
std::string EngineConsoleTab::ShownText(const EngineConsoleTabEvent& entry) {
    return s_isStackTraceActive ? entry.LogString() + "\n" + entry.StackTrace() : entry.LogString();
}

void EngineConsoleTab::HandleLog(std::string_view message, std::string_view stackTrace, Engine::LogType type) {
    auto entry = std::make_shared<EngineConsoleTabEvent>(Colour(message, type), std::string(stackTrace), type, nullptr);
    // The constructor passes the base the message alone, so an entry that arrives while traces are
    // on needs its text replaced before it is added.
    if (s_isStackTraceActive) entry->SetMessage(ShownText(*entry));
    AddEvent(std::move(entry), std::string(LineUri));
}

void EngineConsoleTab::OnStackTraceToggle(bool value) {
    s_isStackTraceActive = value;
    for (const auto& entry : ConsoleEvents()) entry->SetMessage(ShownText(*entry));
}

void EngineConsoleTab::ResetStatics() {
    // The flag must be read before it is cleared, or the handler would stay attached and the next
    // activation would add it again.
    if (s_isHandleMessageRegistered) Engine::Application::logMessageReceived().Remove(&EngineConsoleTab::HandleLog);
    s_isHandleMessageRegistered = false;
    s_isStackTraceActive = false;
    ResetConsoleState();
}

}  // namespace Tamsel::Debugging::Dashboard
