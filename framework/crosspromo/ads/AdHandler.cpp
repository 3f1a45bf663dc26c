/*
 * Runs one ad request, for display or for preloading, as a component on a game object named after
 * its ad service. Awake finds the service from that name and subscribes to its status listener;
 * ManageAd or ManagePreloadAd then hands over the entries. Update takes the next entry whenever
 * none is in progress. Results come back as listener statuses or through the cache and show
 * methods, and lead either to the next entry or to the clean-up. The clean-up destroys the game
 * object, and OnDestroy gives the caller its single answer.
 */
#include "framework/crosspromo/ads/AdHandler.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/json/NumberText.h"
#include "framework/crosspromo/ads/AdExtensions.h"
#include "framework/crosspromo/ads/AdUtils.h"
#include "framework/crosspromo/ads/AdWrapperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementStatusHandler.h"
#include "framework/crosspromo/ads/AdvertisementTelemetry.h"
#include "framework/crosspromo/network/RewardAdsTelemetry.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Advertisement {

namespace {

using Level = AdvertisementConsole::eLevel;
using Status = AdvertisementServiceStatus;

bool IsReward(const AdConfig::AdEntry& entry) { return entry.Type && *entry.Type == "Reward"; }

}  // namespace

// Builds the delegate afresh on each call from the same object and method, so that the removals
// can match what was added earlier.
AdStatusListener::Callback AdHandler::StatusCallback() {
    return AdStatusListener::Callback(this, &AdHandler::OnCallbackReceived);
}

std::string AdHandler::Name() const { return gameObject() ? gameObject()->name() : std::string(HANDLER_PREFIX); }

std::string AdHandler::ServiceName() const { return m_Listener ? m_Listener->ServiceName() : std::string(); }

// What remains of the object's name once every HANDLER_PREFIX is erased is the service name, so
// the object must carry its full name before Awake runs.
void AdHandler::Awake() {
    std::string serviceName = Name();
    for (std::size_t at = serviceName.find(HANDLER_PREFIX); at != std::string::npos;
         at = serviceName.find(HANDLER_PREFIX))
        serviceName.erase(at, HANDLER_PREFIX.size());
    m_Service = AdvertisementHelper::GetAdServiceFromName(serviceName);
    // The component stays in place without a service or listener, which is why the later methods
    // test both pointers before using them.
    if (!m_Service) {
        AdvertisementConsole::LogServiceResponse(Level::ERROR, Name() + " : No ad service named " + serviceName);
        return;
    }
    // Without a configuration _waitTime keeps its initial value. It is the time limit for caching
    // as well as for display.
    if (m_Service->Advertisement && m_Service->Advertisement->Configuration())
        _waitTime = m_Service->Advertisement->Configuration()->AdHandlerWaitTime;
    m_Listener = m_Service->Listener;
    if (m_Listener) {
        // Removing first makes the subscription single: if the delegate was already there, a plain
        // add could deliver each status twice.
        m_Listener->RemoveStatusReceived(StatusCallback());
        m_Listener->AddStatusReceived(StatusCallback());
        AdvertisementConsole::LogServiceResponse(Level::INFO,
                                                 Name() + " : Service processing Ad: " + m_Listener->ServiceName());
    }
}

// The testMode argument has no influence on the request.
void AdHandler::ManageAd(std::vector<AdConfig::AdEntry> entries, Callback callback, bool testMode) {
    (void)testMode;
    InitHandler(std::move(entries), std::move(callback), false, {});
}

void AdHandler::ManagePreloadAd(std::vector<AdConfig::AdEntry> entries, Callback callback,
                                CacheSuccessCallback onCacheSuccess) {
    InitHandler(std::move(entries), std::move(callback), true, std::move(onCacheSuccess));
}

