#include "game/telemetry/SceneTelemetry.h"

#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing::Events {

TelemetryTracker::TelemetryTracker() : m_StartTime(Platform::DateTime::UtcNow()) {}

void TelemetryTracker::RestartTime() { m_StartTime = Platform::DateTime::UtcNow(); }

int TelemetryTracker::GetDurationInt() const {
    const double seconds = (Platform::DateTime::UtcNow() - m_StartTime).TotalSeconds();
    return seconds > 0.0 ? static_cast<int>(seconds) : 0;
}

std::string TelemetryTracker::GetDuration() const { return std::to_string(GetDurationInt()); }

SceneTelemetry::SceneTelemetry(Flow::View* view) : m_ViewSubject(view) {
    if (m_ViewSubject != nullptr) m_ViewSubject->RegisterObserver(this);
}

SceneTelemetry::~SceneTelemetry() { SceneTelemetry::Clean(); }

void SceneTelemetry::Clean() {
    if (m_ViewSubject != nullptr) m_ViewSubject->UnregisterObserver(this);
    m_ViewSubject = nullptr;
}

void SceneTelemetry::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    if (m_ViewSubject == nullptr || subject != static_cast<Patterns::Observer::ISubject*>(m_ViewSubject)) return;
    static const Flow::ParameterDictionary s_None;
    const auto* parameters = std::any_cast<Flow::ParameterDictionary>(&args);
    const Flow::ParameterDictionary& p = parameters != nullptr ? *parameters : s_None;
    switch (m_ViewSubject->State()) {
        case Flow::ViewStateId::Loaded:
            OnViewLoaded(p);
            break;
        case Flow::ViewStateId::Opened:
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
    SendEvent(parameters);
    Clean();
}

}  // namespace Tamsel::Racing::Events
