// The status stream of one service: the last status sent, whether a cache
// refresh runs, whether this service showed the last successful ad, where
// it served its ads, and the time-out watch on it. Every send raises
// AdStatusReceived, also when the status repeats. Each listener keeps its
// own served locations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "framework/crosspromo/ads/AdService.h"
#include "framework/crosspromo/ads/AdvertisementServiceStatus.h"
#include "framework/crosspromo/ads/AdvertisementTimerTracker.h"

namespace Tamsel::Advertisement {

class AdStatusListener {
public:
    using Callback = Tamsel::Delegate<void(AdStatusListener*)>;

    explicit AdStatusListener(std::string serviceName);

    AdvertisementServiceStatus Status() const { return m_Status; }
    const std::string& ServiceName() const { return m_Info.ServiceName; }
    bool RefreshRequested = false;
    bool DidSucceedLastAttempt = false;
    AdService::Info AdInfo() const { return m_Info; }

    /// Sets the status; a display moves the facade's location to the front
    /// of the served list and stops the service timer; then raises
    /// AdStatusReceived.
    void SendServiceStatus(AdvertisementServiceStatus status);

    /// Starts a new tracker of `seconds` as the service timer; a tracker
    /// still running is stopped first, so that two never watch one service.
    void StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType type, float seconds);
    void StopAdvertisementTimer();
    AdvertisementTimerTracker* ServiceTimer() const { return m_Timer.get(); }

    /// Adding keeps an earlier copy of the same handler (it then runs twice).
    void AddStatusReceived(Callback callback);
    void RemoveStatusReceived(const Callback& callback);
    std::size_t StatusReceivedCount() const { return m_StatusReceived.size(); }

private:
    AdvertisementServiceStatus m_Status = AdvertisementServiceStatus::Unknown;
    AdService::Info m_Info;
    std::shared_ptr<AdvertisementTimerTracker> m_Timer;
    std::vector<Callback> m_StatusReceived;
};

}  // namespace Tamsel::Advertisement