void AdHandler::InitHandler(std::vector<AdConfig::AdEntry> entries, Callback callback, bool isPreloading,
                            CacheSuccessCallback onCacheSuccess) {
    m_AdEntryList = std::move(entries);
    m_Callback = std::move(callback);
    m_IsPreloadAction = isPreloading;
    if (isPreloading) m_OnCacheSuccess = std::move(onCacheSuccess);
    // Clearing this flag is what starts the work: the next Update sees it and takes an entry. It
    // comes last, when the list and callbacks are in place.
    m_IsCurrentlyProcessingAd = false;
}

// The flag is raised before anything else, so one entry is in progress at a time. With two entries
// that both fail to cache, one Update takes index 0, a later one index 1, and the next finds index
// 2 equal to the size and cleans up.
void AdHandler::Update() {
    if (m_IsCurrentlyProcessingAd) return;
    m_IsCurrentlyProcessingAd = true;
    if (_currentAdEntryIndex >= m_AdEntryList.size()) {
        CleanUpHandler();
        return;
    }
    m_AdBeingProcessed = m_AdEntryList[_currentAdEntryIndex++];
    // A missing or unknown type becomes None instead of stopping the request. A preload of it then
    // starts no loading, while a display request goes on through CallService.
    m_AdType = AdExtensions::AdType(m_AdBeingProcessed).value_or(AdConfig::AdType::None);
    AdvertisementHelper::SetCurrentAdType(m_AdType);
    AdvertisementConsole::LogMessage(Level::INFO, Name() + " : Adtype: " + std::string(AdConfig::AdTypeName(m_AdType)));
    if (m_IsPreloadAction)
        PreLoadAdService(m_AdBeingProcessed.Id.value_or(""));
    else
        CallService();
}

// The status and the timer come before the load call, so a load that answers at once finds the
// caching wait already running and can end it.
void AdHandler::PreLoadAdService(const std::string& id) {
    if (m_Listener) {
        m_Listener->SendServiceStatus(Status::AdCacheRequested);
        m_Listener->StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType::AD_CACHING,
                                            static_cast<float>(_waitTime));
    }
    AdvertisementConsole::LogMessage(
        Level::INFO, Name() + " : Begin Preloading ad: " + m_AdBeingProcessed.Location.value_or("") + " Id: " + id);
    switch (m_AdType) {
        case AdConfig::AdType::Interstitial:
            LoadInterstitialAd(id);
            break;
        case AdConfig::AdType::Video:
            LoadVideoAd(id);
            break;
        case AdConfig::AdType::Reward:
            LoadRewardedAd(id);
            break;
        case AdConfig::AdType::HubButton:
            LoadHubButtonAd(id);
            break;
        default:
            break;  // nothing loads: the caching time-out ends this entry
    }
}

// Asks for the display by sending AdDisplayRequested to the listener; it calls no show method
// itself. The timer started next limits the wait for an answer.
void AdHandler::CallService() {
    AdvertisementTelemetry::LogEvent(AdvertisementTelemetry::GetTelemetryEvent(
        AdTelemetryData(AD_DISPLAY_REQUEST, m_AdBeingProcessed, ServiceName(), false)));
    auto mediated = AdvertisementTelemetry::GetTelemetryEvent(
        AdTelemetryData(AD_DISPLAY_REQUEST, m_AdBeingProcessed, ServiceName(), true));
    mediated.AddParameter(ERROR_CODE, "NONE");
    AdvertisementTelemetry::LogEvent(mediated);
    // Taken before the request goes out, because both the dismissal and GetAdDuration measure from
    // this moment.
    _adTimeAtStart = AdUtils::GetUnixTimestamp();
    if (m_Listener) {
        m_Listener->SendServiceStatus(Status::AdDisplayRequested);
        m_Listener->StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType::AD_DISPLAY,
                                            static_cast<float>(_waitTime));
    }
    LogTelemetry(AD_START, false);
}

