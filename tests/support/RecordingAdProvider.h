// An ad provider of the tests' own, standing in for an ad network: a wrapper
// and handler pair under a test-only name that records every preload, load
// and show with its entries and answers with scripted statuses (cache
// success or failure, displayed, clicked, dismissed, a reward succeeded or
// failed, or silence so that the time-outs fire). It reports itself as an
// ads SDK, so the facade's third-party paths run.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/crosspromo/ads/AdHandler.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/crosspromo/ads/AdWrapper.h"
#include "framework/crosspromo/ads/AdWrapperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"

namespace AdTesting {

using namespace Tamsel::Advertisement;

/// How the provider answers one load or one show.
enum class eAnswer {
    CacheSuccess,
    CacheFailure,
    Displayed,         // on screen; nothing more until the test goes on
    DisplayedClicked,  // on screen, tapped, then dismissed
    Dismissed,         // on screen, then finished successfully
    ShowFailure,
    RewardSucceeded,  // a rewarded ad watched to its end
    RewardFailed,
    Silence,  // no answer: the time-out ends it
};

class RecordingAdConfiguration : public AdWrapperConfiguration {
public:
    std::string_view Key() const override { return "RecordingAdProvider"; }
};

struct RecordingLog {
    std::vector<std::string> calls;         // "PreloadAdvertisement:RaceCompleted", "Load:Video:id", "Show:..."
    std::vector<AdConfig::AdEntry> loaded;  // entries whose load was asked, in order
    std::vector<AdConfig::AdEntry> shown;   // entries whose show was asked, in order
    std::deque<eAnswer> answers;            // consumed front first; empty: CacheSuccess / Dismissed
};

class RecordingAdHandler : public AdHandler {
public:
    std::shared_ptr<RecordingLog> log;

    AdStatusListener* Listener() const { return m_Listener.get(); }
    /// Ends an ad left on screen (eAnswer::Displayed) as watched and dismissed.
    void DismissShown() {
        UnPauseAudio();
        AdShowSuccess(AdRewardInfo::RewardResult::None);
    }

protected:
    eAnswer Next(eAnswer fallback) {
        if (!log || log->answers.empty()) return fallback;
        const eAnswer answer = log->answers.front();
        log->answers.pop_front();
        return answer;
    }
    void Load(std::string_view kind, const std::string& id) {
        if (log) {
            log->calls.push_back("Load:" + std::string(kind) + ":" + id);
            log->loaded.push_back(m_AdBeingProcessed);
        }
        switch (Next(eAnswer::CacheSuccess)) {
            case eAnswer::CacheSuccess:
                CacheSuccess("scripted");
                break;
            case eAnswer::CacheFailure:
                ThirdPartyCacheFailed("scripted failure");
                break;
            default:
                break;
        }
    }
    void LoadInterstitialAd(const std::string& id) override { Load("Interstitial", id); }
    void LoadVideoAd(const std::string& id) override { Load("Video", id); }
    void LoadRewardedAd(const std::string& id) override { Load("Reward", id); }
    void LoadHubButtonAd(const std::string& id) override { Load("HubButton", id); }

    void CallService() override {
        AdHandler::CallService();
        if (log) {
            log->calls.push_back("Show:" + m_AdBeingProcessed.Location.value_or("") + ":" +
                                 m_AdBeingProcessed.Id.value_or(""));
            log->shown.push_back(m_AdBeingProcessed);
        }
        if (!m_Listener) return;
        const eAnswer answer = Next(eAnswer::Dismissed);
        const auto display = [&] {
            m_Listener->SendServiceStatus(AdvertisementServiceStatus::AdDisplayed);
            PauseAudio();
        };
        switch (answer) {
            case eAnswer::Displayed:
                display();
                break;
            case eAnswer::DisplayedClicked:
                display();
                m_Listener->SendServiceStatus(AdvertisementServiceStatus::AdClickedByUser);
                UnPauseAudio();
                AdShowSuccess(AdRewardInfo::RewardResult::None);
                break;
            case eAnswer::Dismissed:
                display();
                UnPauseAudio();
                AdShowSuccess(AdRewardInfo::RewardResult::None);
                break;
            case eAnswer::RewardSucceeded:
                display();
                UnPauseAudio();
                AdShowSuccess(AdRewardInfo::RewardResult::RewardSucces);
                break;
            case eAnswer::RewardFailed:
                AdShowFailed(AdRewardInfo::RewardResult::RewardFailed);
                break;
            case eAnswer::ShowFailure:
                AdShowFailed(AdRewardInfo::RewardResult::None);
                break;
            default:
                break;
        }
    }
};

/// The wrapper: every enabled entry of the location, in priority order,
/// goes to a fresh handler per request.
class RecordingAdWrapper : public AdWrapper {
public:
    static constexpr std::string_view Name = "RECORDINGADPROVIDER";

    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    std::shared_ptr<RecordingAdConfiguration> configuration = std::make_shared<RecordingAdConfiguration>();
    bool adsSdk = true;
    int refusal = 0;  // what CanShowInterstitial answers

    /// Registers a wrapper under `name` (upper case) and returns it.
    static std::shared_ptr<RecordingAdWrapper> Register(std::string_view name = Name) {
        auto wrapper = std::make_shared<RecordingAdWrapper>();
        wrapper->m_Name = std::string(name);
        AdvertisementHelper::RegisterAdvertisement(wrapper, name);
        return wrapper;
    }

    void AddEntry(const std::string& location, const std::string& id, const std::string& type, int priority = 0) {
        AdConfig::AdEntry entry = AdConfig::AdEntry::Empty();
        entry.Location = location;
        entry.Id = id;
        entry.Type = type;
        entry.Priority = priority;
        entry.Enabled = true;
        configuration->Locations.push_back(entry);
    }

