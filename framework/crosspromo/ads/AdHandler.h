// Works one preload or show request of one ad service through its candidate
// entries, one entry per frame step: a preload asks the service to load the
// entry's ad, a show asks it to show it. It follows the service's status
// reports, logs the ad telemetry, pauses the game's audio around a shown ad,
// settles the reward of a rewarded ad, and destroys its scene object at the
// end, which answers the request's callback once. Lives on a scene object
// named the service's name followed by "AdHandler"; services subclass it
// and override the loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/crosspromo/ads/AdConfig.h"
#include "framework/crosspromo/ads/AdRewardInfo.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/crosspromo/ads/AdWrapper.h"

namespace Tamsel::Advertisement {

class AdHandler : public Engine::Behaviour {
public:
    static constexpr std::string_view HANDLER_PREFIX = "AdHandler";
    static constexpr std::string_view AD_START = "StartAd";
    static constexpr std::string_view AD_DISPLAY_REQUEST = "ADDISPLAYREQUEST";
    static constexpr std::string_view AD_CACHE_REQUEST = "ADCACHEREQUEST";
    static constexpr std::string_view AD_FAILED = "ADFAILED";
    static constexpr std::string_view ERROR_CODE = "error_code";

    using Callback = std::function<void(bool)>;
    using CacheSuccessCallback = std::function<void(const AdConfig::AdEntry&)>;

    /// Per-entry outcome while a cache refresh walks every entry.
    Tamsel::Event<AdConfig::AdEntry, AdWrapper::eCacheStatus> CacheRefreshed;

    virtual void ManageAd(std::vector<AdConfig::AdEntry> entries, Callback callback, bool testMode);
    virtual void ManagePreloadAd(std::vector<AdConfig::AdEntry> entries, Callback callback,
                                 CacheSuccessCallback onCacheSuccess);
    virtual void InitHandler(std::vector<AdConfig::AdEntry> entries, Callback callback, bool isPreloading,
                             CacheSuccessCallback onCacheSuccess);

    // What the service's handler calls when its back end reports.
    virtual void CacheSuccess(std::string_view info);
    virtual void CacheFailed(std::string_view error);
    virtual void ThirdPartyCacheFailed(std::string_view error);
    virtual void AdShowFailed(AdRewardInfo::RewardResult rewardResult);
    virtual void AdShowSuccess(AdRewardInfo::RewardResult rewardResult);

    void StartTimedCleanUp();
    double GetAdDuration() const;
    void PauseAudio();
    void UnPauseAudio();

    AdConfig::AdType AdType() const { return m_AdType; }
    bool IsDestroyed() const { return m_IsDestroyed; }
    const AdConfig::AdEntry& AdBeingProcessed() const { return m_AdBeingProcessed; }
    bool HasService() const { return static_cast<bool>(m_Service); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void PreLoadAdService(const std::string& id);
    virtual void LoadInterstitialAd(const std::string& id) { (void)id; }
    virtual void LoadVideoAd(const std::string& id) { (void)id; }
    virtual void LoadRewardedAd(const std::string& id) { (void)id; }
    virtual void LoadHubButtonAd(const std::string& id) { (void)id; }
    virtual void CallService();
    virtual void HandleRewardResult(AdRewardInfo::RewardResult rewardResult);
    virtual void CleanUpHandler();
    virtual void OnCallbackReceived(AdStatusListener* listener);

    void FinishAdCycle();
    void AttemptNextAdEntry();
    void LogTelemetry(std::string_view eventName, bool trackPreviousService);
    /// Logs `eventName` with mediation data and the error code.
    void LogFailure(std::string_view eventName, std::string_view errorCode);
    std::string Name() const;
    std::string ServiceName() const;

    std::vector<AdConfig::AdEntry> m_AdEntryList;
    Callback m_Callback;
    CacheSuccessCallback m_OnCacheSuccess;
    AdConfig::AdEntry m_AdBeingProcessed = AdConfig::AdEntry::Empty();
    bool m_AdFailed = false, m_PreloadSuccess = false, m_PreloadFailed = false, m_AdSuccess = false;
    AdConfig::AdType m_AdType = AdConfig::AdType::Interstitial;
    bool m_IsCurrentlyProcessingAd = true;
    bool m_IsPreloadAction = false;
    bool m_RewardGiven = false;
    std::shared_ptr<AdStatusListener> m_Listener;
    std::shared_ptr<AdService> m_Service;
    std::unique_ptr<Timing::AutoTimer> _adHandlerTimer;
    std::size_t _currentAdEntryIndex = 0;
    int _waitTime = 0;
    double _adTimeAtStart = 0.0;
    double _adDuration = 0.0;
    bool _mMusicPausedByAd = false, _mSfxPausedByAd = false, _mVoPausedByAd = false;
    bool m_IsDestroyed = false;
    bool m_Answered = false;

private:
    void OnCleanupTimerDone(Timing::ITimer& timer);
    AdStatusListener::Callback StatusCallback();
};

}  // namespace Tamsel::Advertisement