// Logs the same moment three times: under the plain name, under the name with the service
// appended, and as a mediated event. Only the last two carry the duration, which is whatever
// _adDuration holds, so callers must set that field first.
void AdHandler::LogTelemetry(std::string_view eventName, bool trackPreviousService) {
    const std::string duration = Tamsel::NumberText::FormatRoundTrip(_adDuration);
    const std::string service = ServiceName();
    auto plain = AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData(eventName, m_AdBeingProcessed, service));
    auto named = AdvertisementTelemetry::GetTelemetryEvent(
        AdTelemetryData(std::string(eventName) + "." + service, m_AdBeingProcessed, service, true, duration));
    auto mediated = AdvertisementTelemetry::GetTelemetryEvent(
        AdTelemetryData(eventName, m_AdBeingProcessed, service, true, duration));
    // Only the mediated event names the previous network. An empty last service means none has
    // been recorded, and FIRST_IMPRESSION is sent in its place.
    if (trackPreviousService) {
        const std::string& previous = AdvertisementHelper::LastServedService();
        mediated.AddParameter("previous_network", previous.empty() ? std::string("FIRST_IMPRESSION") : previous);
    }
    AdvertisementTelemetry::LogEvent(plain);
    AdvertisementTelemetry::LogEvent(named);
    AdvertisementTelemetry::LogEvent(mediated);
}

// Failures produce a single mediated event with an error code, not the three events of
// LogTelemetry.
void AdHandler::LogFailure(std::string_view eventName, std::string_view errorCode) {
    auto event =
        AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData(eventName, m_AdBeingProcessed, ServiceName(), true));
    event.AddParameter(ERROR_CODE, std::string(errorCode));
    AdvertisementTelemetry::LogEvent(event);
}

// Translates a listener status into telemetry and the next step of the request. Timed-out displays
// and failed caches move on to the next entry; a dismissal or a cached ad goes through
// FinishAdCycle.
void AdHandler::OnCallbackReceived(AdStatusListener* listener) {
    // CleanUpHandler sets m_IsDestroyed, so a status that arrives after it is ignored.
    if (listener == nullptr || m_IsDestroyed) return;
    const Status status = listener->Status();
    // Each status of a preload gets its own event name. Location "Default" gives
    // ADCACHERESULT.DEFAULT followed by the service and the status, and an empty location reads
    // UNKNOWN.
    if (m_IsPreloadAction) {
        std::string location = Extensions::Unicode::ToUpperInvariant(m_AdBeingProcessed.Location.value_or(""));
        if (location.empty()) location = "UNKNOWN";
        Analytics::TamselTelemetry::LogEvent(
            Analytics::TelemetryEvent(
                fmt::format("{0}.{1}.{2}.{3}", "ADCACHERESULT", location, listener->ServiceName(), StatusName(status))),
            false);
    }
    // The two request statuses open a wait, so the timer must survive them. Any other status ends
    // the wait, and without this stop a time-out could still follow an answer.
    if (status != Status::AdCacheRequested && status != Status::AdDisplayRequested) listener->StopAdvertisementTimer();
    switch (status) {
        case Status::AdDisplayTimedOut:
            LogFailure(AD_FAILED, "AdDisplayTimedOut");
            AttemptNextAdEntry();
            break;
        case Status::AdDisplayed:
            // Reset so that the impression doesn't report the duration of an earlier entry.
            _adDuration = 0;
            AdvertisementTelemetry::SaveAdCount(m_AdType);
            LogTelemetry("ADIMPRESSION", true);
            break;
        case Status::AdDisplayFailed:
            LogFailure(AD_FAILED, "AdDisplayFailed");
            // A failed rewarded ad ends the whole request, even with entries left. Other types try
            // the next entry.
            if (m_AdType == AdConfig::AdType::Reward)
                CleanUpHandler();
            else
                AttemptNextAdEntry();
            break;
        case Status::AdDismissed:
            // Computed before LogTelemetry, which formats this field.
            _adDuration = AdUtils::GetUnixTimestamp() - _adTimeAtStart;
            AdvertisementConsole::LogMessage(Level::SUCCESS, Name() + " : OnScreen Ad Duration: " +
                                                                 Tamsel::NumberText::FormatRoundTrip(_adDuration));
            LogTelemetry("CompleteAd", false);
            FinishAdCycle();
            break;
        case Status::AdCacheSucess:
            // CacheSuccess calls this same callback directly and doesn't send this status, so
            // sending it from there would notify the caller twice.
            if (m_OnCacheSuccess) m_OnCacheSuccess(m_AdBeingProcessed);
            FinishAdCycle();
            break;
        case Status::AdCacheFailed:
        case Status::AdCacheTimedOut:
            LogFailure(AD_CACHE_REQUEST, StatusName(status));
            AttemptNextAdEntry();
            break;
        default:
            break;
    }
}