    void Initialize() override { m_IsInitialized = true; }
    bool IsAdsSDK() const override { return adsSdk; }
    AdWrapperConfiguration* Configuration() const override { return configuration.get(); }
    void PreloadService(ResultCallback callback) override {
        log->calls.push_back("PreloadService");
        if (callback) callback(true);
    }
    void PreloadAdvertisement(const std::string& location, const std::string& prefix, int frequency,
                              ResultCallback callback) override {
        (void)prefix;
        (void)frequency;
        log->calls.push_back("PreloadAdvertisement:" + location);
        Handler()->ManagePreloadAd(EntriesFor(location), std::move(callback),
                                   [this](const AdConfig::AdEntry& entry) { m_CachedAd = entry; });
    }
    void ShowAd(const std::string& location, float reward, ResultCallback callback) override {
        m_AdRewardInfo.Amount = reward;
        log->calls.push_back("ShowAd:" + location);
        Handler()->ManageAd(EntriesFor(location), std::move(callback), false);
    }
    void ShowInterstitial(const std::string& location, const std::string& prefix, float reward, int frequency,
                          ResultCallback callback, bool ignoreTimers) override {
        (void)prefix;
        (void)ignoreTimers;
        m_AdRewardInfo.Amount = reward;
        log->calls.push_back("ShowInterstitial:" + location + ":" + std::to_string(frequency));
        Handler()->ManageAd(EntriesFor(location), std::move(callback), false);
    }
    using AdWrapper::CanShowInterstitial;
    int CanShowInterstitial(const std::string&, const std::string&, int, bool) override { return refusal; }
    void RefreshCache() override { log->calls.push_back("RefreshCache"); }
    void DropCurrentAdHandler() override { m_Handler = Engine::Ref<RecordingAdHandler>(); }

    RecordingAdHandler* CurrentHandler() const { return m_Handler.get(); }

protected:
    void CreateInstance() override { Handler(); }
    std::shared_ptr<AdWrapperConfiguration> GetWrapperConfiguration() override { return configuration; }

private:
    std::vector<AdConfig::AdEntry> EntriesFor(const std::string& location) const {
        std::vector<AdConfig::AdEntry> entries;
        for (const auto& entry : configuration->Locations)
            if (entry.Enabled && entry.Location == location) entries.push_back(entry);
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
        return entries;
    }
    RecordingAdHandler* Handler() {
        auto* object = Engine::GameObject::Create(m_Name + std::string(AdHandler::HANDLER_PREFIX));
        auto* handler = object->AddComponent<RecordingAdHandler>();
        handler->log = log;
        m_Handler = Engine::Ref<RecordingAdHandler>(handler);
        return handler;
    }

    std::string m_Name{Name};
    Engine::Ref<RecordingAdHandler> m_Handler;
};

/// A provider that keeps every rule of the wrapper's base: only its
/// handler (the recording one) and its configuration are its own, and the
/// test scripts what its back end says is loaded.
class RecordingRulesWrapper : public AdWrapper {
public:
    static constexpr std::string_view Name = "RECORDINGRULES";

    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    std::shared_ptr<RecordingAdConfiguration> configuration = std::make_shared<RecordingAdConfiguration>();
    /// What the back end answers for an entry of each type (unknown when unset).
    std::optional<bool> loaded;
    int handlersCreated = 0;

    AdConfig::AdEntry& AddEntry(const std::string& location, const std::string& id, const std::string& type,
                                int priority = 0) {
        AdConfig::AdEntry entry = AdConfig::AdEntry::Empty();
        entry.Location = location;
        entry.Id = id;
        entry.Type = type;
        entry.Priority = priority;
        entry.Enabled = true;
        entry.PaidFrequency = 1;
        configuration->Locations.push_back(entry);
        return configuration->Locations.back();
    }
    /// Takes the configuration as answered by the server and completes
    /// the initialisation.
    void Answer() {
        CreateConfiguration();
        OnResponseReceivedFromServer(configuration.get());
        Initialize();
        SetInitComplete();
    }
    void SetFirstLaunch(bool firstLaunch) { m_IsFirstLaunch = firstLaunch; }
    void SetInitializationTime(double unixSeconds) { m_InitializationTime = unixSeconds; }
    void SetLocationTimer(const std::string& location, double unixSeconds) { m_LocationTimer[location] = unixSeconds; }
    RecordingAdHandler* CurrentHandler() const { return dynamic_cast<RecordingAdHandler*>(CurrentAdHandler()); }
    using AdWrapper::FrequencyCheck;
    using AdWrapper::ServiceRules;
    using AdWrapper::TimerCheck;

    std::optional<bool> IsRewardAdLoaded(const AdConfig::AdEntry&) override { return loaded; }
    std::optional<bool> IsInterstitialLoaded(const AdConfig::AdEntry&) override { return loaded; }
    std::optional<bool> IsVideoAdLoaded(const AdConfig::AdEntry&) override { return loaded; }
    std::optional<bool> IsHubButtonAdLoaded(const AdConfig::AdEntry&) override { return loaded; }
    using AdWrapper::IsInterstitialLoaded;
    using AdWrapper::IsRewardAdLoaded;

protected:
    void CreateInstance() override {
        auto* handler = GetHandlerInstance<RecordingAdHandler>();
        if (!handler->log) ++handlersCreated;
        handler->log = log;
    }
    std::shared_ptr<AdWrapperConfiguration> GetWrapperConfiguration() override { return configuration; }
};

}  // namespace AdTesting
