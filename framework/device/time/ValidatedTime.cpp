#include "framework/device/time/ValidatedTime.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "framework/core/platform/TimeSpan.h"

namespace Tamsel::Platform {

namespace {
struct ClockState {
    bool trusted = false;
    bool hasReference = false;
    DateTime reference;                // the trusted UTC time
    double realtimeAtReference = 0.0;  // the engine's real time when it was taken
};

ClockState& ValidatedClockState() {
    static ClockState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Platform.ValidatedTime", [] { s_State = ClockState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}
}  // namespace

bool ValidatedTime::IsTrusted() { return ValidatedClockState().trusted; }

void ValidatedTime::SetIsTrusted(bool trusted) { ValidatedClockState().trusted = trusted; }

void ValidatedTime::SetTrustedReference(const DateTime& utcTime) {
    ClockState& state = ValidatedClockState();
    state.reference = utcTime.Kind() == eDateTimeKind::Local ? utcTime.ToUniversalTime()
                                                             : DateTime(utcTime.Ticks(), eDateTimeKind::Utc);
    state.realtimeAtReference = Engine::Time::realtimeSinceStartupAsDouble();
    state.hasReference = true;
}

void ValidatedTime::ClearTrustedReference() { ValidatedClockState().hasReference = false; }

bool ValidatedTime::HasTrustedReference() { return ValidatedClockState().hasReference; }

DateTime ValidatedTime::UtcTime() {
    const ClockState& state = ValidatedClockState();
    if (!state.hasReference) return DateTime::UtcNow();
    const double elapsed = Engine::Time::realtimeSinceStartupAsDouble() - state.realtimeAtReference;
    return state.reference + TimeSpan::FromSeconds(elapsed > 0.0 ? elapsed : 0.0);
}

DateTime ValidatedTime::LocalTime() { return UtcTime().ToLocalTime(); }

}  // namespace Tamsel::Platform