// A requested refresh carries on with the remaining entries after a success; otherwise the first
// success ends the request.
void AdHandler::FinishAdCycle() {
    if (m_Listener && m_Listener->RefreshRequested)
        AttemptNextAdEntry();
    else
        CleanUpHandler();
}

// Doesn't pick an entry itself: it clears the progress flag, and the next Update advances the
// index or cleans up when the list is exhausted.
void AdHandler::AttemptNextAdEntry() {
    // Has to precede the reset below, since m_PreloadFailed decides which cache status is
    // reported.
    if (m_Listener && m_Listener->RefreshRequested && !CacheRefreshed.Empty())
        CacheRefreshed.Invoke(m_AdBeingProcessed,
                              m_PreloadFailed ? AdWrapper::eCacheStatus::FAILED : AdWrapper::eCacheStatus::SUCCESS);
    m_IsCurrentlyProcessingAd = false;
    m_AdFailed = m_PreloadSuccess = m_PreloadFailed = m_AdSuccess = false;
}

// Several paths may lead here for one request, and the first test lets only one of them through.
// The caller isn't answered here but in OnDestroy, once the game object goes away.
void AdHandler::CleanUpHandler() {
    if (m_IsDestroyed || gameObject() == nullptr) return;
    AdvertisementConsole::LogMessage(Level::INFO, Name() + " : Attempt to clean handler");
    AdvertisementStatusHandler::StopAdvertisementTimerForAllServices();
    if (m_Listener) {
        m_Listener->RemoveStatusReceived(StatusCallback());
        // The listener belongs to the service, so a flag left set would still be there for the
        // next handler that uses it.
        m_Listener->RefreshRequested = false;
    }
    if (_adHandlerTimer) {
        _adHandlerTimer->Dispose();
        _adHandlerTimer.reset();
    }
    Engine::Object::Destroy(gameObject());
    m_IsDestroyed = true;
}

void AdHandler::OnDestroy() {
    if (Engine::Application::isPlaying()) {
        if (m_Listener) {
            m_Listener->RemoveStatusReceived(StatusCallback());
            AdvertisementConsole::LogMessage(Level::INFO, Name() + " : Cleaned");
        }
        // The request is answered also when the service lookup failed, so
        // that the facade never stays busy with it.
        if (m_Callback && !m_Answered) {
            // The callback is moved to a local and the members are cleared before the call, so if
            // it leads back into this handler there is nothing left to answer a second time.
            m_Answered = true;
            const Callback callback = std::move(m_Callback);
            m_Callback = nullptr;
            CacheRefreshed.Clear();
            m_RewardGiven = false;
            // A preload reports whether the ad was cached, a display whether it was shown.
            callback(m_IsPreloadAction ? m_PreloadSuccess : m_AdSuccess);
        }
        CacheRefreshed.Clear();
        m_RewardGiven = false;
    }
    // Outside the isPlaying test, because the timer's Completed delegate points at this object and
    // mustn't outlive it.
    if (_adHandlerTimer) {
        _adHandlerTimer->Dispose();
        _adHandlerTimer.reset();
    }
}

