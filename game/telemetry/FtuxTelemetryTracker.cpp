/*
 * Adds up onboarding time in stretches. StartCounting stamps the clock, and SaveDuration folds the
 * stretch into the saved total and stops counting. Initialize and focus changes can open a
 * stretch; a pause event or quitting closes it.
 */
#include "game/telemetry/FtuxTelemetryTracker.h"

#include "framework/core/saving/SaveManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void FtuxTelemetryTracker::Initialize() {
    TelemetryTracker::Initialize();
    if (!IsFtuxCompleted()) StartCounting();
}

int FtuxTelemetryTracker::GetFTUXDuration() const {
    // With 100 saved and a running stretch of 12.7 seconds the result is 112.
    const int saved = Saving::SaveManager::Instance()->Load(FTUX_DURATION_KEY, 0);
    if (!m_Counting) return saved;
    // A device clock set back never makes the stretch negative.
    const double stretch = (m_Clock() - m_GameStartTime).TotalSeconds();
    return saved + (stretch > 0.0 ? static_cast<int>(stretch) : 0);
}

void FtuxTelemetryTracker::OnApplicationPause(bool /*paused*/) { SaveDuration(); }

void FtuxTelemetryTracker::OnApplicationFocus(bool /*focused*/) {
    if (IsFtuxCompleted() || m_Counting) return;
    StartCounting();
}

void FtuxTelemetryTracker::OnApplicationQuit() { SaveDuration(); }

bool FtuxTelemetryTracker::IsFtuxCompleted() const {
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    // Without a registered progress service the onboarding counts as not completed, so time is
    // still counted.
    return ftux != nullptr && ftux->IsFtuxCompleted();
}

void FtuxTelemetryTracker::SaveDuration() {
    if (IsFtuxCompleted() || !m_Counting) return;
    // The duration must be read while m_Counting is still true; with the flag cleared first,
    // GetFTUXDuration would return only the old total and the stretch would be lost.
    Saving::SaveManager::Instance()->Save(FTUX_DURATION_KEY, GetFTUXDuration(), true);
    m_Counting = false;
}

void FtuxTelemetryTracker::StartCounting() {
    m_GameStartTime = m_Clock();
    m_Counting = true;
}

}  // namespace Tamsel::Racing
