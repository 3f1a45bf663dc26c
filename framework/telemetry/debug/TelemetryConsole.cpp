#include "framework/telemetry/debug/TelemetryConsole.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "framework/core/email/EmailManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Analytics::Debugging {

namespace {

constexpr std::string_view kLogTag = "TelemetryConsole";

// What every console of the run shares: the window, its list and the toggles.
struct ConsoleState {
    Engine::Rect windowRect{62.0f, 84.0f, TelemetryConsole::ConsoleWindowW, TelemetryConsole::ConsoleWindowH};
    bool isCollapsed = false;
    bool logUserProperties = true;
    std::vector<std::shared_ptr<BaseEvent>> contents;
    Engine::Vector2 scrollPosition;
};

ConsoleState& State() {
    static ConsoleState s_State;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Analytics.Debugging.TelemetryConsole",
                                          [] { s_State = ConsoleState{}; });
        return true;
    }();
    (void)s_HookAdded;
    return s_State;
}

}  // namespace

// The facade's four handler kinds, forwarding to the console while it lives.
class TelemetryConsole::Handlers final : public IEventHandler,
                                         public ISavedEventHandler,
                                         public ITimedEventHandler,
                                         public IUserPropertyHandler {
public:
    explicit Handlers(TelemetryConsole* console) : m_Console(console) {}
    void Detach() { m_Console = nullptr; }

    void OnEventLogged(const std::string& name, const EventParameters& parameters, bool isWhitelisted) override {
        if (m_Console) m_Console->OnEventLogged(name, parameters, isWhitelisted);
    }
    void OnEventLoaded(const std::string& name, const EventParameters* parameters, bool isWhitelisted) override {
        if (m_Console) m_Console->OnEventLoaded(name, parameters, isWhitelisted);
    }
    void OnTimedEventEnded(const std::string& name, const EventParameters& parameters, bool isWhitelisted) override {
        if (m_Console) m_Console->OnTimedEventEnded(name, parameters, isWhitelisted);
    }
    void OnTimedEventStarted(const std::string& name, const EventParameters& parameters, bool isWhitelisted) override {
        if (m_Console) m_Console->OnTimedEventStarted(name, parameters, isWhitelisted);
    }
    void OnUserPropertyUpdated(const std::string& name, const std::string& value) override {
        if (m_Console) m_Console->OnUserPropertyUpdated(name, value);
    }
    void OnUserPropertyUpdated(const std::string& name, const EventParameters& parameters) override {
        if (m_Console) m_Console->OnUserPropertyUpdated(name, parameters);
    }

private:
    TelemetryConsole* m_Console;
};

Engine::Vector3 TelemetryConsole::GuiScale() {
    return {static_cast<float>(Engine::Screen::width()) / 1024.0f,
            static_cast<float>(Engine::Screen::height()) / 768.0f, 1.0f};
}

const std::vector<std::shared_ptr<BaseEvent>>& TelemetryConsole::Contents() { return State().contents; }

void TelemetryConsole::Awake() {
    State().windowRect = {62.0f, 84.0f, ConsoleWindowW, State().isCollapsed ? CollapsedWindowH : ConsoleWindowH};
    Engine::Object::DontDestroyOnLoad(gameObject());
    _handlers = std::make_shared<Handlers>(this);
    TamselTelemetry::AddEventHandler(_handlers);
    TamselTelemetry::AddSavedEventHandler(_handlers);
    TamselTelemetry::AddTimedEventHandler(_handlers);
    TamselTelemetry::AddUserPropertyHandler(_handlers);
}

void TelemetryConsole::OnDestroy() {
    if (!_handlers) return;
    _handlers->Detach();
    TamselTelemetry::RemoveEventHandler(_handlers);
    TamselTelemetry::RemoveSavedEventHandler(_handlers);
    TamselTelemetry::RemoveTimedEventHandler(_handlers);
    TamselTelemetry::RemoveUserPropertyHandler(_handlers);
    _handlers.reset();
}

void TelemetryConsole::Append(std::shared_ptr<BaseEvent> entry) {
    State().contents.push_back(std::move(entry));
    State().scrollPosition.y = 1.0e9f;  // the list's end
}