void AdHandler::CacheSuccess(std::string_view info) {
    (void)info;
    AdvertisementConsole::LogMessage(Level::SUCCESS, Name() + " : " + m_AdBeingProcessed.Type.value_or("") +
                                                         " Ad is ready to play " + m_AdBeingProcessed.Id.value_or(""));
    if (IsReward(m_AdBeingProcessed) && m_Service && m_Service->Advertisement) {
        Network::RewardAdsTelemetry::CacheRewardedAd("success",
                                                     AdWrapper::SDKTypeName(m_Service->Advertisement->GetSDKType()));
        Network::RewardAdsTelemetry::UpdateTotalRewardedAdsCached();
    }
    // For a display request the method ends after its log and telemetry. A preload finishes here
    // without passing through OnCallbackReceived, so the timer has to be stopped by hand.
    if (m_IsPreloadAction) {
        m_PreloadSuccess = true;
        if (m_OnCacheSuccess) m_OnCacheSuccess(m_AdBeingProcessed);
        if (m_Listener) m_Listener->StopAdvertisementTimer();
        FinishAdCycle();
    }
}

void AdHandler::CacheFailed(std::string_view error) {
    AdvertisementConsole::LogMessage(Level::ERROR, Name() + " : " + m_AdBeingProcessed.Type.value_or("") +
                                                       " Ad failed to load " + std::string(error));
    // Set before the status is sent, because that status leads to AttemptNextAdEntry, which reads
    // and then clears it.
    m_PreloadFailed = true;
    if (m_Listener) m_Listener->SendServiceStatus(Status::AdCacheFailed);
}

// Adds the rewarded-ad failure to the telemetry and then follows the ordinary failure path, so
// callers shouldn't call CacheFailed as well.
void AdHandler::ThirdPartyCacheFailed(std::string_view error) {
    if (IsReward(m_AdBeingProcessed) && m_Service && m_Service->Advertisement)
        Network::RewardAdsTelemetry::CacheRewardedAd("failure",
                                                     AdWrapper::SDKTypeName(m_Service->Advertisement->GetSDKType()));
    CacheFailed(error);
}

void AdHandler::AdShowSuccess(AdRewardInfo::RewardResult rewardResult) {
    HandleRewardResult(rewardResult);
    AdvertisementConsole::LogMessage(Level::SUCCESS,
                                     Name() + " : " + m_AdBeingProcessed.Type.value_or("") + " Ad show success");
    // The result flags are settled before AdDismissed goes out, since that status can end the
    // request and OnDestroy answers with m_AdSuccess.
    m_AdSuccess = true;
    m_AdFailed = false;
    if (m_Listener) m_Listener->SendServiceStatus(Status::AdDismissed);
}

void AdHandler::AdShowFailed(AdRewardInfo::RewardResult rewardResult) {
    HandleRewardResult(rewardResult);
    AdvertisementConsole::LogMessage(Level::ERROR,
                                     Name() + " : " + m_AdBeingProcessed.Type.value_or("") + " Ad show failed");
    m_AdSuccess = false;
    m_AdFailed = true;
    if (m_Listener) m_Listener->SendServiceStatus(Status::AdDisplayFailed);
}

// Settles the outcome of rewarded ads and passes over other types. None means the caller doesn't
// know: m_RewardGiven then decides, true giving RewardSucces and a counted view, false giving
// RewardFailed. The helper at the end receives the settled result, not None.
void AdHandler::HandleRewardResult(AdRewardInfo::RewardResult result) {
    if (m_AdType != AdConfig::AdType::Reward) return;
    using Result = AdRewardInfo::RewardResult;
    if (result == Result::RewardSucces) {
        Network::RewardAdsTelemetry::UpdateTotalRewardedAdsViewed();
    } else if (result == Result::None) {
        if (m_RewardGiven) {
            Network::RewardAdsTelemetry::UpdateTotalRewardedAdsViewed();
            result = Result::RewardSucces;
        } else {
            result = Result::RewardFailed;
        }
    }
    Network::RewardAdsTelemetry::UpdateTotalCurrencyFromRewardedAds(m_AdBeingProcessed.CurrencyValue);
    Network::RewardAdsTelemetry::CloseRewardedAd(result == Result::RewardSucces, GetAdDuration(),
                                                 m_AdBeingProcessed.ShowCloseButton);
    AdvertisementConsole::LogMessage(Level::INFO,
                                     Name() + " : Reward result : " + std::string(AdRewardInfo::ResultName(result)));
    AdvertisementHelper::AdRewardResult(result);
}

