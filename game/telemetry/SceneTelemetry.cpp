/*
 * Turns a view's state changes into calls on the reporter's hooks and measures time for them. The
 * constructor registers with the view, OnNotify reads the view's state and picks the hook, and
 * closing sends the event and unregisters. All reporters share one replaceable clock.
 */
#include "game/telemetry/SceneTelemetry.h"

#include <utility>

#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing::Events {

namespace {

TelemetryTracker::Clock& ReporterClock() {
    static TelemetryTracker::Clock s_Clock;
    return s_Clock;
}

}  // namespace

void TelemetryTracker::SetClock(Clock clock) { ReporterClock() = std::move(clock); }

Platform::DateTime TelemetryTracker::Now() {
    const Clock& clock = ReporterClock();
    return clock ? clock() : Platform::DateTime::UtcNow();
}

TelemetryTracker::TelemetryTracker() : m_StartTime(Now()) {}

void TelemetryTracker::RestartTime() { m_StartTime = Now(); }

// The fraction is dropped, so 59.9 seconds gives 59, and a difference of zero or less gives 0.
int TelemetryTracker::GetDurationInt() const {
    const double seconds = (Now() - m_StartTime).TotalSeconds();
    return seconds > 0.0 ? static_cast<int>(seconds) : 0;
}

std::string TelemetryTracker::GetDuration() const { return std::to_string(GetDurationInt()); }

SceneTelemetry::SceneTelemetry(Flow::View* view) : m_ViewSubject(view) {
    if (view != nullptr) view->RegisterObserver(this);
}

// Unregistering here keeps the view from notifying a destroyed observer.
SceneTelemetry::~SceneTelemetry() { SceneTelemetry::Clean(); }

void SceneTelemetry::Clean() {
    if (Flow::View* view = m_ViewSubject.get()) view->UnregisterObserver(this);
    m_ViewSubject.reset();
}

void SceneTelemetry::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    Flow::View* view = m_ViewSubject.get();
    if (view == nullptr || subject != static_cast<Patterns::Observer::ISubject*>(view)) return;
    static const Flow::ParameterDictionary s_None;
    // Arguments of another type count as an empty dictionary, so the hooks still get a valid
    // reference.
    const auto* parameters = std::any_cast<Flow::ParameterDictionary>(&args);
    const Flow::ParameterDictionary& p = parameters != nullptr ? *parameters : s_None;
    switch (view->State()) {
        case Flow::ViewStateId::Loaded:
            OnViewLoaded(p);
            break;
        case Flow::ViewStateId::Opened:
            // Opened after a lost focus is a return, not a new opening, so by default the start
            // time stays: opened at 0, lost at 10, back at 30 and closed at 40 seconds gives 40.
            if (m_DidLoseFocus) {
                OnFocusGain(p);
                m_DidLoseFocus = false;
            } else {
                OnViewOpened();
            }
            break;
        case Flow::ViewStateId::Closing:
            CloseView(p);
            break;
        case Flow::ViewStateId::FocusLosing:
            LoseFocus(p);
            m_DidLoseFocus = true;
            break;
        default:
            break;
    }
}

void SceneTelemetry::CloseView(const Flow::ParameterDictionary& parameters) {
    // The event goes first because Clean drops the view, and ObservedView would then give
    // SendEvent null.
    SendEvent(parameters);
    Clean();
}

std::string SceneTelemetry::LastActiveViewKey() {
    return Flow::FlowManager::IsInstanceNull() ? std::string() : Flow::FlowManager::Instance()->LastActiveViewKey();
}

std::string SceneTelemetry::LastUsedActionKey() {
    return Flow::FlowManager::IsInstanceNull() ? std::string() : Flow::FlowManager::Instance()->LastUsedActionKey();
}

// The casts match only the exact held type, hence one attempt per text type. The result is a view,
// not a copy, so the text behind it must outlive it.
std::string_view SceneTelemetry::ParameterText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* view = std::any_cast<std::string_view>(&value)) return *view;
    if (const auto* chars = std::any_cast<const char*>(&value); chars != nullptr && *chars != nullptr) return *chars;
    return {};
}

bool SceneTelemetry::HasParameterValue(const Flow::ParameterDictionary& parameters, std::string_view value) {
    // Keys are ignored. Values that hold no text read as empty, so without the last check an empty
    // search text would match them.
    for (const auto& [key, held] : parameters)
        if (held.has_value() && ParameterText(held) == value && !value.empty()) return true;
    return false;
}

}  // namespace Tamsel::Racing::Events