void TelemetryConsole::AddEvent(const std::string& name, const EventParameters* parameters, bool isWhitelisted,
                                bool countInSession) {
    auto entry = std::make_shared<TelemetryEvent>();
    entry->EventName = name;
    entry->IsWhitelisted = isWhitelisted;
    if (parameters) entry->Parameters = *parameters;
    Append(std::move(entry));
    if (countInSession) _telemetryEventCurrentSession.insert(name);
}

void TelemetryConsole::OnEventLogged(const std::string& name, const EventParameters& parameters, bool isWhitelisted) {
    AddEvent(name, &parameters, isWhitelisted, true);
}
void TelemetryConsole::OnEventLoaded(const std::string& name, const EventParameters* parameters, bool isWhitelisted) {
    AddEvent(name, parameters, isWhitelisted, false);
}
void TelemetryConsole::OnTimedEventStarted(const std::string& name, const EventParameters& parameters,
                                           bool isWhitelisted) {
    AddEvent(name, &parameters, isWhitelisted, true);
}
void TelemetryConsole::OnTimedEventEnded(const std::string& name, const EventParameters& parameters,
                                         bool isWhitelisted) {
    AddEvent(name, &parameters, isWhitelisted, true);
}
void TelemetryConsole::OnUserPropertyUpdated(const std::string& name, const std::string& value) {
    auto entry = std::make_shared<UserPropertyEvent>();
    entry->PropertyName = name;
    entry->PropertyValue = value;
    Append(std::move(entry));
}
void TelemetryConsole::OnUserPropertyUpdated(const std::string& name, const EventParameters& parameters) {
    auto entry = std::make_shared<UserPropertyEvent>();
    entry->PropertyName = name;
    entry->Parameters = parameters;
    Append(std::move(entry));
}

std::string TelemetryConsole::Title() const {
    return std::string(TitlePrefix) + std::to_string(TamselTelemetry::GetTotalEventCounts()) +
           " Event count for Current Session: " + std::to_string(_telemetryEventCurrentSession.size());
}

std::string TelemetryConsole::EmailSubject(std::string_view appName) {
    return "Telemetry Event Names - " + std::string(appName) + " - GooglePlay";
}

std::string TelemetryConsole::EmailBody(bool isQaEmail) {
    std::string body;
    for (const auto& [name, count] : TamselTelemetry::GetLoggedEventNames()) {
        body += name;
        if (isQaEmail) body += " (" + std::to_string(count) + ")";
        body += "\n";
    }
    return body;
}

void TelemetryConsole::SendEmail(bool isQaEmail) {
    const std::string appName = TamselTelemetry::AppName().value_or(std::string());
    const std::string recipient = TamselTelemetry::EmailRecipient().value_or(std::string());
    if (Engine::Application::isEditor()) {
        Tamsel::Debugging::Detamsel::Log(
            kLogTag, "Sending Telemetry Event Names e-mail to " + recipient + " for app: " + appName);
        return;
    }
    Email::EmailManager::SendEmail(recipient, EmailSubject(appName), EmailBody(isQaEmail), false, "", "", "", false);
}

bool TelemetryConsole::CommandButton(const std::string& label) {
    Engine::GUIStyle style = Engine::GUI::skin().button;
    style.fontSize = 14;
    style.wordWrap = true;
    if (!Engine::GUILayout::Button(label, style, {Engine::GUILayout::Width(100.0f)})) return false;
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
    return true;
}