// Pauses only what is playing unmuted and records each pause in a flag, so that UnPauseAudio
// restores just that. Interstitials leave music and effects alone, but voiceovers pause for every
// ad type.
void AdHandler::PauseAudio() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
        if (m_AdType != AdConfig::AdType::Interstitial) {
            if (!audio->IsMusicMuted) {
                audio->PauseUIMusic();
                audio->PauseMusic();
                _mMusicPausedByAd = true;
            }
            if (!audio->IsSFXMuted) {
                audio->PauseVOSFX();
                audio->PauseAllLoopingSFX();
                _mSfxPausedByAd = true;
            }
        }
    }
    if (!Audio::Voiceovers::VoiceoverManager::IsInstanceNull()) {
        Audio::Voiceovers::VoiceoverManager* voiceovers = Audio::Voiceovers::VoiceoverManager::Instance();
        // Voiceovers already paused by something else aren't marked, so the ad's end won't resume
        // them.
        if (!voiceovers->IsPaused()) {
            voiceovers->Pause();
            _mVoPausedByAd = true;
        }
    }
}

void AdHandler::UnPauseAudio() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
        if (_mMusicPausedByAd) {
            audio->PlayMusic();
            audio->PlayUIMusic();
        }
        if (_mSfxPausedByAd) {
            audio->ResumeVOSFX();
            audio->ResumeAllLoopingSFX();
        }
    }
    if (_mVoPausedByAd && !Audio::Voiceovers::VoiceoverManager::IsInstanceNull())
        Audio::Voiceovers::VoiceoverManager::Instance()->Resume();
    // Cleared even when a manager was gone, so an old pause can't trigger a resume after a later
    // ad.
    _mMusicPausedByAd = _mSfxPausedByAd = _mVoPausedByAd = false;
}

// A running timer is kept, so repeated calls don't push the clean-up further away. The length
// comes from the service's configuration when there is one, else from the default.
void AdHandler::StartTimedCleanUp() {
    if (_adHandlerTimer) return;
    AdvertisementConsole::LogMessage(
        Level::WARNING, fmt::format("Starting cleanup timer as {0} handler is not cleared properly", ServiceName()));
    int seconds = AdWrapperConfiguration::Defaults::AdHandlerCleanupTimer;
    if (m_Service && m_Service->Advertisement && m_Service->Advertisement->Configuration())
        seconds = m_Service->Advertisement->Configuration()->AdHandlerCleanupTimer;
    _adHandlerTimer = std::make_unique<Timing::AutoTimer>(static_cast<float>(seconds), true);
    // Subscribed before Start, so the completion can't be missed.
    _adHandlerTimer->Completed().Add(Tamsel::Delegate<void(Timing::ITimer&)>(this, &AdHandler::OnCleanupTimerDone));
    _adHandlerTimer->Start();
}

// Closes a display that never reported its end, and counts it as shown. Setting m_RewardGiven
// makes the None result resolve to a granted reward.
void AdHandler::OnCleanupTimerDone(Timing::ITimer& timer) {
    timer.Completed().Remove(Tamsel::Delegate<void(Timing::ITimer&)>(this, &AdHandler::OnCleanupTimerDone));
    m_RewardGiven = true;
    AdShowSuccess(AdRewardInfo::RewardResult::None);
    // Without a listener AdShowSuccess sends no status, and this call is what ends the request. If
    // the dismissal has already cleaned up, CleanUpHandler returns at its first test.
    FinishAdCycle();
}

// Measured up to the present call, whereas _adDuration is fixed at the dismissal.
double AdHandler::GetAdDuration() const { return AdUtils::GetUnixTimestamp() - _adTimeAtStart; }

}  // namespace Tamsel::Advertisement