void TelemetryConsole::DrawWindow() {
    ConsoleState& state = State();
    const bool logParameters = Engine::PlayerPrefs::GetInt(ShowParametersKey, 0) == 1;
    Engine::GUILayout::BeginHorizontal();
    state.scrollPosition = Engine::GUILayout::BeginScrollView(state.scrollPosition);
    Engine::GUIStyle line = Engine::GUI::skin().label;
    for (const auto& entry : state.contents) {
        if (const auto* event = dynamic_cast<const TelemetryEvent*>(entry.get())) {
            line.normal.textColor = event->IsWhitelisted ? Engine::Color::white : Engine::Color::red;
            Engine::GUILayout::Label(event->EventName, line);
        } else if (const auto* property = dynamic_cast<const UserPropertyEvent*>(entry.get())) {
            if (!state.logUserProperties) continue;
            line.normal.textColor = Engine::Color::cyan;
            Engine::GUILayout::Label(property->PropertyValue.empty()
                                         ? property->PropertyName
                                         : property->PropertyName + "=" + property->PropertyValue,
                                     line);
        }
        if (logParameters && entry->Parameters) {
            for (const auto& [key, value] : *entry->Parameters)
                Engine::GUILayout::Label("   " + key + "=" + value, line);
        }
    }
    Engine::GUILayout::EndScrollView();
    Engine::GUILayout::BeginVertical({Engine::GUILayout::Width(100.0f)});
    if (CommandButton("Collapse")) {
        state.isCollapsed = !state.isCollapsed;
        state.windowRect.height = state.isCollapsed ? CollapsedWindowH : ConsoleWindowH;
    }
    if (CommandButton("E-Mail")) SendEmail(false);
    if (CommandButton(std::string("Parameters: ") + (logParameters ? "True" : "False")))
        Engine::PlayerPrefs::SetInt(ShowParametersKey, logParameters ? 0 : 1);
    if (CommandButton(std::string("User Properties: ") + (state.logUserProperties ? "True" : "False"))) {
        state.logUserProperties = !state.logUserProperties;
        Engine::PlayerPrefs::SetInt(ShowUserPropertiesKey, state.logUserProperties ? 1 : 0);
    }
    if (CommandButton("E-Mail QA")) SendEmail(true);
    Engine::GUILayout::EndVertical();
    Engine::GUILayout::EndHorizontal();
    Engine::GUI::DragWindow({0.0f, 0.0f, ConsoleWindowW, ConsoleWindowH});
}

void TelemetryConsole::OnGUI() {
    if (!TamselTelemetry::IsConsoleEnabled()) return;
    const Engine::Matrix4x4 unscaled = Engine::GUI::matrix();
    Engine::GUI::setMatrix(
        Engine::Matrix4x4::TRS(Engine::Vector3(0.0f, 0.0f, 0.0f), Engine::Quaternion::identity, GuiScale()));
    State().windowRect = Engine::GUI::Window(
        0, State().windowRect, [this](int) { DrawWindow(); }, Title());
    Engine::GUI::setMatrix(unscaled);
}

void GuiTelemetryTest::OnGUI() {
    Engine::GUILayout::BeginVertical();
    if (Engine::GUILayout::Button(std::string("Telemetry Enabled: ") + (_enableTelemetry ? "True" : "False")))
        _enableTelemetry = !_enableTelemetry;
    Engine::GUILayout::FlexibleSpace();
    if (Engine::GUILayout::Button(std::string("Start Context"))) {
        const std::string name = std::string(ContextNamePrefix) + std::to_string(Engine::Random::Range(0, 10000));
        TamselTelemetry::StartContext(std::make_shared<TelemetryContext>(name, true));
        if (_enableTelemetry) TamselTelemetry::LogEvent(name);
    }
    Engine::GUILayout::FlexibleSpace();
    const auto addSample = [](const char* eventName, const char* key, const char* text) {
        const auto context = TamselTelemetry::CurrentContext();
        if (!context) return;
        Analytics::TelemetryEvent event(eventName);
        event.AddParameter(key, text + std::to_string(Engine::Random::Range(0, 10000)));
        context->AddEvent(std::move(event));
    };
    if (Engine::GUILayout::Button(std::string("Add Strawberry event")))
        addSample("Strawberry", "StrawberryName", "Blueberry");
    Engine::GUILayout::FlexibleSpace();
    if (Engine::GUILayout::Button(std::string("Add Raspberry event")))
        addSample("Raspberry", "RaspberryName", "Cherry");
    Engine::GUILayout::FlexibleSpace();
    if (Engine::GUILayout::Button(std::string("End Context"))) TamselTelemetry::EndContext();
    Engine::GUILayout::FlexibleSpace();
    if (Engine::GUILayout::Button(std::string("Clear Context"))) TamselTelemetry::ClearContext();
    Engine::GUILayout::FlexibleSpace();
    if (Engine::GUILayout::Button(std::string("Get full Context")))
        Tamsel::Debugging::Detamsel::Log("Full Context = " + TamselTelemetry::GetFullContext());
    Engine::GUILayout::FlexibleSpace();
    if (Engine::GUILayout::Button(std::string("UI Button")))
        TamselTelemetry::LogEvent("GO_TO_MAIN_MENU",
                                  EventParameters{{"Full Context", TamselTelemetry::GetFullContext()}});
    Engine::GUILayout::EndVertical();
}

}  // namespace Tamsel::Analytics::Debugging
